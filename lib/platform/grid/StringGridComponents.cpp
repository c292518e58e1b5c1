#include "StringGridComponents.h"

#include "ClassRegistry.h"
#include "TStringGrid.h"

void RegisterStringGridComponents() {
    ClassRegistry::Register<TStringGrid>(QStringLiteral("TStringGrid"));
}
