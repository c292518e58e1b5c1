#pragma once

#include "platform/gui/StdControlBase.h"
#include "platform/gui/StdCtrlTypes.h"
#include "platform/gui/TColor.h"

#include <QPoint>
#include <QStringList>
#include <functional>

class LogLines;
class LogViewWidget;

// A read-only view of many lines, such as a run's log: it lays out only the lines in sight, so a
// million lines cost no more to show or to scroll than a screenful. The caret keys, Shift with
// them, the mouse, Ctrl+A and Ctrl+C select and copy as in any read-only text view; a double
// click selects a word and fires OnDblClick, with the caret on that line.
class TLogView : public TWrappedControl {
    Q_OBJECT
    Q_PROPERTY(StdCtrls::TScrollStyle ScrollBars READ ScrollBars WRITE SetScrollBars)
public:
    explicit TLogView(TComponent* owner);
    ~TLogView() override;

    int LineCount() const;
    QString Line(int index) const;
    // The lines joined by line feeds.
    QString Text() const;
    // Splits text at line feeds; the caret goes to the start.
    void SetText(const QString& text);
    void Clear();
    // Adds lines at the end. The view follows the end unless the reader has scrolled away.
    void AppendLines(const QStringList& lines);

    // Positions are (column, line), columns in UTF-16 units.
    QPoint CaretPos() const;
    // Moves the caret and scrolls it into sight; with extend, the selection grows to it.
    void SetCaretPos(QPoint pos, bool extend = false);
    QString SelText() const;
    void SelectAll();
    void CopyToClipboard() const;
    // The first line in sight, and how many fit.
    int TopLine() const;
    int VisibleLines() const;
    // Where a line is drawn, in this control's coordinates (also when out of sight).
    QRect LineRect(int line) const;
    // The memory the lines take.
    qint64 BytesHeld() const;

    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle value);

    // The background of a line; clNone leaves the view's own.
    std::function<TColor(const QString& line)> OnGetLineColor;

protected:
    void FontChanged() override;

private:
    friend class LogViewWidget;
    LogViewWidget* View() const;

    TScrollStyle scrollBars_ = ssNone;
};
