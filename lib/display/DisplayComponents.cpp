/*
 * Ties four display classes to their names in the class registry, so that a form description can
 * ask for a component by the name of its class.
 */
#include "display/DisplayComponents.h"

#include "display/vGroupBox.h"
#include "display/vHTMLLabel.h"
#include "display/vStringsHolder.h"
#include "display/vURLLabel.h"
#include "platform/gui/ClassRegistry.h"

void RegisterDisplayComponents() {
    ClassRegistry::Register<TvStringsHolder>(QStringLiteral("TvStringsHolder"));
    ClassRegistry::Register<TvHTMLLabel>(QStringLiteral("TvHTMLLabel"));
    ClassRegistry::Register<TvURLLabel>(QStringLiteral("TvURLLabel"));
    ClassRegistry::Register<TvGroupBox>(QStringLiteral("TvGroupBox"));
}
