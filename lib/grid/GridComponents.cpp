/*
 * Enters TvStringGridEd in the ClassRegistry under its own class name, after the toolkit's string
 * grid components.
 */
#include "grid/GridComponents.h"

#include "grid/vStringGridEd.h"
#include "platform/grid/StringGridComponents.h"
#include "platform/gui/ClassRegistry.h"

void RegisterGridComponents() {
    RegisterStringGridComponents();
    ClassRegistry::Register<TvStringGridEd>(QStringLiteral("TvStringGridEd"));
}
