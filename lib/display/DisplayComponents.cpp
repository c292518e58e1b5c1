#include "DisplayComponents.h"

#include "ClassRegistry.h"
#include "vStringsHolder.h"

void RegisterDisplayComponents() {
    ClassRegistry::Register<TvStringsHolder>(QStringLiteral("TvStringsHolder"));
}
