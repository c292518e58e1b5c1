/*
 * Makes TvRichEdit known to ClassRegistry under its own class name.
 */
#include "richedit/RichEditComponents.h"

#include "platform/gui/ClassRegistry.h"
#include "richedit/vRichEdit.h"

void RegisterRichEditComponents() {
    ClassRegistry::Register<TvRichEdit>(QStringLiteral("TvRichEdit"));
}
