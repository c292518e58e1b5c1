#pragma once

#include "platform/core/FormDescription.h"
#include "platform/core/FormTokenizer.h"

#include <QString>
#include <QStringView>
#include <optional>

// The token in hand while a form description's text form is read, with the tests that every
// reader of the text makes of it: the reader of the object tree and the writer of the binary
// form. Errors throw Exception "<descriptionName>(<line>): <what>".
class FormTokenCursor {
protected:
    // Reads the first token; objects, lists and collections may nest maxNesting deep.
    FormTokenCursor(QStringView text, const QString& descriptionName, int maxNesting);

    void Advance();

    bool IsSymbol(char16_t symbol) const {
        return current_.kind == FormToken::Symbol && current_.symbol == symbol;
    }
    bool IsKeyword(QStringView keyword) const {
        return current_.kind == FormToken::Name && current_.name.compare(keyword, Qt::CaseInsensitive) == 0;
    }
    // "object", "inherited" or "inline".
    std::optional<FormObject::Kind> ObjectKind() const;
    // Words that open or end an object are never a name or an identifier value.
    bool IsStructureKeyword() const { return IsKeyword(u"end") || ObjectKind(); }

    void EnterNesting();
    void LeaveNesting() { --depth_; }

    void Expect(char16_t symbol);
    // A name without dots that is no keyword; expected names what is missing otherwise.
    QString ExpectPlainName(const QString& expected);

    FormTokenizer tokens_;
    FormToken current_;
    int lastLine_ = 1;  // of the token taken before current_

private:
    const int maxNesting_;
    int depth_ = 0;
};
