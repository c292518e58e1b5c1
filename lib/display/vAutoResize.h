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

    bool AutoResizeActive() const { return FAutoResizeActive; }
    void SetAutoResizeActive(bool value);
    int AutoResizeDelay() const { return FAutoResizeDelay; }
    void SetAutoResizeDelay(int value) { FAutoResizeDelay = value; }
    bool AutoSetTabOrder() const { return FAutoSetTabOrder; }
    void SetAutoSetTabOrder(bool value) { FAutoSetTabOrder = value; }
    int ColSpacing() const { return FColSpacing; }
    void SetColSpacing(int value);
    int RowSpacing() const { return FRowSpacing; }
    void SetRowSpacing(int value);
    int BorderSpacing() const { return FBorderSpacing; }
    void SetBorderSpacing(int value);
    int BorderLeftAddSpacing() const { return FBorderLeftAddSpacing; }
    void SetBorderLeftAddSpacing(int value);

    const TStringList& ColWidthsPercent() const { return FColWidthsPercent->List(); }
    void SetColWidthsPercent(const TStringList& lines) { FColWidthsPercent->Assign(lines); }
    const TStringList& RowHeightsPercent() const { return FRowHeightsPercent->List(); }
    void SetRowHeightsPercent(const TStringList& lines) { FRowHeightsPercent->Assign(lines); }
    const TStringList& ChildCompsPos() const { return FChildCompsPos->List(); }
    void SetChildCompsPos(const TStringList& lines) { FChildCompsPos->Assign(lines); }
    // Replaces the line of that name or appends one, then lays out (as the setter does).
    void SetChildCompPos(const QString& name, const QString& position);
    QObject* ColWidthsPercentObject() const { return FColWidthsPercent; }
    QObject* RowHeightsPercentObject() const { return FRowHeightsPercent; }
    QObject* ChildCompsPosObject() const { return FChildCompsPos; }

    // The integer on line index (from 1); 0 when there is no such line or it is no integer.
    int GetColWidthPercent(int colIndex) const;
    int GetRowHeightPercent(int rowIndex) const;

    // Lays the owner out when the layout is active.
    void UpdateChildComp();

private:
    void SetSpacing(int& field, int value);
    void GridChanged();

    TvGroupBox* FOwner;
    bool FAutoResizeActive = false;
    int FAutoResizeDelay = 100;
    bool FAutoSetTabOrder = true;
    int FColSpacing = 4;
    int FRowSpacing = 4;
    int FBorderSpacing = 8;
    int FBorderLeftAddSpacing = 0;
    TStrings* FColWidthsPercent;
    TStrings* FRowHeightsPercent;
    TStrings* FChildCompsPos;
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

    int ColumnIndexFrom() const { return FColumnFrom; }
    void SetColumnIndexFrom(int value) { SetFrom(FColumnFrom, FColumnTo, value); }
    int ColumnIndexTo() const { return FColumnTo; }
    void SetColumnIndexTo(int value) { SetTo(FColumnFrom, FColumnTo, value); }
    int RowIndexFrom() const { return FRowFrom; }
    void SetRowIndexFrom(int value) { SetFrom(FRowFrom, FRowTo, value); }
    int RowIndexTo() const { return FRowTo; }
    void SetRowIndexTo(int value) { SetTo(FRowFrom, FRowTo, value); }
    bool LastColumn() const { return FLastColumn; }
    void SetLastColumn(bool value);
    bool LastRow() const { return FLastRow; }
    void SetLastRow(bool value);

private:
    // A span never runs backwards: moving one end past the other drags it along.
    void SetFrom(int& from, int& to, int value);
    void SetTo(int& from, int& to, int value);
    void Changed();

    TvGroupBox* FOwner;
    int FColumnFrom = 0, FColumnTo = 0, FRowFrom = 0, FRowTo = 0;
    bool FLastColumn = false, FLastRow = false;
};
