#pragma once

#include "platform/gui/TStrings.h"

#include <QObject>
#include <QString>

class TvGroupBox;

namespace vAutoResize {
Q_NAMESPACE

// Where a named control goes across its host box (the library's historic name says
// "vertical": it places the control within vertical columns).
enum TvGroupBoxVerticalAlignment {
    gbvaNothing,
    gbvaColumn,
    gbvaColumnLeft,
    gbvaColumnRight,
    gbvaLeft,
    gbvaRight,
    gbvaExpand
};
Q_ENUM_NS(TvGroupBoxVerticalAlignment)

// Where a named control goes down its host box.
enum TvGroupBoxHorizontalAlignment { gbhaNothing, gbhaExpand, gbhaBottom };
Q_ENUM_NS(TvGroupBoxHorizontalAlignment)

}  // namespace vAutoResize

// Its types and values at global scope, named one by one rather than opening the namespace.
using vAutoResize::TvGroupBoxVerticalAlignment;
using enum vAutoResize::TvGroupBoxVerticalAlignment;
using vAutoResize::TvGroupBoxHorizontalAlignment;
using enum vAutoResize::TvGroupBoxHorizontalAlignment;

// The six fields of a position string such as "C;1;1;88;0;0".
struct TAutoResizeChildPos {
    TvGroupBoxVerticalAlignment VerticalAlign = gbvaNothing;
    int ColumnIndexFrom = 0;
    int ColumnIndexTo = 0;
    int ReduceWidth = 0;
    TvGroupBoxHorizontalAlignment HorizontalAlign = gbhaNothing;
    int ReduceHeight = 0;

    friend bool operator==(const TAutoResizeChildPos&, const TAutoResizeChildPos&) = default;
};

QString VerticalAlignmentCode(TvGroupBoxVerticalAlignment align);
QString HorizontalAlignmentCode(TvGroupBoxHorizontalAlignment align);
// Codes compare case-insensitively; an unknown code is the "0" (nothing) code.
TvGroupBoxVerticalAlignment VerticalAlignmentFromCode(const QString& code);
TvGroupBoxHorizontalAlignment HorizontalAlignmentFromCode(const QString& code);

QString FormatAutoResizePos(const TAutoResizeChildPos& pos);
// Missing or non-numeric fields count as 0.
TAutoResizeChildPos ParseAutoResizePos(const QString& text);

// A margin above 1000 stands for a negative offset: 1005 is -5.
int MarginOffset(int value);

// How a box lays out its direct children: the percentage grid for nested boxes and the
// position strings of named controls.
class TAutoResizeChild : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool AutoResizeActive READ AutoResizeActive WRITE SetAutoResizeActive)
    Q_PROPERTY(int AutoResizeDelay READ AutoResizeDelay WRITE SetAutoResizeDelay)
    Q_PROPERTY(bool AutoSetTabOrder READ AutoSetTabOrder WRITE SetAutoSetTabOrder)
    Q_PROPERTY(int ColSpacing READ ColSpacing WRITE SetColSpacing)
    Q_PROPERTY(int RowSpacing READ RowSpacing WRITE SetRowSpacing)
    Q_PROPERTY(int BorderSpacing READ BorderSpacing WRITE SetBorderSpacing)
    Q_PROPERTY(int BorderLeftAddSpacing READ BorderLeftAddSpacing WRITE SetBorderLeftAddSpacing)
    Q_PROPERTY(QObject* ColWidthsPercent READ ColWidthsPercentObject)
    Q_PROPERTY(QObject* RowHeightsPercent READ RowHeightsPercentObject)
    Q_PROPERTY(QObject* ChildCompsPos READ ChildCompsPosObject)
