#pragma once

#include "platform/gui/ModalResults.h"
#include "platform/gui/TForm.h"

class TButton;
class TFont;
class TImage;
class TImageList;
class TLabel;
class TvHTMLLabel;

// The window of the library's message and input boxes: centred on its owner form, with the four
// 48 x 48 pictures (hidden until a message shows one) and the button glyphs.
class TvDlgForm : public TForm {
    Q_OBJECT
public:
    // Glyphs of ImgDlgBtn.
    enum { GlyphOk = 0, GlyphCancel = 1, GlyphNo = 2 };

    explicit TvDlgForm(TComponent* owner);

    TImage* imgI;
    TImage* imgQ;
    TImage* imgW;
    TImage* imgE;
    TImageList* ImgDlgBtn;

    // A push button at the given place with a glyph (-1: none) and a modal result.
    TButton* AddButton(const QString& caption, int glyph, TModalResult result, int left, int top, int width);
    // A word-wrapped (when wrap) markup label at (left, top), as wide as width, whose links go to
    // the library's dialog link handler.
    TvHTMLLabel* AddLabel(const QString& text, int left, int top, int width, bool wrap);
    // A label that shows text exactly as written (no markup, no accelerator), word-wrapped when
    // wrap, at (left, top), as wide as width.
    TLabel* AddPlainLabel(const QString& text, int left, int top, int width, bool wrap);
};

// "^B", "^I", "^U", "^L", "^X" at the start of text change font (any other "^x" is dropped); the
// rest, trimmed, is returned.
QString ApplyFormattingPrefixes(const QString& text, TFont& font);
