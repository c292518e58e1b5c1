// Input: the layout settings of a group box, one per line:
//   column percentages, separated by ","
//   row percentages, separated by ","
//   the place of the first nested box: columns from and to, rows from and to, last column,
//   last row, separated by ";"
//   the same for the second nested box
//   the scale (M;D), then the column, row, border and left spacings, separated by ";"
//   then lines name=position for the named controls (a, b, lbl or anything else).
// Position strings read back as what they say, and a layout pass (also scaled, also with the
// box collapsed) places the children without crashing or overflowing.
#include "FuzzSupport.h"
#include "display/vGroupBox.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/StdLabel.h"

#include <QRegularExpression>

#include <cstdint>
#include <memory>

namespace {

using FuzzSupport::Check;

QString Field(const QStringList& fields, int index) {
    return index < fields.size() ? fields[index] : QString();
}

int IntegerField(const QStringList& fields, int index) {
    return Field(fields, index).toInt();
}

template <class T>
T* AddChild(TvGroupBox& host, const QString& name, int left, int top, int width, int height) {
    auto* child = new T(&host);
    child->SetName(name);
    child->SetParent(&host);
    child->SetBounds(left, top, width, height);
    return child;
}

void PlaceNestedBox(TvGroupBox& box, const QString& line) {
    const QStringList fields = line.split(u';');
    TAutoResizePos& pos = *box.AutoResizePos();
    pos.SetColumnIndexFrom(IntegerField(fields, 0));
    pos.SetColumnIndexTo(IntegerField(fields, 1));
    pos.SetRowIndexFrom(IntegerField(fields, 2));
    pos.SetRowIndexTo(IntegerField(fields, 3));
    pos.SetLastColumn(IntegerField(fields, 4) != 0);
    pos.SetLastRow(IntegerField(fields, 5) != 0);
}

void CheckPositionStrings(const TvGroupBox& host, const QString& line) {
    const QString value = line.section(u'=', 1);
    const TAutoResizeChildPos pos = ParseAutoResizePos(value);
    Check(ParseAutoResizePos(FormatAutoResizePos(pos)) == pos, "a position string does not read back");
    TAutoResizeChildPos read;
    if (host.GetAutoResizeChildComponentPos(u'*' + value, read.VerticalAlign, read.ColumnIndexFrom,
                                            read.ColumnIndexTo, read.ReduceWidth, read.HorizontalAlign,
                                            read.ReduceHeight))
        Check(read == pos, "a position given with \"*\" reads as another");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::EnsureGuiApplication();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    // Numbers of three digits at most and at most 64 shares per axis: the layout's arithmetic is
    // in integers, and spacings and shares far beyond any screen overflow it.
    static const QRegularExpression longNumber(QStringLiteral("\\d{4}"));
    if (text.contains(longNumber) || text.section(u'\n', 0, 1).count(u',') > 128)
        return 0;
    const QStringList lines = text.split(u'\n');

    const auto host = std::make_unique<TvGroupBox>(nullptr);
    host->SetFrameType(ftNone);
    host->SetCaptionHeight(0);
    host->SetBounds(0, 0, 728, 593);
    TAutoResizeChild& layout = *host->AutoResizeChild();
    layout.SetAutoResizeDelay(0);
    AddChild<TEdit>(*host, QStringLiteral("a"), 10, 10, 100, 21);
    AddChild<TEdit>(*host, QStringLiteral("b"), 10, 40, 75, 25);
    AddChild<TLabel>(*host, QStringLiteral("lbl"), 10, 70, 40, 13);
    auto* first = AddChild<TvGroupBox>(*host, QStringLiteral("box1"), 0, 100, 200, 100);
    auto* second = AddChild<TvGroupBox>(*host, QStringLiteral("box2"), 200, 100, 200, 100);
    AddChild<TEdit>(*first, QStringLiteral("inner"), 4, 4, 50, 21);

    layout.SetColWidthsPercent(TStringList(Field(lines, 0).split(u',')));
    layout.SetRowHeightsPercent(TStringList(Field(lines, 1).split(u',')));
    PlaceNestedBox(*first, Field(lines, 2));
    PlaceNestedBox(*second, Field(lines, 3));
    const QStringList scale = Field(lines, 4).split(u';');
    layout.SetColSpacing(IntegerField(scale, 2));
    layout.SetRowSpacing(IntegerField(scale, 3));
    layout.SetBorderSpacing(IntegerField(scale, 4));
    layout.SetBorderLeftAddSpacing(IntegerField(scale, 5));
    const QStringList positions = lines.mid(5);
    layout.SetChildCompsPos(TStringList(positions));
    first->AutoResizeChild()->SetChildCompsPos(TStringList(positions));
    for (const QString& line : positions)
        CheckPositionStrings(*host, line);

    first->AutoResizeChild()->SetAutoResizeActive(true);
    layout.SetAutoResizeActive(true);
    host->RefreshAutoPosition();
    // A scale as a move to another screen gives it, up to four times.
    const int m = IntegerField(scale, 0), d = IntegerField(scale, 1);
    if (m > 0 && d > 0 && m <= 4 * d) {
        host->ChangeScale(m, d, true);
        host->RefreshAutoPosition();
    }
    second->SetMinimized(true);
    host->RefreshAutoPosition();
    host->grab();
    return 0;
}