public:
    explicit TAutoResizeChild(TvGroupBox* owner);

    bool AutoResizeActive() const { return autoResizeActive_; }
    void SetAutoResizeActive(bool value);
    int AutoResizeDelay() const { return autoResizeDelay_; }
    void SetAutoResizeDelay(int value) { autoResizeDelay_ = value; }
    bool AutoSetTabOrder() const { return autoSetTabOrder_; }
    void SetAutoSetTabOrder(bool value) { autoSetTabOrder_ = value; }
    int ColSpacing() const { return colSpacing_; }
    void SetColSpacing(int value);
    int RowSpacing() const { return rowSpacing_; }
    void SetRowSpacing(int value);
    int BorderSpacing() const { return borderSpacing_; }
    void SetBorderSpacing(int value);
    int BorderLeftAddSpacing() const { return borderLeftAddSpacing_; }
    void SetBorderLeftAddSpacing(int value);

    const TStringList& ColWidthsPercent() const { return colWidthsPercent_->List(); }
    void SetColWidthsPercent(const TStringList& lines) { colWidthsPercent_->Assign(lines); }
    const TStringList& RowHeightsPercent() const { return rowHeightsPercent_->List(); }
    void SetRowHeightsPercent(const TStringList& lines) { rowHeightsPercent_->Assign(lines); }
    const TStringList& ChildCompsPos() const { return childCompsPos_->List(); }
    void SetChildCompsPos(const TStringList& lines) { childCompsPos_->Assign(lines); }
    // Replaces the line of that name or appends one, then lays out (as the setter does).
    void SetChildCompPos(const QString& name, const QString& position);
    QObject* ColWidthsPercentObject() const { return colWidthsPercent_; }
    QObject* RowHeightsPercentObject() const { return rowHeightsPercent_; }
    QObject* ChildCompsPosObject() const { return childCompsPos_; }

    // The integer on line index (from 1); 0 when there is no such line or it is no integer.
    int GetColWidthPercent(int colIndex) const;
    int GetRowHeightPercent(int rowIndex) const;

    // Lays the owner out when the layout is active.
    void UpdateChildComp();

private:
    void SetSpacing(int& field, int value);
    void GridChanged();

    TvGroupBox* owner_;
    bool autoResizeActive_ = false;
    int autoResizeDelay_ = 100;
    bool autoSetTabOrder_ = true;
    int colSpacing_ = 4;
    int rowSpacing_ = 4;
    int borderSpacing_ = 8;
    int borderLeftAddSpacing_ = 0;
    TStrings* colWidthsPercent_;
    TStrings* rowHeightsPercent_;
    TStrings* childCompsPos_;
};

// Where a box sits in its parent box's percentage grid: columns and rows from 1, 0 = not
// placed that way.
class TAutoResizePos : public QObject {
    Q_OBJECT
    Q_PROPERTY(int ColumnIndexFrom READ ColumnIndexFrom WRITE SetColumnIndexFrom)
    Q_PROPERTY(int ColumnIndexTo READ ColumnIndexTo WRITE SetColumnIndexTo)
    Q_PROPERTY(int RowIndexFrom READ RowIndexFrom WRITE SetRowIndexFrom)
    Q_PROPERTY(int RowIndexTo READ RowIndexTo WRITE SetRowIndexTo)
    Q_PROPERTY(bool LastColumn READ LastColumn WRITE SetLastColumn)
    Q_PROPERTY(bool LastRow READ LastRow WRITE SetLastRow)
public:
    explicit TAutoResizePos(TvGroupBox* owner);

    int ColumnIndexFrom() const { return columnFrom_; }
    void SetColumnIndexFrom(int value) { SetFrom(columnFrom_, columnTo_, value); }
    int ColumnIndexTo() const { return columnTo_; }
    void SetColumnIndexTo(int value) { SetTo(columnFrom_, columnTo_, value); }
    int RowIndexFrom() const { return rowFrom_; }
    void SetRowIndexFrom(int value) { SetFrom(rowFrom_, rowTo_, value); }
    int RowIndexTo() const { return rowTo_; }
    void SetRowIndexTo(int value) { SetTo(rowFrom_, rowTo_, value); }
    bool LastColumn() const { return lastColumn_; }
    void SetLastColumn(bool value);
    bool LastRow() const { return lastRow_; }
    void SetLastRow(bool value);

private:
    // A span never runs backwards: moving one end past the other drags it along.
    void SetFrom(int& from, int& to, int value);
    void SetTo(int& from, int& to, int value);
    void Changed();

    TvGroupBox* owner_;
    int columnFrom_ = 0, columnTo_ = 0, rowFrom_ = 0, rowTo_ = 0;
    bool lastColumn_ = false, lastRow_ = false;
};
