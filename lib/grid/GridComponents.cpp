#include "GridComponents.h"

#include "ClassRegistry.h"
#include "TStringGrid.h"

void RegisterGridComponents() {
    ClassRegistry::Register<TStringGrid>(QStringLiteral("TStringGrid"));
}
