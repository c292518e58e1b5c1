#pragma once

#include "platform/gui/TForm.h"

class TvRichEdit;
class TvStringGridEd;

// The rich text gallery window: the rich text editor with a formatted sample (every font
// style, colours, sizes, alignments, indents, lists and links) and an editable grid whose notes
// are rich text, one of them too long for its row.
class TGalleryRichForm : public TForm {
    Q_OBJECT
public:
    explicit TGalleryRichForm(TComponent* owner);

    TvRichEdit* Editor() const { return editor_; }
    TvStringGridEd* Grid() const { return grid_; }

private:
    void FillCells();

    TvRichEdit* editor_ = nullptr;
    TvStringGridEd* grid_ = nullptr;
};
