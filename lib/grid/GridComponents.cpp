/*
 * Ties the two grid classes to their names in ClassRegistry, for lookup by name.
 */
#include "GridComponents.h"

#include "ClassRegistry.h"
#include "TStringGrid.h"
#include "vStringGridEd.h"

void RegisterGridComponents() {
    ClassRegistry::Register<TStringGrid>(QStringLiteral("TStringGrid"));
    ClassRegistry::Register<TvStringGridEd>(QStringLiteral("TvStringGridEd"));
}
