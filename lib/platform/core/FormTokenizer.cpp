/*
 * Turns the text of a form description into tokens on demand. Next skips white space, picks a
 * reader by the first character or two, and the reader moves pos_ past what it takes; the position
 * and the line counters are all that carries over between calls. Peek yields U+0000 past the end,
 * so the readers can look ahead without bounds checks. Errors leave through Fail, which throws.
 * The text is viewed, not copied, and has to outlive the tokenizer and the source of its tokens.
 */
#include "platform/core/FormTokenizer.h"

#include "platform/core/Exception.h"

namespace {

bool IsAsciiDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IsNameStart(QChar c) {
    return c == u'_' || c.isLetter();
}

bool IsNameChar(QChar c) {
    return c == u'_' || c.isLetterOrNumber();
}

// Gives -1 for a character that is no digit in the base, which is what ends the digit loops.
int DigitValue(QChar c, int base) {
    if (IsAsciiDigit(c))
        return c.unicode() - u'0';
    if (base == 16 && c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (base == 16 && c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Single, currency and date values carry a letter after the number.
bool IsFloatSuffix(QChar c) {
    return QStringView(u"sScCdDfF").contains(c);
}

QString Describe(QChar c) {
    if (c.isPrint())
        return u'"' + QString(c) + u'"';
    return u'#' + QString::number(c.unicode());
}

}  // namespace

FormTokenizer::FormTokenizer(QStringView text, const QString& descriptionName)
    : text_(text), descriptionName_(descriptionName) {}

void FormTokenizer::Fail(int line, const QString& what) const {
    throw Exception(QStringLiteral("%1(%2): %3").arg(descriptionName_, QString::number(line), what));
}

QChar FormTokenizer::Peek(qsizetype offset) const {
    return pos_ + offset < text_.size() ? text_[pos_ + offset] : QChar();
}

void FormTokenizer::SkipWhiteSpace() {
    for (; !AtEnd(); ++pos_) {
        const QChar c = text_[pos_];
        // CR LF counts as one line: its CR is passed over uncounted and the LF counts. A CR
        // without LF counts itself.
        if (c == u'\n' || (c == u'\r' && Peek(1) != u'\n'))
            ++line_;
        else if (c != u'\r' && c != u' ' && c != u'\t' && c != u'\f' && c != u'\v')
            return;
    }
}

FormToken FormTokenizer::Next() {
    SkipWhiteSpace();
    FormToken token;
    if (AtEnd()) {
        // Not line_, which blank lines at the end have already moved on.
        token.line = lastTokenLine_;
        return token;
    }
    const qsizetype start = pos_;
    const QChar c = Peek();
    // A sign belongs to a number only when a digit or $ follows directly. Before anything else +
    // is a Symbol and - is refused.
    const bool signedNumber = (c == u'-' || c == u'+') && (IsAsciiDigit(Peek(1)) || Peek(1) == u'$');
    if (IsNameStart(c)) {
        token = ReadName();
    } else if (IsAsciiDigit(c) || c == u'$' || signedNumber) {
        token = ReadNumber();
    } else if (c == u'\'' || c == u'#') {
        token = ReadString();
    } else if (c == u'{') {
        token = ReadBinary();
    } else if (QStringView(u"=:,+[]()<>").contains(c)) {
        token = MakeToken(FormToken::Symbol, line_);
        token.symbol = c.unicode();
        ++pos_;
    } else {
        Fail(line_, u"Unexpected character " + Describe(c));
    }
    // Set after reading, so binary data over several lines counts with the line of its closing
    // brace.
    lastTokenLine_ = line_;
    token.source = text_.sliced(start, pos_ - start);
    return token;
}

FormToken FormTokenizer::MakeToken(FormToken::Kind kind, int line) const {
    FormToken token;
    token.kind = kind;
    token.line = line;
    return token;
}

FormToken FormTokenizer::ReadName() {
    FormToken token = MakeToken(FormToken::Name, line_);
    const qsizetype start = pos_;
    for (;;) {
        // Passes the first character of a part, already tested by Next or by the check behind the
        // dot.
        ++pos_;
        while (IsNameChar(Peek()))
            ++pos_;
        if (Peek() != u'.')
            break;
        if (!IsNameStart(Peek(1)))
            Fail(line_, u"Invalid name \"" + text_.sliced(start, pos_ + 1 - start) + u'"');
        ++pos_;
    }
    token.name = text_.sliced(start, pos_ - start).toString();
    return token;
}

FormToken FormTokenizer::ReadNumber() {
    FormToken token = MakeToken(FormToken::Literal, line_);
    const qsizetype start = pos_;
    const bool negative = Peek() == u'-';
    if (Peek() == u'-' || Peek() == u'+')
        ++pos_;
    const bool hex = Peek() == u'$';
    bool isFloat = false;
    qsizetype digitsStart = pos_;
    if (hex) {
        // Moved behind the $, so that a lone $ counts as having no digits and fails below.
        digitsStart = ++pos_;
        while (DigitValue(Peek(), 16) >= 0)
            ++pos_;
    } else {
        while (IsAsciiDigit(Peek()))
            ++pos_;
        // A point without a digit behind it is left in place, and "1." then fails the check for
        // leftovers below.
        if (Peek() == u'.' && IsAsciiDigit(Peek(1))) {
            isFloat = true;
            ++pos_;
            while (IsAsciiDigit(Peek()))
                ++pos_;
        }
        const bool signedExponent = (Peek(1) == u'+' || Peek(1) == u'-') && IsAsciiDigit(Peek(2));
        if ((Peek() == u'e' || Peek() == u'E') && (IsAsciiDigit(Peek(1)) || signedExponent)) {
            isFloat = true;
            // Passes the e together with the sign or first digit behind it.
            pos_ += 2;
            while (IsAsciiDigit(Peek()))
                ++pos_;
        }
    }
    const QStringView literal = text_.sliced(start, pos_ - start);
    // In hex c, d and f are digits, so suffixes exist for decimal numbers alone.
    if (!hex && IsFloatSuffix(Peek())) {
        isFloat = true;
        ++pos_;
    }
    // Without this "12ab" would come out as two tokens, 12 and ab.
    if (pos_ == digitsStart || IsNameChar(Peek()) || Peek() == u'.')
        Fail(token.line, QStringLiteral("Invalid number"));

    bool ok = false;
    if (isFloat) {
        token.literal = FormValue::FromFloat(literal.toDouble(&ok));
    } else if (hex) {
        // The digits are converted without the sign, which is put back afterwards: -$10 gives -16.
        const qint64 magnitude = text_.sliced(digitsStart, pos_ - digitsStart).toLongLong(&ok, 16);
        token.literal = FormValue::FromInteger(negative ? -magnitude : magnitude);
    } else {
        token.literal = FormValue::FromInteger(literal.toLongLong(&ok, 10));
    }
    if (!ok)
        Fail(token.line, QStringLiteral("Number out of range"));
    return token;
}

FormToken FormTokenizer::ReadString() {
    FormToken token = MakeToken(FormToken::Literal, line_);
    QString value;
    for (;;) {
        if (Peek() == u'\'') {
            ++pos_;
            // Each turn takes a run up to a quote. A second quote right behind it stands for one
            // quote and the string goes on, so 'it''s' gives it's.
            for (;;) {
                const qsizetype runStart = pos_;
                // Stopping at a line break keeps a missing closing quote from swallowing the lines
                // that follow.
                while (!AtEnd() && Peek() != u'\'' && Peek() != u'\r' && Peek() != u'\n')
                    ++pos_;
                value += text_.sliced(runStart, pos_ - runStart);
                if (Peek() != u'\'')
                    Fail(token.line, QStringLiteral("Unterminated string"));
                ++pos_;
                if (Peek() != u'\'')
                    break;
                value += u'\'';
                ++pos_;
            }
        } else if (Peek() == u'#') {
            ++pos_;
            const int base = Peek() == u'$' ? 16 : 10;
            if (base == 16)
                ++pos_;
            const qsizetype digitsStart = pos_;
            uint code = 0;
            // Capped so that a long run of digits cannot overflow.
            for (int digit; (digit = DigitValue(Peek(), base)) >= 0; ++pos_)
                code = qMin(code * base + uint(digit), 0x10000u);
            // #65 gives A, while #70000 is held at 0x10000, one past the largest UTF-16 unit, and
            // fails.
            if (pos_ == digitsStart || code > 0xFFFF)
                Fail(line_, QStringLiteral("Invalid character code"));
            // One UTF-16 unit, so a character beyond U+FFFF takes two codes, one for each
            // surrogate.
            value += QChar(char16_t(code));
        } else {
            break;
        }
    }
    token.literal = FormValue::FromString(std::move(value));
    return token;
}

FormToken FormTokenizer::ReadBinary() {
    FormToken token = MakeToken(FormToken::Literal, line_);
    ++pos_;
    QByteArray bytes;
    // -1 while no first digit of a pair is waiting. Digits pair up across spaces and line breaks:
    // 4 and then 1 give the byte 0x41.
    int highNibble = -1;
    for (;;) {
        SkipWhiteSpace();
        if (AtEnd())
            Fail(token.line, QStringLiteral("Unterminated binary data"));
        if (Peek() == u'}')
            break;
        const int nibble = DigitValue(Peek(), 16);
        if (nibble < 0)
            Fail(line_, u"Invalid character in binary data: " + Describe(Peek()));
        if (highNibble < 0) {
            highNibble = nibble;
        } else {
            bytes.append(char(highNibble << 4 | nibble));
            highNibble = -1;
        }
        ++pos_;
    }
    ++pos_;
    if (highNibble >= 0)
        Fail(line_, QStringLiteral("Odd number of hex digits in binary data"));
    token.literal = FormValue::FromBinary(std::move(bytes));
    return token;
}
