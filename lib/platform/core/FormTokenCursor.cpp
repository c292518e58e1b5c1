/*
 * Keeps one token of lookahead over the tokenizer: the constructor loads the first, the tests look
 * at current_, and Advance moves on. A failed Expect throws before advancing, so the error carries
 * the line of the offending token.
 */
#include "platform/core/FormTokenCursor.h"

FormTokenCursor::FormTokenCursor(QStringView text, const QString& descriptionName, int maxNesting)
    : tokens_(text, descriptionName), maxNesting_(maxNesting) {
    Advance();
}

void FormTokenCursor::Advance() {
    lastLine_ = current_.line;
    current_ = tokens_.Next();
}

std::optional<FormObject::Kind> FormTokenCursor::ObjectKind() const {
    if (IsKeyword(u"object"))
        return FormObject::Object;
    if (IsKeyword(u"inherited"))
        return FormObject::Inherited;
    if (IsKeyword(u"inline"))
        return FormObject::Inline;
    return std::nullopt;
}

void FormTokenCursor::EnterNesting() {
    // Counted before the test, so exactly maxNesting_ levels pass and the next one throws.
    if (++depth_ > maxNesting_)
        tokens_.Fail(current_.line, QStringLiteral("Nesting deeper than %1 levels").arg(maxNesting_));
}

void FormTokenCursor::Expect(char16_t symbol) {
    if (!IsSymbol(symbol))
        tokens_.Fail(current_.line, u"Expected \"" + QChar(symbol) + u'"');
    Advance();
}

QString FormTokenCursor::ExpectPlainName(const QString& expected) {
    if (current_.kind != FormToken::Name || current_.name.contains(u'.') || IsStructureKeyword())
        tokens_.Fail(current_.line, u"Expected " + expected);
    // Taken before Advance, which overwrites current_.
    QString name = std::move(current_.name);
    Advance();
    return name;
}
