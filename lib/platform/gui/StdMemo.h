#pragma once

#include "platform/gui/KeyCodes.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/TStrings.h"

class QPlainTextEdit;
class QTextCursor;
class QTextDocument;
class QTextEdit;

// A multi-line edit whose Lines and widget text follow each other both ways.
class TCustomMemo : public TCustomEdit {
    Q_OBJECT
    Q_PROPERTY(QObject* Lines READ LinesObject)
    Q_PROPERTY(StdCtrls::TScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(bool WantReturns READ WantReturns WRITE SetWantReturns)
    Q_PROPERTY(bool WantTabs READ WantTabs WRITE SetWantTabs)
public:
    explicit TCustomMemo(TComponent* owner);
    ~TCustomMemo() override;

    // The lines joined by line feeds.
    QString Text() const override;
    void SetText(const QString& text) override;
    bool ReadOnly() const override;
    void SetReadOnly(bool value) override;
    int SelStart() const override;
    int SelLength() const override;
    // Positions past the end select up to the end.
    void Select(int start, int length) override;

    // Changing the list directly needs Lines()->Changed() to show.
    TStrings* Lines() const;
    // Adds lines at the end of Lines and of the shown text without laying out the text that
    // is already there again, so a log that grows line by line stays cheap to show. The view
    // follows the end unless the reader has scrolled away from it.
    void AppendLines(const QStringList& lines);
    QObject* LinesObject() const { return Lines(); }
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    bool WantReturns() const { return wantReturns_; }
    void SetWantReturns(bool value) { wantReturns_ = value; }
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool value);

    QTextDocument* Document() const;

protected:
    // The toolkit's rich edit: the same plumbing over a text widget that keeps formatting,
    // whose scroll bars show only when the text needs them.
    TCustomMemo(TComponent* owner, QTextEdit* editor);

    QTextCursor TextCursor() const;
    void SetTextCursor(const QTextCursor& cursor);
    // Without WantReturns, Return is no line break; Ctrl+Return always is.
    void KeyDown(int& key, TShiftState shift) override;

private:
    TCustomMemo(TComponent* owner, QPlainTextEdit* plain, QTextEdit* rich);
    // Calls edit with whichever of the two text widgets this memo has.
    template <class Edit>
    decltype(auto) WithTextWidget(Edit&& edit) const;

    QPlainTextEdit* plain_;
    QTextEdit* rich_;
    TStrings* lines_;
    // Lines are taken from the widget when next asked for, not on every keystroke.
    mutable bool linesStale_ = false;
    bool showingLines_ = false;
    TScrollStyle scrollBars_ = ssNone;
    bool wordWrap_ = true;
    bool wantReturns_ = true;
    bool wantTabs_ = false;
};

class TMemo : public TCustomMemo {
    Q_OBJECT
public:
    using TCustomMemo::TCustomMemo;
};
