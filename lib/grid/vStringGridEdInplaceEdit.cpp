#include "vStringGridEdInplaceEdit.h"

#include "vStringGridEd.h"

TvStringGridEdInplaceEdit::TvStringGridEdInplaceEdit(TvStringGridEd* grid)
    : TInplaceEdit(grid), FOwnerGrid(grid) {}

void TvStringGridEdInplaceEdit::KeyPress(QChar& Key) {
    FOwnerGrid->EditorKeyPress(Key);
    if (!Key.isNull())
        TInplaceEdit::KeyPress(Key);
}
