#pragma once

#include "core/FormLines.h"
#include "core/UpdateRule.h"

#include <QString>
#include <functional>

using MessageSink = std::function<void(const QString&)>;

// Which lines belong to a matched object.
enum class ObjectScope {
    // Every line up to the first "end" after its header, whatever that "end" closes (the
    // object, its first child or the first item of a collection): what stored rule sets expect.
    FirstEnd,
    // Only the object's own lines: nesting is counted (objects, inline frames, collection
    // items and collections), and each child is tested as a header on its own.
    Exact,
};

// Applies one rule to the lines of a form file in place: renames the class of matching object
// headers and sets or deletes matching property lines of the matched objects. Reports each
// change through addMessage and returns how many there were. Lines are never inserted or
// removed; a deleted line becomes empty, so line numbers stay valid for later rules.
int ApplyRuleToLines(FormLines& lines, const CompiledRule& rule, const MessageSink& addMessage,
                     ObjectScope scope = ObjectScope::FirstEnd);
