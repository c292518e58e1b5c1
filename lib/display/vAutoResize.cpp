/*
 * Turns child position strings into six-field records and back, and keeps two groups of layout
 * settings: how a box arranges its children, and where a box sits in its parent. The setters
 * defined here store first and then ask for a new layout, without testing whether the value
 * changed. Child settings lay out the owning box, and only while the layout is active; placement
 * settings lay out the parent box instead. The string lists report edits through callbacks that
 * join the same route.
 */
#include "display/vAutoResize.h"

#include "display/vGroupBox.h"
#include "foundation/vstring.h"

#include <array>

namespace {

// The position in the array is the enum value, so the order must follow
// TvGroupBoxVerticalAlignment: "CL" at 2 is gbvaColumnLeft.
constexpr std::array<const char*, 7> VerticalCodes = {"0", "C", "CL", "CR", "L", "R", "E"};
// Ordered by TvGroupBoxHorizontalAlignment. The same letter differs between the tables: "E" is 1
// here but 6 among the vertical codes.
constexpr std::array<const char*, 3> HorizontalCodes = {"0", "E", "B"};

// The result lies between 0 and N - 1 even without a match, which keeps the callers' casts to the
// enums valid.
template <std::size_t N>
int CodeIndex(const std::array<const char*, N>& codes, const QString& code) {
    for (std::size_t i = 0; i < N; ++i)
        if (code.compare(QLatin1String(codes[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    return 0;
}

int IntOrZero(const QString& text) {
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

// Lines count from 1 but the list from 0, so index 1 reads list[0]. The range test runs first, so
// 0 or Count() + 1 never reaches the list.
int IntegerLine(const TStringList& list, int index) {
    return index >= 1 && index <= list.Count() ? IntOrZero(list[index - 1]) : 0;
}

}  // namespace

// The array access has no range check, so align must be a declared enumerator.
QString VerticalAlignmentCode(TvGroupBoxVerticalAlignment align) {
    return QLatin1String(VerticalCodes[std::size_t(align)]);
}

QString HorizontalAlignmentCode(TvGroupBoxHorizontalAlignment align) {
    return QLatin1String(HorizontalCodes[std::size_t(align)]);
}

TvGroupBoxVerticalAlignment VerticalAlignmentFromCode(const QString& code) {
    return TvGroupBoxVerticalAlignment(CodeIndex(VerticalCodes, code));
}

TvGroupBoxHorizontalAlignment HorizontalAlignmentFromCode(const QString& code) {
    return TvGroupBoxHorizontalAlignment(CodeIndex(HorizontalCodes, code));
}

// The field order is a contract with ParseAutoResizePos. A default position gives "0;0;0;0;0;0".
QString FormatAutoResizePos(const TAutoResizeChildPos& pos) {
    return QStringList{VerticalAlignmentCode(pos.VerticalAlign),     QString::number(pos.ColumnIndexFrom),
                       QString::number(pos.ColumnIndexTo),           QString::number(pos.ReduceWidth),
                       HorizontalAlignmentCode(pos.HorizontalAlign), QString::number(pos.ReduceHeight)}
        .join(QLatin1Char(';'));
}

// "C;1;1;88;0;0" gives gbvaColumn, columns 1 to 1 and a ReduceWidth of 88. Numbers are taken as
// they stand: negative ones and a From above To are not corrected here.
TAutoResizeChildPos ParseAutoResizePos(const QString& text) {
    const QString delimiter = QStringLiteral(";");
    auto field = [&](std::uint8_t index) { return GetDelimitedField(text, delimiter, index, false); };
    TAutoResizeChildPos pos;
    pos.VerticalAlign = VerticalAlignmentFromCode(field(1));
    pos.ColumnIndexFrom = IntOrZero(field(2));
    pos.ColumnIndexTo = IntOrZero(field(3));
    pos.ReduceWidth = IntOrZero(field(4));
    pos.HorizontalAlign = HorizontalAlignmentFromCode(field(5));
    pos.ReduceHeight = IntOrZero(field(6));
    return pos;
}

// The limit is exclusive: 1000 stays 1000, while 1001 becomes -1. Negative values pass through
// unchanged.
int MarginOffset(int value) {
    return value > 1000 ? 1000 - value : value;
}

// ---- TAutoResizeChild

TAutoResizeChild::TAutoResizeChild(TvGroupBox* owner)
    : QObject(owner),
      FOwner(owner),
      FColWidthsPercent(new TStrings(this)),
      FRowHeightsPercent(new TStrings(this)),
      FChildCompsPos(new TStrings(this)) {
    // Percentage edits also repaint the owner, because they move the grid; position edits need
    // only a layout.
    FColWidthsPercent->OnChange = [this] { GridChanged(); };
    FRowHeightsPercent->OnChange = [this] { GridChanged(); };
    FChildCompsPos->OnChange = [this] { UpdateChildComp(); };
}

// The flag is stored before GridChanged reads it, so switching on lays out at once and switching
// off only repaints.
void TAutoResizeChild::SetAutoResizeActive(bool value) {
    FAutoResizeActive = value;
    GridChanged();
}

void TAutoResizeChild::SetColSpacing(int value) {
    SetSpacing(FColSpacing, value);
}
void TAutoResizeChild::SetRowSpacing(int value) {
    SetSpacing(FRowSpacing, value);
}
void TAutoResizeChild::SetBorderSpacing(int value) {
    SetSpacing(FBorderSpacing, value);
}
void TAutoResizeChild::SetBorderLeftAddSpacing(int value) {
    SetSpacing(FBorderLeftAddSpacing, value);
}

void TAutoResizeChild::SetSpacing(int& field, int value) {
    field = value;
    GridChanged();
}

// The box's design-time guide lines follow the grid, so it repaints as well.
void TAutoResizeChild::GridChanged() {
    UpdateChildComp();
    FOwner->Invalidate();
}

void TAutoResizeChild::SetChildCompPos(const QString& name, const QString& position) {
    TStringList& list = FChildCompsPos->List();
    const QString line = name + QLatin1Char('=') + position;
    if (const int index = list.IndexOfName(name); index >= 0)
        list.SetStrings(index, line);
    else
        list.Add(line);
    // The edit above went straight to the inner list, so the change has to be announced by hand,
    // once for either branch.
    FChildCompsPos->Changed();
}

int TAutoResizeChild::GetColWidthPercent(int colIndex) const {
    return IntegerLine(ColWidthsPercent(), colIndex);
}

int TAutoResizeChild::GetRowHeightPercent(int rowIndex) const {
    return IntegerLine(RowHeightsPercent(), rowIndex);
}

// While inactive, settings are only stored; SetAutoResizeActive(true) then applies them together.
void TAutoResizeChild::UpdateChildComp() {
    if (FAutoResizeActive)
        FOwner->RefreshAutoPosition();
}

// ---- TAutoResizePos

TAutoResizePos::TAutoResizePos(TvGroupBox* owner) : QObject(owner), FOwner(owner) {}

// With a span of 1 to 2, a value of 4 gives 4 to 4, and a value of 0 gives 0 to 2.
void TAutoResizePos::SetFrom(int& from, int& to, int value) {
    from = std::max(value, 0);
    if (from > to)
        to = from;
    Changed();
}

// A negative value becomes 0 before the comparison, so -1 on a span of 3 to 4 gives 0 to 0.
void TAutoResizePos::SetTo(int& from, int& to, int value) {
    to = std::max(value, 0);
    if (to < from)
        from = to;
    Changed();
}

void TAutoResizePos::SetLastColumn(bool value) {
    FLastColumn = value;
    Changed();
}

void TAutoResizePos::SetLastRow(bool value) {
    FLastRow = value;
    Changed();
}

// While a form loads, the parent's first pass after loading places the box.
void TAutoResizePos::Changed() {
    if (FOwner->ComponentState().testFlag(csLoading))
        return;
    // The cast gives null when the parent is no group box, and then nothing is laid out. The
    // parent's active flag is not consulted here, unlike in UpdateChildComp.
    if (auto* parent = dynamic_cast<TvGroupBox*>(FOwner->Parent()))
        parent->RefreshAutoPosition();
}
