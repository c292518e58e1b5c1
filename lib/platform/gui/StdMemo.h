#pragma once

#include "platform/gui/KeyCodes.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/TStrings.h"

class QPlainTextEdit;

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

    // The lines joined by line feeds.
    QString Text() const override;
    void SetText(const QString& text) override;
    bool ReadOnly() const override;
    void SetReadOnly(bool value) override;
    int SelStart() const override;
    int SelLength() const override;
    void Select(int start, int length) override;

    // Changing the list directly needs Lines()->Changed() to show.
    TStrings* Lines() const { return lines_; }
    // Adds lines at the end of Lines and of the shown text without laying out the text that
    // is already there again, so a log that grows line by line stays cheap to show. The view
    // follows the end unless the reader has scrolled away from it.
    void AppendLines(const QStringList& lines);
    QObject* LinesObject() const { return lines_; }
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    bool WantReturns() const { return wantReturns_; }
    void SetWantReturns(bool value) { wantReturns_ = value; }
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool value);

protected:
    // Without WantReturns, Return is no line break; Ctrl+Return always is.
    void KeyDown(int& key, TShiftState shift) override;

private:
    QPlainTextEdit* TextEdit() const;

    TStrings* lines_;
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
