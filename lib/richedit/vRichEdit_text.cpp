#include "richedit/vRichEdit.h"

#include "dialogs/vdlg.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {

// Each line break of any kind becomes one paragraph mark.
QString WithParagraphBreaks(const QString& text) {
    QString result = text;
    result.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    return result;
}

}  // namespace

void TvRichEdit::AddSelectText(const QString& AText) {
    const QString text = WithParagraphBreaks(AText);
    QTextCursor cursor(Document());
    cursor.movePosition(QTextCursor::End);
    const int start = cursor.position();
    cursor.insertText(text);
    Select(start, int(text.size()));
}

void TvRichEdit::InsertSelectText(const QString& AText, bool ReplaceSelected, bool BeforeSelected) {
    const QString text = WithParagraphBreaks(AText);
    QTextCursor cursor = Editor()->textCursor();
    if (!ReplaceSelected)
        cursor.setPosition(BeforeSelected ? cursor.selectionStart() : cursor.selectionEnd());
    const int start = cursor.selectionStart();
    cursor.insertText(text);
    Select(start, int(text.size()));
}

// The search goes on from the end of the selection, so a hit right after the last one counts; it
// heeds case only when asked to.
bool TvRichEdit::SearchText(const QString& Search, bool FromStart, bool IgnoreCase) {
    FSearchText = Search;
    // Cancelled, or confirmed without a text: there is nothing to find.
    if (FSearchText.isEmpty() &&
        (!InputDlgSimple(QStringLiteral("Input"), QStringLiteral("Find"), FSearchText) ||
         FSearchText.isEmpty()))
        return false;
    FSearchIgnoreCase = IgnoreCase;
    if (IgnoreCase)
        FSearchText = FSearchText.toUpper();
    const int start = FromStart ? 0 : Editor()->textCursor().selectionEnd();
    const QTextCursor hit = Document()->find(
        FSearchText, start, IgnoreCase ? QTextDocument::FindFlags() : QTextDocument::FindCaseSensitively);
    if (hit.isNull()) {
        ShowDlgInformation(QStringLiteral("Not found"), true);
        return false;
    }
    Editor()->setTextCursor(hit);
    Editor()->ensureCursorVisible();
    if (CanFocus())
        SetFocus();
    return true;
}

bool TvRichEdit::SearchNext() {
    return SearchText(FSearchText, false, FSearchIgnoreCase);
}
