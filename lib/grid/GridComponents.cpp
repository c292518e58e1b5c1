#include "GridComponents.h"

#include "ClassRegistry.h"
#include "StringGridComponents.h"
#include "vStringGridEd.h"

void RegisterGridComponents() {
    RegisterStringGridComponents();
    ClassRegistry::Register<TvStringGridEd>(QStringLiteral("TvStringGridEd"));
}
