#pragma once

#include <QStringView>
#include <functional>

// Names form descriptions give to integer values (colours, cursors, character sets, modal
// results): each family registers a resolver.
namespace IntegerIdents {

using Resolver = std::function<bool(QStringView name, int& value)>;

void Register(Resolver resolver);
bool Resolve(QStringView name, int& value);

}  // namespace IntegerIdents
