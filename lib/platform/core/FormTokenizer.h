#pragma once

#include "platform/core/FormDescription.h"

#include <QString>
#include <QStringView>

// One token of a form description's text form. Line breaks are plain white space.
struct FormToken {
    enum Kind { EndOfText, Name, Symbol, Literal };

    Kind kind = EndOfText;
    QString name;         // Name: an identifier, possibly dotted ("Font.Height")
    char16_t symbol = 0;  // Symbol: one of = : , + [ ] ( ) < >
    FormValue literal;    // Literal: Integer, Float, String or Binary
    int line = 1;         // where the token starts; for EndOfText the line of the last token
    QStringView source;   // the token's text as written
};

// Splits the text form into tokens, one at a time, in a single pass. Quoted pieces and
// character codes written without a gap (`'a'#13#10'b'`) form one String literal.
class FormTokenizer {
public:
    FormTokenizer(QStringView text, const QString& descriptionName);

    FormToken Next();

    // Throws Exception "<descriptionName>(<line>): <what>"; the parser reports through it too.
    [[noreturn]] void Fail(int line, const QString& what) const;

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    // The character at pos_ + offset, or U+0000 past the end.
    QChar Peek(qsizetype offset = 0) const;
    void SkipWhiteSpace();
    FormToken ReadName();
    FormToken ReadNumber();
    FormToken ReadString();
    FormToken ReadBinary();
    FormToken MakeToken(FormToken::Kind kind, int line) const;

    QStringView text_;
    QString descriptionName_;
    qsizetype pos_ = 0;
    int line_ = 1;
    int lastTokenLine_ = 1;
};
