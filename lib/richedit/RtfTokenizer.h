#pragma once

#include <QChar>
#include <QStringView>

// Splits rich text format into groups, control words, control symbols, hexadecimal bytes and
// runs of text. Never fails: whatever the input, it ends with TokenKind::End.
namespace Rtf {

enum class TokenKind { End, GroupOpen, GroupClose, ControlWord, ControlSymbol, HexByte, Text };

struct Token {
    TokenKind kind = TokenKind::End;
    // Control word name (letters only).
    QStringView word;
    bool hasParam = false;
    // Saturates at the 32-bit limits, so huge numbers cannot overflow.
    int param = 0;
    // Control symbol: the character after the backslash.
    QChar symbol;
    // \'hh
    uchar byte = 0;
    // Literal text, without the line breaks RTF ignores.
    QStringView text;
};

class Tokenizer {
public:
    explicit Tokenizer(QStringView input) : FInput(input) {}

    Token Next();

private:
    Token ReadControl();
    // Skips the data of \binN: N characters, or the rest of the input when fewer are left.
    void SkipBinary(int length);

    QStringView FInput;
    qsizetype FPos = 0;
};

}  // namespace Rtf
