#pragma once

#include "platform/core/Exception.h"

// A persistence component configured wrongly in a form's design (a listed component that is
// missing or of a kind its saver cannot store). The message ends with the source unit in
// parentheses: "CustomPropSave: component "eDir" not found. (PropSaveMain)".
class EPropSaveAssertion : public Exception {
public:
    explicit EPropSaveAssertion(const QString& text)
        : Exception(text + QStringLiteral(" (") + SourceUnit() + u')'), FText(text) {}

    // The message without the unit.
    const QString& Text() const noexcept { return FText; }
    static QString SourceUnit() { return QStringLiteral("PropSaveMain"); }

private:
    QString FText;
};
