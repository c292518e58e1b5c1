/*
 * Saves string grids to a settings file and restores them. ProcCompProps receives the action and
 * sends it to WriteGrid, ReadGrid or EraseColumns, which agree on the section and key names. The
 * Store flags and the global look setting decide which parts take part, and should be the same for
 * saving and reading if everything saved is to come back. Reading sets the counts first, because
 * the later loops run over the grid's size at that moment.
 */
#include "persistence/PropSaveGrids.h"

#include "foundation/gui/VemoCompGlobalCfg.h"
#include "persistence/core/SettingsCodec.h"
#include "persistence/PropSaveFile.h"
#include "platform/grid/TStringGrid.h"

#include <algorithm>

namespace {

// These names are part of the stored format: changing one makes existing files fall back to the
// grid's current value.
const QString ColorStartGradientKey = QStringLiteral("ColorStartGradient");
const QString ColorEndGradientKey = QStringLiteral("ColorEndGradient");
const QString DrawingStyleKey = QStringLiteral("DrawingStyle");
const QString ColCountKey = QStringLiteral("ColCount");
const QString RowCountKey = QStringLiteral("RowCount");
const QString WidthKey = QStringLiteral("Width");

// With the global setting on, colours and drawing style are neither written nor read, so values
// already in the file stay there unused.
bool LookIsGlobal() {
    return VemoCompConfig().PropSaveCfg.Grids_UseGlobalSetting;
}

}  // namespace

// The cast also accepts classes derived from TStringGrid, and gives false for null.
bool TGridsPropSave::CanSave(TComponent* Comp) const {
    return dynamic_cast<TStringGrid*>(Comp) != nullptr;
}

QString TGridsPropSave::GetColumnKey(const QString& Key, int Idx) {
    return SettingsCodec::ColumnSection(Key, Idx);
}

// A null file, or a component that is not a string grid, is passed over silently.
void TGridsPropSave::ProcCompProps(TPropSaveAction psAction, TPropSaveFile* PropSaveFile, TComponent* Comp,
                                   const QString& Key) {
    auto* grid = dynamic_cast<TStringGrid*>(Comp);
    if (!grid || !PropSaveFile)
        return;
    switch (psAction) {
    case psaRead: ReadGrid(*PropSaveFile, Key, *grid); break;
    case psaSave:
        // Clears what an earlier save left in the column sections. A Width stored while
        // StoreMetrix was on would otherwise remain after it is switched off.
        EraseColumns(*PropSaveFile, Key, *grid);
        WriteGrid(*PropSaveFile, Key, *grid);
        break;
    case psaDelete: EraseColumns(*PropSaveFile, Key, *grid); break;
    }
}

void TGridsPropSave::WriteGrid(TPropSaveFile& file, const QString& key, const TStringGrid& grid) const {
    if (!LookIsGlobal()) {
        file.WriteInteger(key, ColorStartGradientKey, int(grid.GradientStartColor()));
        file.WriteInteger(key, ColorEndGradientKey, int(grid.GradientEndColor()));
        file.WriteInteger(key, DrawingStyleKey, int(grid.DrawingStyle()));
    }
    if (FStoreRowColCount) {
        file.WriteInteger(key, ColCountKey, grid.ColCount());
        file.WriteInteger(key, RowCountKey, grid.RowCount());
    }
    if (FStoreMetrix)
        for (int row = 0; row < grid.RowCount(); ++row)
            file.WriteInteger(key, SettingsCodec::RowHeightKey(row), grid.RowHeights(row));
    for (int col = 0; col < grid.ColCount(); ++col) {
        const QString columnKey = GetColumnKey(key, col);
        if (FStoreMetrix)
            file.WriteInteger(columnKey, WidthKey, grid.ColWidths(col));
        if (FStoreStrings)
            file.WriteStrings(columnKey, grid.Cols(col));
    }
}

void TGridsPropSave::ReadGrid(TPropSaveFile& file, const QString& key, TStringGrid& grid) const {
    if (!LookIsGlobal()) {
        grid.SetGradientStartColor(
            TColor(file.ReadInteger(key, ColorStartGradientKey, int(grid.GradientStartColor()))));
        grid.SetGradientEndColor(
            TColor(file.ReadInteger(key, ColorEndGradientKey, int(grid.GradientEndColor()))));
        // The default is the grid's present style, so a missing key changes nothing.
        const int style = file.ReadInteger(key, DrawingStyleKey, int(grid.DrawingStyle()));
        // An ordinal no style has would be no look at all.
        if (style >= gdsClassic && style <= gdsGradient)
            grid.SetDrawingStyle(TGridDrawingStyle(style));
    }
    if (FStoreRowColCount) {
        // Counts the grid cannot take (below its fixed ones) leave it as it is. Where the file
        // holds columns and rows, a count goes no further than they do; no file backs one
        // beyond the longest list it can hold.
        const bool cellsStored = FStoreStrings || FStoreMetrix;
        // KeepColCount protects the columns only; the row count is still taken from the file.
        if (!FKeepColCount) {
            // A stored 50 over a file that backs 3 columns comes down to 3. With one fixed column
            // 3 is applied, while 1 would be refused, since the count must exceed the fixed
            // columns.
            int cols = file.ReadInteger(key, ColCountKey, grid.ColCount());
            if (cellsStored)
                cols = file.ColumnsHeld(key, cols);
            if (cols > grid.FixedCols() && cols <= SettingsCodec::MaxListCount)
                grid.SetColCount(cols);
        }
        int rows = file.ReadInteger(key, RowCountKey, grid.RowCount());
        // With neither cells nor sizes stored there is nothing to measure against, so only the
        // fixed rows and MaxListCount bound the number.
        if (cellsStored)
            rows = file.RowsHeld(key, rows);
        if (rows > grid.FixedRows() && rows <= SettingsCodec::MaxListCount)
            grid.SetRowCount(rows);
    }
    if (FStoreMetrix)
        for (int row = 0; row < grid.RowCount(); ++row)
            grid.SetRowHeights(row,
                               file.ReadInteger(key, SettingsCodec::RowHeightKey(row), grid.RowHeights(row)));
    TStringList items;
    // Runs over the grid's columns, not the file's: stored columns beyond them are ignored.
    for (int col = 0; col < grid.ColCount(); ++col) {
        const QString columnKey = GetColumnKey(key, col);
        if (FStoreMetrix)
            grid.SetColWidths(col, file.ReadInteger(columnKey, WidthKey, grid.ColWidths(col)));
        if (FStoreStrings) {
            // A column section without a stored list leaves the column's cells alone.
            items.Clear();
            file.ReadStrings(columnKey, items);
            // The shorter side decides: 10 stored items fill only the 4 rows of a 4-row grid, and
            // 2 items leave its last two rows as they were.
            const int rows = std::min(grid.RowCount(), items.Count());
            for (int row = 0; row < rows; ++row)
                grid.SetCells(col, row, items[row]);
        }
    }
}

void TGridsPropSave::EraseColumns(TPropSaveFile& file, const QString& key, const TStringGrid& grid) {
    for (int col = 0; col < grid.ColCount(); ++col)
        file.EraseSection(GetColumnKey(key, col));
}
