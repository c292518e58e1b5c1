#pragma once

#include "persistence/CustomPropSave.h"

class TStringGrid;

// Stores string grids: their look (gradient colours, drawing style), column and row counts, row
// heights and column widths in the grid's section, and the cells column by column, one
// string-list section per column ("<key>.Column<n>").
class TGridsPropSave : public TCustomPropSave {
    Q_OBJECT
    Q_PROPERTY(bool StoreMetrix READ StoreMetrix WRITE SetStoreMetrix)
    Q_PROPERTY(bool StoreStrings READ StoreStrings WRITE SetStoreStrings)
    Q_PROPERTY(bool StoreRowColCount READ StoreRowColCount WRITE SetStoreRowColCount)
    Q_PROPERTY(bool KeepColCount READ KeepColCount WRITE SetKeepColCount)
public:
    using TCustomPropSave::TCustomPropSave;

    // Row heights and column widths.
    bool StoreMetrix() const { return FStoreMetrix; }
    void SetStoreMetrix(bool value) { FStoreMetrix = value; }
    // The cell texts.
    bool StoreStrings() const { return FStoreStrings; }
    void SetStoreStrings(bool value) { FStoreStrings = value; }
    bool StoreRowColCount() const { return FStoreRowColCount; }
    void SetStoreRowColCount(bool value) { FStoreRowColCount = value; }
    // Reading ignores the stored column count: the grid keeps its designed columns.
    bool KeepColCount() const { return FKeepColCount; }
    void SetKeepColCount(bool value) { FKeepColCount = value; }

    bool CanSave(TComponent* Comp) const override;
    void ProcCompProps(TPropSaveAction psAction, TPropSaveFile* PropSaveFile, TComponent* Comp,
                       const QString& Key) override;

    // The section of one column: Key + ".Column" + Idx.
    static QString GetColumnKey(const QString& Key, int Idx);

private:
    void WriteGrid(TPropSaveFile& file, const QString& key, const TStringGrid& grid) const;
    void ReadGrid(TPropSaveFile& file, const QString& key, TStringGrid& grid) const;
    // The sections of the grid's current columns; those of columns it lost stay.
    static void EraseColumns(TPropSaveFile& file, const QString& key, const TStringGrid& grid);

    bool FStoreMetrix = true;
    bool FStoreStrings = true;
    bool FStoreRowColCount = true;
    bool FKeepColCount = false;
};
