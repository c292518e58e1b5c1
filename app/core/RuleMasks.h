#pragma once

#include "core/UpdateRule.h"

// Throws the first invalid mask of the rules as Exception, named with its rule and column:
// "Rule 3, Class name: 'T[a-' is an invalid mask at (2)".
void CheckRuleMasks(const RuleTable& rules);
