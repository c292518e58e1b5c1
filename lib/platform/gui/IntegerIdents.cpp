/*
 * Keeps a shared list of resolvers that turn names into integers, asked in order of registration
 * until one accepts.
 */
#include "platform/gui/IntegerIdents.h"

#include <vector>

namespace IntegerIdents {
namespace {

std::vector<Resolver>& Resolvers() {
    // Created on first use, so registering during static initialisation works.
    static std::vector<Resolver> resolvers;
    return resolvers;
}

}  // namespace

void Register(Resolver resolver) {
    Resolvers().push_back(std::move(resolver));
}

bool Resolve(QStringView name, int& value) {
    for (const Resolver& resolver : Resolvers())
        if (resolver(name, value))
            return true;
    return false;
}

}  // namespace IntegerIdents
