#pragma once

#include "platform/gui/TForm.h"

class TvStringGridEd;

// The grid gallery window: an editable grid whose columns show every kind of cell the grid
// paints, with a changed cell, a selected range and the bar parameters set through the grid's
// general event; below it a grid with a column for every editor style, to try each one, and a
// line that tells what the last edit did.
class TGalleryGridForm : public TForm {
    Q_OBJECT
public:
    explicit TGalleryGridForm(TComponent* owner);

    TvStringGridEd* Grid() const { return grid_; }
    TvStringGridEd* EditorsGrid() const { return editors_; }

private:
    void FillImages();
    void FillCells();
    void FillEditors();
    void ShowStatus(const QString& text);

    TvStringGridEd* grid_ = nullptr;
    TvStringGridEd* editors_ = nullptr;
};
