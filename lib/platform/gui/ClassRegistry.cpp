/*
 * Keeps one map from lower-cased class names to factories, built on first use so that registration
 * can happen during static initialisation; registering a name again replaces its factory.
 */
#include "platform/gui/ClassRegistry.h"

#include <QHash>

namespace ClassRegistry {
namespace {

QHash<QString, Factory>& Factories() {
    static QHash<QString, Factory> factories;
    return factories;
}

}  // namespace

void Register(const QString& className, Factory factory) {
    Factories().insert(className.toLower(), std::move(factory));
}

bool IsRegistered(const QString& className) {
    return Factories().contains(className.toLower());
}

TComponent* Create(const QString& className, TComponent* owner) {
    const auto it = Factories().constFind(className.toLower());
    return it == Factories().constEnd() ? nullptr : (*it)(owner);
}

}  // namespace ClassRegistry
