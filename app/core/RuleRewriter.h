#pragma once

#include "FormLines.h"
#include "UpdateRule.h"

#include <QString>
#include <functional>

using MessageSink = std::function<void(const QString&)>;

// Applies one rule to the lines of a form file in place: renames the class of matching object
// headers and sets or deletes matching property lines of the matched objects. Reports each
// change through addMessage and returns how many there were. Lines are never inserted or
// removed; a deleted line becomes empty, so line numbers stay valid for later rules.
int ApplyRuleToLines(FormLines& lines, const CompiledRule& rule, const MessageSink& addMessage);
