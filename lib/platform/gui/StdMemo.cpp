#include "platform/gui/StdMemo.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <algorithm>
#include <type_traits>

template <class Edit>
decltype(auto) TCustomMemo::WithTextWidget(Edit&& edit) const {
    return plain_ ? edit(plain_) : edit(rich_);
}

TCustomMemo::TCustomMemo(TComponent* owner) : TCustomMemo(owner, new QPlainTextEdit, nullptr) {}

TCustomMemo::TCustomMemo(TComponent* owner, QTextEdit* editor) : TCustomMemo(owner, nullptr, editor) {}

TCustomMemo::TCustomMemo(TComponent* owner, QPlainTextEdit* plain, QTextEdit* rich)
    : TCustomEdit(owner, plain ? static_cast<QWidget*>(plain) : rich),
      plain_(plain),
      rich_(rich),
      lines_(new TStrings(this)) {
    lines_->OnChange = [this] {
        showingLines_ = true;
        SetText(lines_->List().Lines().join(u'\n'));
        showingLines_ = false;
    };
    WithTextWidget([this](auto* edit) {
        QObject::connect(edit, &std::remove_pointer_t<decltype(edit)>::textChanged, this, [this] {
            if (!showingLines_)
                linesStale_ = true;
            Change();
        });
    });
    SetScrollBars(scrollBars_);
    SetWordWrap(wordWrap_);
    SetWantTabs(wantTabs_);
}

TCustomMemo::~TCustomMemo() = default;

TStrings* TCustomMemo::Lines() const {
    if (linesStale_) {
        linesStale_ = false;
        lines_->List().SetText(Text());
    }
    return lines_;
}

void TCustomMemo::AppendLines(const QStringList& lines) {
    if (lines.isEmpty())
        return;
    TStringList& list = Lines()->List();
    const bool wasEmpty = list.Count() == 0;
    for (const QString& line : lines)
        list.Add(line);
    // A reader who has scrolled away from the end keeps their place; otherwise the view follows
    // the new lines, as a log is read.
    WithTextWidget([&](auto* edit) {
        QScrollBar* const bar = edit->verticalScrollBar();
        const bool followEnd = wasEmpty || bar->value() == bar->maximum();
        showingLines_ = true;
        // Like SetText, an append is no step to undo; recording one per line would cost more than
        // the insertion itself.
        QTextDocument* const document = edit->document();
        const bool undo = document->isUndoRedoEnabled();
        document->setUndoRedoEnabled(false);
        const QString block = lines.join(u'\n');
        if (wasEmpty) {
            edit->setPlainText(block);
        } else if constexpr (std::is_same_v<decltype(edit), QPlainTextEdit*>) {
            edit->appendPlainText(block);
        } else {
            QTextCursor end(document);
            end.movePosition(QTextCursor::End);
            end.insertBlock();
            end.insertText(block);
        }
        document->setUndoRedoEnabled(undo);
        showingLines_ = false;
        if (followEnd)
            bar->setValue(bar->maximum());
    });
}

QTextDocument* TCustomMemo::Document() const {
    return WithTextWidget([](auto* edit) { return edit->document(); });
}

QTextCursor TCustomMemo::TextCursor() const {
    return WithTextWidget([](auto* edit) { return edit->textCursor(); });
}

void TCustomMemo::SetTextCursor(const QTextCursor& cursor) {
    WithTextWidget([&](auto* edit) { edit->setTextCursor(cursor); });
}

QString TCustomMemo::Text() const {
    return WithTextWidget([](auto* edit) { return edit->toPlainText(); });
}

void TCustomMemo::SetText(const QString& text) {
    WithTextWidget([&](auto* edit) { edit->setPlainText(text); });
}

bool TCustomMemo::ReadOnly() const {
    return WithTextWidget([](auto* edit) { return edit->isReadOnly(); });
}

void TCustomMemo::SetReadOnly(bool value) {
    WithTextWidget([&](auto* edit) { edit->setReadOnly(value); });
}

int TCustomMemo::SelStart() const {
    return TextCursor().selectionStart();
}

int TCustomMemo::SelLength() const {
    const QTextCursor cursor = TextCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TCustomMemo::Select(int start, int length) {
    const int end = Document()->characterCount() - 1;
    QTextCursor cursor = TextCursor();
    cursor.setPosition(std::clamp(start, 0, end));
    cursor.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
    SetTextCursor(cursor);
}

void TCustomMemo::SetScrollBars(TScrollStyle value) {
    scrollBars_ = value;
    const bool horizontal = value == ssHorizontal || value == ssBoth;
    const bool vertical = value == ssVertical || value == ssBoth;
    const Qt::ScrollBarPolicy shown = rich_ ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOn;
    WithTextWidget([&](auto* edit) {
        edit->setHorizontalScrollBarPolicy(horizontal ? shown : Qt::ScrollBarAlwaysOff);
        edit->setVerticalScrollBarPolicy(vertical ? shown : Qt::ScrollBarAlwaysOff);
    });
}

void TCustomMemo::SetWordWrap(bool value) {
    wordWrap_ = value;
    WithTextWidget([&](auto* edit) {
        using Edit = std::remove_pointer_t<decltype(edit)>;
        edit->setLineWrapMode(value ? Edit::WidgetWidth : Edit::NoWrap);
    });
}

void TCustomMemo::SetWantTabs(bool value) {
    wantTabs_ = value;
    WithTextWidget([&](auto* edit) { edit->setTabChangesFocus(!value); });
}

void TCustomMemo::KeyDown(int& key, TShiftState shift) {
    TCustomEdit::KeyDown(key, shift);
    if (key != VK_RETURN)
        return;
    // Ctrl+Return breaks the line whatever WantReturns says.
    if (shift.testFlag(ssCtrl)) {
        if (!ReadOnly())
            WithTextWidget([](auto* edit) { edit->insertPlainText(QStringLiteral("\n")); });
        key = 0;
    } else if (!wantReturns_) {
        key = 0;
    }
}
