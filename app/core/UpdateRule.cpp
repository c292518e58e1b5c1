#include "core/UpdateRule.h"

namespace {

std::optional<TMask> OptionalMask(const QString& mask) {
    if (mask.isEmpty())
        return std::nullopt;
    return TMask(mask);
}

}  // namespace

CompiledRule::CompiledRule(const UpdateRule& rule)
    : classMask(rule.ClassMask),
      propMask(OptionalMask(rule.PropMask)),
      oldValueMask(OptionalMask(rule.OldValueMask)),
      compMask(OptionalMask(rule.CompMask)),
      newValue(rule.NewValue),
      newClass(rule.NewClass),
      deleteProp(rule.DeleteProp) {}
