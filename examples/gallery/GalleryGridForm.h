#pragma once

#include "TForm.h"

class TvStringGridEd;

// The grid gallery window: an editable grid whose columns show every kind of cell the grid
// paints, with a changed cell, a selected range and the bar parameters set through the grid's
// general event.
class TGalleryGridForm : public TForm {
    Q_OBJECT
public:
    explicit TGalleryGridForm(TComponent* owner);

    TvStringGridEd* Grid() const { return grid_; }

private:
    void FillImages();
    void FillCells();

    TvStringGridEd* grid_ = nullptr;
};
