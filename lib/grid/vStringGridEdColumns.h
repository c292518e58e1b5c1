#pragma once

#include "platform/gui/TCollection.h"

#include <QList>
#include <functional>

class TvStringGridEd;
class TvStringGridEdColumn;
class TvStringGridEdColumns;

// Makes one column item inside a collection: the kind of item a collection holds.
using TvStringGridEdColumnClass = std::function<TvStringGridEdColumn*(TvStringGridEdColumns*)>;

// The columns of one grid, one item per grid column. Item changes repaint the grid.
class TvStringGridEdColumns : public TCollection {
    Q_OBJECT
public:
    // An empty collection owned by grid (which may be null); columnClass makes its items,
    // plain TvStringGridEdColumn items when it is empty.
    explicit TvStringGridEdColumns(TvStringGridEd* grid, TvStringGridEdColumnClass columnClass = {});
    ~TvStringGridEdColumns() override;

    TvStringGridEd* Grid() const { return FGrid; }

    int Count() const override { return int(FItems.size()); }
    QObject* Items(int index) const override;
    TvStringGridEdColumn* Item(int index) const { return FItems[index]; }
    TvStringGridEdColumn* operator[](int index) const { return FItems[index]; }
    // Copies column into the item at index.
    void SetItem(int index, const TvStringGridEdColumn& column);
    QObject* Add() override;
    TvStringGridEdColumn* AddColumn();
    void Delete(int index);
    void Clear() override;
    // Moves an item; the others keep their order.
    void Move(int fromIndex, int toIndex);
    int IndexOf(const TvStringGridEdColumn* column) const { return int(FItems.indexOf(column)); }

    // Every item back to its defaults, with one repaint at the end.
    void RestoreDefaults();

    // Change notifications wait until the outermost EndUpdate, which sends one.
    void BeginUpdate() { ++FUpdateCount; }
    void EndUpdate();
    // An item changed (null: the collection as a whole).
    void Changed(TvStringGridEdColumn* item);

protected:
    // Answers an item's change (null: the collection's) once no update is pending: the grid
    // repaints.
    virtual void Update(TvStringGridEdColumn* item);

private:
    friend class TvStringGridEdColumn;
    void InsertItem(TvStringGridEdColumn* column) { FItems.append(column); }
    void RemoveItem(TvStringGridEdColumn* column) { FItems.removeOne(column); }

    TvStringGridEd* FGrid;
    TvStringGridEdColumnClass FColumnClass;
    QList<TvStringGridEdColumn*> FItems;
    int FUpdateCount = 0;
};
