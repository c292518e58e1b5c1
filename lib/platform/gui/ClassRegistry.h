#pragma once

#include "platform/gui/TComponent.h"

#include <QString>
#include <functional>

// The component classes form descriptions may name, by class name (case ignored).
namespace ClassRegistry {

using Factory = std::function<TComponent*(TComponent* owner)>;

void Register(const QString& className, Factory factory);

template <class T>
void Register(const QString& className) {
    Register(className, [](TComponent* owner) -> TComponent* { return new T(owner); });
}

bool IsRegistered(const QString& className);

// A new component of the class, owned by owner; null when the class is unknown.
TComponent* Create(const QString& className, TComponent* owner);

}  // namespace ClassRegistry
