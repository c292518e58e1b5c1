#include "core/RuleRewriter.h"

#include "platform/core/AsciiCase.h"

#include <algorithm>

namespace {

enum HeaderPart { Keyword = 0, Component = 1, ClassName = 2, Remainder = 3 };
enum PropertyPart { Name = 0, Value = 1 };

// "Line " and the line's number, which every message starts with: the digits written here cost
// a tenth of a general number conversion.
QString LineLabel(int index) {
    char16_t digits[10];
    int count = 0;
    for (unsigned number = unsigned(index) + 1; number != 0; number /= 10)
        digits[count++] = char16_t(u'0' + number % 10);
    QString label(5 + count, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(label.data());
    std::copy_n(u"Line ", 5, out);
    std::reverse_copy(digits, digits + count, out + 5);
    return label;
}

// The object that a changed line belongs to, as its header named it. The names are read from
// the header when a message needs them; only a rule that renames the class, and so rewrites the
// header, copies them first.
struct Owner {
    int header = -1;
    bool copied = false;
    QString component;
    QString className;
};

class RuleApplication {
public:
    RuleApplication(FormLines& lines, const CompiledRule& rule, const MessageSink& addMessage,
                    const RuleReport& report)
        : lines_(lines), rule_(rule), addMessage_(addMessage), report_(report) {}

    int Run(ObjectScope scope) {
        if (scope == ObjectScope::Exact)
            RunExact();
        else
            RunFirstEnd();
        return changes_;
    }

private:
    void RunFirstEnd() {
        const int count = lines_.Count();  // a rule never adds or removes lines
        const std::vector<int>& headers = lines_.HeaderLines();
        auto nextHeader = headers.begin();
        bool inObject = false;
        for (int i = 0; i < count; ++i) {
            // Outside an object only headers matter: go straight to the next one, unless a
            // rewrite has changed which lines are headers.
            if (!inObject && !lines_.HeadersChanged()) {
                nextHeader = std::lower_bound(nextHeader, headers.end(), i);
                if (nextHeader == headers.end())
                    break;
                i = *nextHeader;
            }
            const LineToken::Kind kind = lines_.Kind(i);
            if (!inObject) {
                if (kind == LineToken::Header && Matches(i)) {
                    // The text after the class name is what the closing test sees on a header.
                    const bool closes = lines_.PartIs(i, Remainder, QLatin1StringView("end"));
                    Enter(i, owner_);
                    inObject = !closes;
                }
            } else if (kind == LineToken::End) {
                inObject = false;
            } else if (kind == LineToken::Property && rule_.PropMask) {
                TryProperty(i, owner_);
            }
            if (kind == LineToken::Property)
                i = LastLineOfValue(i);
        }
    }

    void RunExact() {
        // The open objects and collection items, innermost last; slots are reused, so the
        // names they copy keep their buffers.
        struct Scope {
            bool matched = false;
            Owner owner;
        };
        std::vector<Scope> scopes;
        size_t depth = 0;
        const auto open = [&](bool matched) -> Scope& {
            if (depth == scopes.size())
                scopes.emplace_back();
            Scope& scope = scopes[depth++];
            scope.matched = matched;
            return scope;
        };
        for (int i = 0; i < lines_.Count(); ++i) {
            switch (lines_.Kind(i)) {
            case LineToken::Header:
            case LineToken::Inline: {
                const bool matched = Matches(i);
                Scope& scope = open(matched);
                if (matched)
                    Enter(i, scope.owner);
                break;
            }
            case LineToken::Item: open(false); break;
            case LineToken::End: depth -= depth > 0 ? 1 : 0; break;
            case LineToken::Property: {
                // A value over several lines, a collection with its items included, is part of
                // the property, never lines of an object.
                const int last = lines_.ValueLast(i);
                if (depth > 0 && scopes[depth - 1].matched && rule_.PropMask)
                    TryProperty(i, scopes[depth - 1].owner);
                i = std::max(i, last);
                break;
            }
            default: break;
            }
        }
    }

    // The further lines of a value are never headers, ends or properties, so the pass skips them.
    int LastLineOfValue(int i) const {
        const int last = lines_.ValueLast(i);
        if (last == i)
            return i;
        return lines_.Owner(last) == i ? last : i;
    }

    bool Matches(int i) const {
        if (!lines_.PartMatches(i, ClassName, rule_.ClassMask))
            return false;
        if (report_.counts)
            ++report_.counts->classes;
        if (rule_.CompMask && !lines_.PartMatches(i, Component, *rule_.CompMask))
            return false;
        if (report_.counts)
            ++report_.counts->objects;
        return true;
    }

    // The header on line i has matched: it names the owner, and the class is renamed.
    void Enter(int i, Owner& owner) {
        owner.header = i;
        owner.copied = !rule_.NewClass.isEmpty();
        if (!owner.copied)
            return;
        // Copied, as rewriting the header must not change them.
        owner.component = lines_.PartText(i, Component);
        owner.className = lines_.PartText(i, ClassName);
        lines_.ReplaceLine(i, lines_.PartText(i, Keyword) + u' ' + owner.component + u": " + rule_.NewClass +
                                  u' ' + lines_.PartText(i, Remainder));
        Change(LineLabel(i) + u", Object: " + owner.component + u", Class: " + owner.className +
               u"  >> SET NEW CLASS: " + rule_.NewClass);
        if (report_.changes)
            report_.changes->push_back({RuleChange::SetClass,
                                        i + 1,
                                        owner.component,
                                        owner.className,
                                        {},
                                        owner.className,
                                        rule_.NewClass});
    }

    QString ComponentOf(const Owner& owner) const {
        return owner.copied ? owner.component : lines_.PartText(owner.header, Component);
    }

    QString ClassOf(const Owner& owner) const {
        return owner.copied ? owner.className : lines_.PartText(owner.header, ClassName);
    }

    // Most property lines fail the name test; the rest is out of line.
    Q_ALWAYS_INLINE void TryProperty(int i, const Owner& owner) {
        if (lines_.PartMatches(i, Name, *rule_.PropMask))
            TryMatchedProperty(i, owner);
    }

    Q_NEVER_INLINE void TryMatchedProperty(int i, const Owner& owner) {
        if (report_.counts)
            ++report_.counts->properties;
        if (rule_.OldValueMask && !lines_.PartMatches(i, Value, *rule_.OldValueMask))
            return;
        if (!rule_.DeleteProp && rule_.NewValue.isEmpty())
            return;
        const QString nameText = lines_.PartText(i, Name);
        const QString value = lines_.PartText(i, Value);
        const QString head = LineLabel(i) + u", Object: " + ComponentOf(owner) + u", Class: " +
                             ClassOf(owner) + u", Property " + nameText + u", Value: " + value + u"  >> ";
        const int valueLast = lines_.ValueLast(i);
        // Taken before the line is rewritten: the owner's names may be read from it.
        if (report_.changes)
            report_.changes->push_back({rule_.DeleteProp ? RuleChange::Delete : RuleChange::SetValue, i + 1,
                                        ComponentOf(owner), ClassOf(owner), nameText, value,
                                        rule_.DeleteProp ? QString() : rule_.NewValue});
        if (rule_.DeleteProp) {
            lines_.ReplaceLine(i, QString());
            Change(head + u"DELETED.");
        } else {
            lines_.ReplaceLine(i, nameText + u" = " + rule_.NewValue);
            Change(head + u"SET NEW VALUE: " + rule_.NewValue + u'.');
        }
        // The rest of a value that spans lines goes with it, or the form would not read.
        for (int j = i + 1; j <= valueLast; ++j)
            lines_.ReplaceLine(j, QString());
    }

    void Change(const QString& message) {
        addMessage_(message);
        ++changes_;
    }

    FormLines& lines_;
    const CompiledRule& rule_;
    const MessageSink& addMessage_;
    const RuleReport& report_;
    Owner owner_;
    int changes_ = 0;
};

}  // namespace

int ApplyRuleToLines(FormLines& lines, const CompiledRule& rule, const MessageSink& addMessage,
                     ObjectScope scope, const RuleReport& report) {
    // Without a new class, and without a property change to make, no line can change: such a
    // rule (an empty grid row, for one) needs no pass.
    const bool changesProperties = rule.PropMask && (rule.DeleteProp || !rule.NewValue.isEmpty());
    if (rule.NewClass.isEmpty() && !changesProperties)
        return 0;
    return RuleApplication(lines, rule, addMessage, report).Run(scope);
}
