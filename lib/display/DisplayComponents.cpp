#include "DisplayComponents.h"

#include "ClassRegistry.h"
#include "vGroupBox.h"
#include "vStringsHolder.h"

void RegisterDisplayComponents() {
    ClassRegistry::Register<TvStringsHolder>(QStringLiteral("TvStringsHolder"));
    ClassRegistry::Register<TvGroupBox>(QStringLiteral("TvGroupBox"));
}
