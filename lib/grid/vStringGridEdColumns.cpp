/*
 * Keeps the ordered list of a grid's columns and turns their changes into repaints. Columns enter
 * the list from their own constructor and leave it when deleted. Changed passes each notification
 * to Update, which invalidates the grid, but drops it while an update is pending; the outermost
 * EndUpdate then sends one for the whole collection.
 */
#include "grid/vStringGridEdColumns.h"

#include "grid/vStringGridEd.h"
#include "grid/vStringGridEdColumn.h"

#include <QScopeGuard>

TvStringGridEdColumns::TvStringGridEdColumns(TvStringGridEd* grid, TvStringGridEdColumnClass columnClass)
    : TCollection(grid), FGrid(grid), FColumnClass(std::move(columnClass)) {
    if (!FColumnClass)
        FColumnClass = [](TvStringGridEdColumns* collection) { return new TvStringGridEdColumn(collection); };
}

TvStringGridEdColumns::~TvStringGridEdColumns() {
    // The grid is going too: nothing to repaint.
    FGrid = nullptr;
    // Each column leaves the list before it is deleted, so its own removal finds nothing to take
    // out.
    while (!FItems.isEmpty())
        delete FItems.takeLast();
}

QObject* TvStringGridEdColumns::Items(int index) const {
    return FItems[index];
}

void TvStringGridEdColumns::SetItem(int index, const TvStringGridEdColumn& column) {
    FItems[index]->Assign(&column);
}

QObject* TvStringGridEdColumns::Add() {
    return AddColumn();
}

TvStringGridEdColumn* TvStringGridEdColumns::AddColumn() {
    // Nothing is appended here: the column joins the list itself, and items made by a custom
    // columnClass must do so too.
    TvStringGridEdColumn* column = FColumnClass(this);
    Changed(nullptr);
    return column;
}

void TvStringGridEdColumns::Delete(int index) {
    delete FItems[index];
    Changed(nullptr);
}

void TvStringGridEdColumns::Clear() {
    if (FItems.isEmpty())
        return;
    BeginUpdate();
    while (!FItems.isEmpty())
        delete FItems.last();
    EndUpdate();
}

void TvStringGridEdColumns::Move(int fromIndex, int toIndex) {
    if (fromIndex == toIndex || fromIndex < 0 || fromIndex >= Count())
        return;
    // A target past the end is clamped: with 4 columns, Move(0, 9) puts the first one at index 3.
    FItems.move(fromIndex, std::clamp(toIndex, 0, Count() - 1));
    Changed(nullptr);
}

void TvStringGridEdColumns::RestoreDefaults() {
    BeginUpdate();
    const auto endUpdate = qScopeGuard([this] { EndUpdate(); });
    for (TvStringGridEdColumn* column : FItems)
        column->RestoreDefaults();
}

void TvStringGridEdColumns::EndUpdate() {
    // A call without a matching BeginUpdate does nothing, so the count cannot fall below zero.
    if (FUpdateCount > 0 && --FUpdateCount == 0)
        Changed(nullptr);
}

void TvStringGridEdColumns::Changed(TvStringGridEdColumn* item) {
    if (FUpdateCount == 0)
        Update(item);
}

void TvStringGridEdColumns::Update(TvStringGridEdColumn*) {
    if (FGrid)
        FGrid->Invalidate();
}
