#pragma once

#include "TInplaceEdit.h"

class TvStringGridEd;

// The editor of the editable grid: the grid sees every typed character first.
class TvStringGridEdInplaceEdit : public TInplaceEdit {
    Q_OBJECT
public:
    explicit TvStringGridEdInplaceEdit(TvStringGridEd* grid);

    TvStringGridEd* OwnerGrid() const { return FOwnerGrid; }

protected:
    void KeyPress(QChar& Key) override;

private:
    TvStringGridEd* FOwnerGrid;
};
