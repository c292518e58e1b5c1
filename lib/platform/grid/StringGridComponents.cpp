/*
 * Enters the string grid in ClassRegistry under its own class name.
 */
#include "platform/grid/StringGridComponents.h"

#include "platform/grid/TStringGrid.h"
#include "platform/gui/ClassRegistry.h"

void RegisterStringGridComponents() {
    ClassRegistry::Register<TStringGrid>(QStringLiteral("TStringGrid"));
}
