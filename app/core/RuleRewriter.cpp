#include "RuleRewriter.h"

#include "AsciiCase.h"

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
        for (int i = 0; i < lines_.Count(); ++i) {
            const LineToken::Kind kind = lines_.Token(i).kind;
            if (!inObject_) {
                if (kind == LineToken::Header)
                    TryHeader(i);
            } else if (kind == LineToken::End) {
                inObject_ = false;
            } else if (kind == LineToken::Property && rule_.propMask) {
                TryProperty(i);
            }
        }
        return changes_;
    }

private:
    void TryHeader(int i) {
        const QStringView className = lines_.Part(i, ClassName);
        if (!rule_.classMask.Matches(className))
            return;
        if (rule_.compMask && !rule_.compMask->Matches(lines_.Part(i, Component)))
            return;
        inObject_ = true;
        component_ = lines_.Part(i, Component).toString();
        className_ = className.toString();
        const QString remainder = lines_.Part(i, Remainder).toString();
        if (!rule_.newClass.isEmpty()) {
            const QString keyword = lines_.Part(i, Keyword).toString();
            lines_.ReplaceLine(i, keyword + u' ' + component_ + u": " + rule_.newClass + u' ' +
                                      remainder);
            Change(LineLabel(i) + u", Object: " + component_ + u", Class: " + className_ +
                   u"  >> SET NEW CLASS: " + rule_.newClass);
        }
        // The text after the class name is what the closing test sees on a header line.
        if (IsEnd(remainder))
            inObject_ = false;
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
        const QString head = LineLabel(i) + u", Object: " + component_ + u", Class: " +
                             className_ + u", Property " + name + u", Value: " + value +
                             u"  >> ";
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
    return RuleApplication(lines, rule, addMessage).Run();
}
