// Input: a flags byte (growth allowed, checks skipped, separator, where the paste starts), then
// the pasted table text. After the paste the grid must still agree with itself: one column
// item per column, the selection range inside the grid, every cell readable.
#include "FuzzSupport.h"
#include "grid/vStringGridEd.h"

namespace {

class TFuzzGrid : public TvStringGridEd {
public:
    using TvStringGridEd::PasteText;
    using TvStringGridEd::TvStringGridEd;
};

using FuzzSupport::Check;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::EnsureGuiApplication();
    if (size == 0)
        return 0;
    const uint8_t flags = data[0];
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    TFuzzGrid grid(nullptr);
    grid.SetOptions(grid.Options() | goEditing);
    grid.SetOptionsEx(grid.OptionsEx() | dgSelectRange);
    grid.SetAutoAddNewRow(flags & 0x20);
    grid.Columns()->Item(2)->SetVisible(false);
    grid.Columns()->Item(3)->SetDataType(sgdNumber);
    grid.Columns()->Item(4)->SetButtonStyle(sgbCheckbox);
    const bool canExpand = flags & 0x01;
    const bool skipChecks = flags & 0x02;
    const QChar separator = flags & 0x04 ? u';' : u'\t';
    const int startCol = (flags >> 3) & 0x03;
    grid.PasteText(startCol, 1, canExpand, skipChecks, true, text, separator);

    Check(grid.Columns()->Count() == grid.ColCount(), "a column without its item");
    if (!canExpand)
        Check(grid.ColCount() == 5 && grid.RowCount() <= 6, "a paste that may not grow grew the grid");
    const TGridRect range = grid.SelectedRange();
    Check(
        range.Left >= 0 && range.Right < grid.ColCount() && range.Top >= 0 && range.Bottom < grid.RowCount(),
        "the selection range leaves the grid");
    qsizetype total = 0;
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < grid.ColCount(); ++c)
            total += grid.Cells(c, r).size();
    Check(total <= text.size() * 3 + qsizetype(grid.RowCount()) * grid.ColCount() * 32,
          "the cells hold more than was pasted");
    return 0;
}
