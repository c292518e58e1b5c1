#include "platform/gui/StdMemo.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>

TCustomMemo::TCustomMemo(TComponent* owner)
    : TCustomEdit(owner, new QPlainTextEdit), lines_(new TStrings(this)) {
    lines_->OnChange = [this] {
        showingLines_ = true;
        TextEdit()->setPlainText(lines_->List().Lines().join(u'\n'));
        showingLines_ = false;
    };
    QObject::connect(TextEdit(), &QPlainTextEdit::textChanged, this, [this] {
        if (!showingLines_)
            lines_->List().SetText(TextEdit()->toPlainText());
        Change();
    });
    SetScrollBars(scrollBars_);
    SetWordWrap(wordWrap_);
    SetWantTabs(wantTabs_);
}

void TCustomMemo::AppendLines(const QStringList& lines) {
    if (lines.isEmpty())
        return;
    TStringList& list = lines_->List();
    const bool wasEmpty = list.Count() == 0;
    for (const QString& line : lines)
        list.Add(line);
    // A reader who has scrolled away from the end keeps their place; otherwise the view follows
    // the new lines, as a log is read.
    QScrollBar* const bar = TextEdit()->verticalScrollBar();
    const bool followEnd = wasEmpty || bar->value() == bar->maximum();
    showingLines_ = true;
    // Like SetText, an append is no step to undo; recording one per line would cost more than
    // the insertion itself.
    QTextDocument* const document = TextEdit()->document();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    const QString block = lines.join(u'\n');
    if (wasEmpty)
        TextEdit()->setPlainText(block);
    else
        TextEdit()->appendPlainText(block);
    document->setUndoRedoEnabled(undo);
    showingLines_ = false;
    if (followEnd)
        bar->setValue(bar->maximum());
}

QPlainTextEdit* TCustomMemo::TextEdit() const {
    return static_cast<QPlainTextEdit*>(Widget());
}

QString TCustomMemo::Text() const {
    return TextEdit()->toPlainText();
}

void TCustomMemo::SetText(const QString& text) {
    TextEdit()->setPlainText(text);
}

bool TCustomMemo::ReadOnly() const {
    return TextEdit()->isReadOnly();
}

void TCustomMemo::SetReadOnly(bool value) {
    TextEdit()->setReadOnly(value);
}

int TCustomMemo::SelStart() const {
    return TextEdit()->textCursor().selectionStart();
}

int TCustomMemo::SelLength() const {
    const QTextCursor cursor = TextEdit()->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TCustomMemo::Select(int start, int length) {
    QTextCursor cursor = TextEdit()->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    TextEdit()->setTextCursor(cursor);
}

void TCustomMemo::SetScrollBars(TScrollStyle value) {
    scrollBars_ = value;
    const bool horizontal = value == ssHorizontal || value == ssBoth;
    const bool vertical = value == ssVertical || value == ssBoth;
    TextEdit()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    TextEdit()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TCustomMemo::SetWordWrap(bool value) {
    wordWrap_ = value;
    TextEdit()->setLineWrapMode(value ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void TCustomMemo::SetWantTabs(bool value) {
    wantTabs_ = value;
    TextEdit()->setTabChangesFocus(!value);
}

void TCustomMemo::KeyDown(int& key, TShiftState shift) {
    TCustomEdit::KeyDown(key, shift);
    if (key != VK_RETURN)
        return;
    // Ctrl+Return breaks the line whatever WantReturns says.
    if (shift.testFlag(ssCtrl)) {
        if (!ReadOnly())
            TextEdit()->insertPlainText(QStringLiteral("\n"));
        key = 0;
    } else if (!wantReturns_) {
        key = 0;
    }
}
