/*
 * Puts four widget classes into ClassRegistry, each under its own class name as a string, so that
 * they can be found by that string.
 */
#include "DisplayComponents.h"

#include "ClassRegistry.h"
#include "vGroupBox.h"
#include "vHTMLLabel.h"
#include "vStringsHolder.h"
#include "vURLLabel.h"

void RegisterDisplayComponents() {
    ClassRegistry::Register<TvStringsHolder>(QStringLiteral("TvStringsHolder"));
    ClassRegistry::Register<TvHTMLLabel>(QStringLiteral("TvHTMLLabel"));
    ClassRegistry::Register<TvURLLabel>(QStringLiteral("TvURLLabel"));
    ClassRegistry::Register<TvGroupBox>(QStringLiteral("TvGroupBox"));
}
