#include "RichEditComponents.h"

#include "ClassRegistry.h"
#include "vRichEdit.h"

void RegisterRichEditComponents() {
    ClassRegistry::Register<TvRichEdit>(QStringLiteral("TvRichEdit"));
}
