#pragma once

#include "core/FormLines.h"
#include "core/UpdateRule.h"

#include <QString>
#include <functional>
#include <vector>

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

// One change a rule made, as data: what its log line says.
struct RuleChange {
    enum Action { SetValue, Delete, SetClass };
    Action action = SetValue;
    int line = 0;  // 1-based, as the log counts
    QString object;
    QString className;
    QString property;  // empty for SetClass
    QString oldValue;  // the value as it stood; for SetClass the class name
    QString newValue;  // empty for Delete; for SetClass the new class name
    int rule = 0;      // 1-based; set by whoever applies the rules in order
};

// How far a rule's masks matched in a form: headers whose class matched, objects whose name
// matched too, property lines of those whose name matched, and the changes made. A rule that
// changed nothing was stopped by the first count that is 0, or by its old value.
struct RuleMatchCounts {
    int classes = 0;
    int objects = 0;
    int properties = 0;
    int changes = 0;  // set by whoever applies the rules in order

    RuleMatchCounts& operator+=(const RuleMatchCounts& other) {
        classes += other.classes;
        objects += other.objects;
        properties += other.properties;
        changes += other.changes;
        return *this;
    }
};

// What a rule's application reports besides its messages, where asked (null: not asked).
struct RuleReport {
    std::vector<RuleChange>* changes = nullptr;
    RuleMatchCounts* counts = nullptr;
};

// Applies one rule to the lines of a form file in place: renames the class of matching object
// headers and sets or deletes matching property lines of the matched objects. Reports each
// change through addMessage and returns how many there were. Lines are never inserted or
// removed; a deleted line becomes empty, so line numbers stay valid for later rules.
int ApplyRuleToLines(FormLines& lines, const CompiledRule& rule, const MessageSink& addMessage,
                     ObjectScope scope = ObjectScope::FirstEnd, const RuleReport& report = {});
