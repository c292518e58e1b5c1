/*
 * Builds a one-line summary of a rule from two lists, what it matches and what it does, passing
 * each of the rule's texts through OnOneLine so that none can break the line.
 */
#include "core/RuleDescription.h"

#include <QStringList>

QString OnOneLine(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\t': shown += QStringLiteral("\\t"); break;
        case u'\r': shown += QStringLiteral("\\r"); break;
        case u'\n': shown += QStringLiteral("\\n"); break;
        default:
            // Two hex digits, padded with zero: 0x07 becomes \x07 and 0x7f becomes \x7f.
            if (c.unicode() < 0x20 || c.unicode() == 0x7f)
                shown += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                shown += c;
        }
    }
    return shown;
}

QString DescribeRule(const UpdateRule& rule) {
    // An empty class mask matches only a header without class.
    QStringList matches{QStringLiteral("Class ") +
                        (rule.ClassMask.isEmpty() ? QStringLiteral("\"\"") : OnOneLine(rule.ClassMask))};
    if (!rule.CompMask.isEmpty())
        matches << QStringLiteral("Object ") + OnOneLine(rule.CompMask);
    if (!rule.PropMask.isEmpty())
        matches << QStringLiteral("Property ") + OnOneLine(rule.PropMask);
    // The old value is tested only on a line whose property name matched, so without a property
    // mask this mask has no effect and is not shown.
    if (!rule.PropMask.isEmpty() && !rule.OldValueMask.isEmpty())
        matches << QStringLiteral("Value ") + OnOneLine(rule.OldValueMask);
    QStringList actions;
    if (!rule.NewClass.isEmpty())
        actions << QStringLiteral("SET NEW CLASS: ") + OnOneLine(rule.NewClass);
    // Delete wins over a new value, as it does when the rule is applied.
    if (!rule.PropMask.isEmpty() && rule.DeleteProp)
        actions << QStringLiteral("DELETE");
    else if (!rule.PropMask.isEmpty() && !rule.NewValue.isEmpty())
        actions << QStringLiteral("SET NEW VALUE: ") + OnOneLine(rule.NewValue);
    // ApplyRuleToLines returns 0 for the same rules without a pass over the form.
    if (actions.isEmpty())
        actions << QStringLiteral("NOTHING TO DO (no new value, Delete or new class)");
    return matches.join(QStringLiteral(", ")) + QStringLiteral("  >> ") + actions.join(QStringLiteral("; "));
}
