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
    while (pos_ < input_.size()) {
        const QChar c = input_[pos_];
        if (c == u'\r' || c == u'\n' || c == u'\0') {
            ++pos_;
            continue;
        }
        Token token;
        if (c == u'{') {
            ++pos_;
            token.kind = TokenKind::GroupOpen;
            return token;
        }
        if (c == u'}') {
            ++pos_;
            token.kind = TokenKind::GroupClose;
            return token;
        }
        if (c == u'\\')
            return ReadControl();
        const qsizetype start = pos_;
        while (pos_ < input_.size() && !IsSpecial(input_[pos_]))
            ++pos_;
        token.kind = TokenKind::Text;
        token.text = input_.mid(start, pos_ - start);
        return token;
    }
    return Token{};
}

Token Tokenizer::ReadControl() {
    Token token;
    ++pos_;  // the backslash
    if (pos_ >= input_.size())
        return token;
    const QChar c = input_[pos_];
    if (!IsAsciiLetter(c)) {
        ++pos_;
        if (c == u'\'') {
            const int high = pos_ < input_.size() ? HexValue(input_[pos_]) : -1;
            const int low = pos_ + 1 < input_.size() ? HexValue(input_[pos_ + 1]) : -1;
            if (high < 0 || low < 0)
                return Next();  // a broken escape is dropped
            pos_ += 2;
            token.kind = TokenKind::HexByte;
            token.byte = uchar(high * 16 + low);
            return token;
        }
        // A backslash before a line break is a paragraph mark.
        token.kind = TokenKind::ControlSymbol;
        token.symbol = c == u'\r' ? QChar(u'\n') : c;
        if (c == u'\r' && pos_ < input_.size() && input_[pos_] == u'\n')
            ++pos_;
        return token;
    }
    const qsizetype start = pos_;
    while (pos_ < input_.size() && IsAsciiLetter(input_[pos_]))
        ++pos_;
    token.kind = TokenKind::ControlWord;
    token.word = input_.mid(start, pos_ - start);
    bool negative = false;
    if (pos_ + 1 < input_.size() && input_[pos_] == u'-' && IsDigit(input_[pos_ + 1])) {
        negative = true;
        ++pos_;
    }
    if (pos_ < input_.size() && IsDigit(input_[pos_])) {
        token.hasParam = true;
        constexpr qint64 limit = std::numeric_limits<int>::max();
        qint64 value = 0;
        while (pos_ < input_.size() && IsDigit(input_[pos_])) {
            value = std::min(limit, value * 10 + (input_[pos_].unicode() - u'0'));
            ++pos_;
        }
        token.param = int(negative ? -value : value);
    }
    // One space delimits the word and belongs to it.
    if (pos_ < input_.size() && input_[pos_] == u' ')
        ++pos_;
    if (token.word == u"bin" && token.hasParam && token.param > 0)
        SkipBinary(token.param);
    return token;
}

void Tokenizer::SkipBinary(int length) {
    pos_ += std::min<qsizetype>(length, input_.size() - pos_);
}

}  // namespace Rtf
