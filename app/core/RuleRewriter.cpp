#include "RuleRewriter.h"

#include "AsciiCase.h"

#include <algorithm>

namespace {

enum HeaderPart { Keyword = 0, Component = 1, ClassName = 2, Remainder = 3 };
enum PropertyPart { Name = 0, Value = 1 };

bool IsEnd(QStringView w) {
    return AsciiCase::Equals(w, QLatin1StringView("end"));
}

QString LineLabel(int index) {
    return QStringLiteral("Line ") + QString::number(index + 1);
}

class RuleApplication {
public:
    RuleApplication(FormLines& lines, const CompiledRule& rule, const MessageSink& addMessage)
        : lines_(lines), rule_(rule), addMessage_(addMessage) {}

    int Run() {
        const int count = lines_.Count();  // a rule never adds or removes lines
        const std::vector<int>& headers = lines_.HeaderLines();
        auto nextHeader = headers.begin();
        for (int i = 0; i < count; ++i) {
            // Outside an object only headers matter: go straight to the next one, unless a
            // rewrite has changed which lines are headers.
            if (!inObject_ && !lines_.HeadersChanged()) {
                nextHeader = std::lower_bound(nextHeader, headers.end(), i);
                if (nextHeader == headers.end())
                    break;
                i = *nextHeader;
            }
            const LineToken::Kind kind = lines_.Token(i).kind;
            if (!inObject_) {
                if (kind == LineToken::Header)
                    TryHeader(i);
            } else if (kind == LineToken::End) {
                inObject_ = false;
            } else if (kind == LineToken::Property && rule_.propMask) {
                TryProperty(i);
            }
            if (kind == LineToken::Property)
                i = LastLineOfValue(i);
        }
        return changes_;
    }

private:
    // The further lines of a value are never headers, ends or properties, so the pass skips them.
    int LastLineOfValue(int i) const {
        const int last = lines_.Token(i).valueLast;
        if (last == i)
            return i;
        const LineToken& lastToken = lines_.Token(last);
        return lastToken.kind == LineToken::Continuation && lastToken.owner == i ? last : i;
    }

    void TryHeader(int i) {
        const QStringView className = lines_.Part(i, ClassName);
        if (!rule_.classMask.Matches(className))
            return;
        if (rule_.compMask && !rule_.compMask->Matches(lines_.Part(i, Component)))
            return;
        inObject_ = true;
        // Copied, as rewriting the header must not change them; most headers match, so the
        // buffers are reused.
        CopyInto(component_, lines_.Part(i, Component));
        CopyInto(className_, className);
        // The text after the class name is what the closing test sees on a header line.
        const bool closes = IsEnd(lines_.Part(i, Remainder));
        if (!rule_.newClass.isEmpty()) {
            lines_.ReplaceLine(i, lines_.Part(i, Keyword) + u' ' + component_ + u": " + rule_.newClass +
                                      u' ' + lines_.Part(i, Remainder));
            Change(LineLabel(i) + u", Object: " + component_ + u", Class: " + className_ +
                   u"  >> SET NEW CLASS: " + rule_.newClass);
        }
        if (closes)
            inObject_ = false;
    }

    static void CopyInto(QString& target, QStringView text) {
        target.resize(0);
        target.append(text);
    }

    void TryProperty(int i) {
        const QStringView name = lines_.Part(i, Name);
        if (!rule_.propMask->Matches(name))
            return;
        const QStringView value = lines_.Part(i, Value);
        if (rule_.oldValueMask && !rule_.oldValueMask->Matches(value))
            return;
        if (!rule_.deleteProp && rule_.newValue.isEmpty())
            return;
        const QString head = LineLabel(i) + u", Object: " + component_ + u", Class: " + className_ +
                             u", Property " + name + u", Value: " + value + u"  >> ";
        const QString nameText = name.toString();
        const int valueLast = lines_.Token(i).valueLast;
        if (rule_.deleteProp) {
            lines_.ReplaceLine(i, QString());
            Change(head + u"DELETED.");
        } else {
            lines_.ReplaceLine(i, nameText + u" = " + rule_.newValue);
            Change(head + u"SET NEW VALUE: " + rule_.newValue + u'.');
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
    bool inObject_ = false;
    QString component_;
    QString className_;
    int changes_ = 0;
};

}  // namespace

int ApplyRuleToLines(FormLines& lines, const CompiledRule& rule, const MessageSink& addMessage) {
    // Without a new class, and without a property change to make, no line can change: such a
    // rule (an empty grid row, for one) needs no pass.
    const bool changesProperties = rule.propMask && (rule.deleteProp || !rule.newValue.isEmpty());
    if (rule.newClass.isEmpty() && !changesProperties)
        return 0;
    return RuleApplication(lines, rule, addMessage).Run();
}
