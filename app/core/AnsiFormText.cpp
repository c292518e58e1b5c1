#include "core/AnsiFormText.h"

#include "platform/core/AnsiCodePage.h"

namespace AnsiFormText {

namespace {

// The quoted string whose opening quote is at start: its characters, with doubled quotes as
// one, and the position after its closing quote (the end of line when it has none).
struct QuotedString {
    QString characters;
    qsizetype end = 0;
    bool closed = false;
};

QuotedString ReadQuotedString(QStringView line, qsizetype start) {
    QuotedString string;
    qsizetype i = start + 1;
    while (i < line.size()) {
        if (line[i] != u'\'') {
            string.characters += line[i++];
        } else if (i + 1 < line.size() && line[i + 1] == u'\'') {
            string.characters += u'\'';
            i += 2;
        } else {
            string.closed = true;
            ++i;
            break;
        }
    }
    string.end = i;
    return string;
}

// Quoted runs of the characters the page has, codes for the others: «'Ab'#1055'c'».
QString WriteWithCodes(const QuotedString& string) {
    QString out;
    bool quoted = false;
    for (const QChar c : string.characters) {
        const bool encodable = AnsiCodePage::CanEncode(QStringView(&c, 1));
        if (encodable != quoted)
            out += u'\'';
        quoted = encodable;
        out += encodable ? QString(c == u'\'' ? QStringLiteral("''") : QString(c))
                         : u'#' + QString::number(c.unicode());
    }
    if (quoted && string.closed)
        out += u'\'';
    return out;
}

}  // namespace

QString WithCharacterCodes(QStringView line) {
    QString out;
    qsizetype i = 0;
    while (i < line.size()) {
        const qsizetype quote = line.indexOf(u'\'', i);
        if (quote < 0) {
            out += line.sliced(i);
            break;
        }
        out += line.sliced(i, quote - i);
        const QuotedString string = ReadQuotedString(line, quote);
        if (AnsiCodePage::CanEncode(string.characters))
            out += line.sliced(quote, string.end - quote);
        else
            out += WriteWithCodes(string);
        i = string.end;
    }
    return out;
}

}  // namespace AnsiFormText
