/*
 * Cuts a view of RTF source into tokens, one for each Next() call, moving FPos forward and handing
 * whatever follows a backslash to ReadControl(). The word and text of a token are views into the
 * input, so the string behind it has to outlive them. Braces are passed on as tokens without being
 * matched or counted. Once the input is used up, Next() returns End however often it is called.
 */
#include "richedit/RtfTokenizer.h"

#include <limits>

namespace Rtf {
namespace {

bool IsAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

int HexValue(QChar c) {
    if (IsDigit(c))
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

// Characters that end a run of text.
bool IsSpecial(QChar c) {
    return c == u'\\' || c == u'{' || c == u'}' || c == u'\r' || c == u'\n' || c == u'\0';
}

}  // namespace

Token Tokenizer::Next() {
    while (FPos < FInput.size()) {
        const QChar c = FInput[FPos];
        // These have to be skipped here: IsSpecial() stops a text run at them, so the run below
        // would be empty and FPos would not move.
        if (c == u'\r' || c == u'\n' || c == u'\0') {
            ++FPos;
            continue;
        }
        Token token;
        if (c == u'{') {
            ++FPos;
            token.kind = TokenKind::GroupOpen;
            return token;
        }
        if (c == u'}') {
            ++FPos;
            token.kind = TokenKind::GroupClose;
            return token;
        }
        if (c == u'\\')
            return ReadControl();
        const qsizetype start = FPos;
        while (FPos < FInput.size() && !IsSpecial(FInput[FPos]))
            ++FPos;
        token.kind = TokenKind::Text;
        token.text = FInput.mid(start, FPos - start);
        return token;
    }
    return Token{};
}

Token Tokenizer::ReadControl() {
    Token token;
    ++FPos;  // the backslash
    if (FPos >= FInput.size())
        return token;
    const QChar c = FInput[FPos];
    if (!IsAsciiLetter(c)) {
        ++FPos;
        if (c == u'\'') {
            const int high = FPos < FInput.size() ? HexValue(FInput[FPos]) : -1;
            const int low = FPos + 1 < FInput.size() ? HexValue(FInput[FPos + 1]) : -1;
            // FPos stands just after the quote, so the characters tried as digits are read again
            // as ordinary input: \'4x yields the text 4x.
            if (high < 0 || low < 0)
                return Next();  // a broken escape is dropped
            FPos += 2;
            token.kind = TokenKind::HexByte;
            token.byte = uchar(high * 16 + low);
            return token;
        }
        // A backslash before a line break is a paragraph mark.
        token.kind = TokenKind::ControlSymbol;
        token.symbol = c == u'\r' ? QChar(u'\n') : c;
        if (c == u'\r' && FPos < FInput.size() && FInput[FPos] == u'\n')
            ++FPos;
        return token;
    }
    const qsizetype start = FPos;
    while (FPos < FInput.size() && IsAsciiLetter(FInput[FPos]))
        ++FPos;
    token.kind = TokenKind::ControlWord;
    token.word = FInput.mid(start, FPos - start);
    bool negative = false;
    // A minus belongs to the number only when a digit follows: \li-720 has the parameter -720,
    // while \b-x is the word b and then the text -x.
    if (FPos + 1 < FInput.size() && FInput[FPos] == u'-' && IsDigit(FInput[FPos + 1])) {
        negative = true;
        ++FPos;
    }
    if (FPos < FInput.size() && IsDigit(FInput[FPos])) {
        token.hasParam = true;
        constexpr qint64 limit = std::numeric_limits<int>::max();
        qint64 value = 0;
        while (FPos < FInput.size() && IsDigit(FInput[FPos])) {
            // Capping at every digit keeps value * 10 + 9 within qint64, however long the number
            // is.
            value = std::min(limit, value * 10 + (FInput[FPos].unicode() - u'0'));
            ++FPos;
        }
        token.param = int(negative ? -value : value);
    }
    // One space delimits the word and belongs to it.
    if (FPos < FInput.size() && FInput[FPos] == u' ')
        ++FPos;
    // This has to follow the delimiting space, which is not one of the N characters.
    if (token.word == u"bin" && token.hasParam && token.param > 0)
        SkipBinary(token.param);
    return token;
}

void Tokenizer::SkipBinary(int length) {
    FPos += std::min<qsizetype>(length, FInput.size() - FPos);
}

}  // namespace Rtf
