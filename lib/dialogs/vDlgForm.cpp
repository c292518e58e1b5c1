/*
 * Supplies the parts a message dialog is put together from: a small form with four hidden
 * pictures, a list of button glyphs, and buttons and labels made on demand. The constructor fills
 * the glyph list, and AddButton later picks from it by index. Controls made here are owned by the
 * form and placed where the caller says. ApplyFormattingPrefixes works apart from the form, on a
 * text and a font alone.
 */
#include "dialogs/vDlgForm.h"

#include "display/vHTMLLabel.h"
#include "foundation/gui/VemoCompGlobalCfg.h"
#include "platform/gui/StdButtons.h"
#include "platform/gui/StdImage.h"
#include "platform/gui/StdLabel.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TImageList.h"

namespace {

// The pictures share one spot and start hidden, so a dialog shows the one it needs; two visible at
// once would overlap.
TImage* NewPicture(TvDlgForm* form, const QString& name, const QString& resource) {
    auto* image = new TImage(form);
    image->SetName(name);
    image->SetParent(form);
    image->SetBounds(8, 8, 48, 48);
    image->SetTransparent(true);
    image->Picture()->LoadFromFile(resource);
    image->SetVisible(false);
    return image;
}

void AddGlyph(TImageList* list, const QString& resource) {
    TBitmap glyph;
    glyph.LoadFromResource(resource);
    list->Add(glyph);
}

}  // namespace

TvDlgForm::TvDlgForm(TComponent* owner) : TForm(owner) {
    SetBounds(0, 0, 295, 89);
    SetPosition(poOwnerFormCenter);
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetHeight(-11);
    imgI = NewPicture(this, QStringLiteral("imgI"), QStringLiteral(":/dialogs/DLGINFO.png"));
    imgQ = NewPicture(this, QStringLiteral("imgQ"), QStringLiteral(":/dialogs/DLGQUESTION.png"));
    imgW = NewPicture(this, QStringLiteral("imgW"), QStringLiteral(":/dialogs/DLGWARNING.png"));
    imgE = NewPicture(this, QStringLiteral("imgE"), QStringLiteral(":/dialogs/DLGERROR.png"));
    ImgDlgBtn = new TImageList(this);
    ImgDlgBtn->SetName(QStringLiteral("ImgDlgBtn"));
    ImgDlgBtn->SetWidth(24);
    ImgDlgBtn->SetHeight(24);
    // The order fixes the indexes callers pass to AddButton: 0 for OK, 1 for Cancel, 2 for No.
    for (const char* glyph :
         {":/dialogs/DLGBTNOK.png", ":/dialogs/DLGBTNCANCEL.png", ":/dialogs/DLGBTNNO.png"})
        AddGlyph(ImgDlgBtn, QString::fromLatin1(glyph));
}

TButton* TvDlgForm::AddButton(const QString& caption, int glyph, TModalResult result, int left, int top,
                              int width) {
    auto* button = new TButton(this);
    button->SetParent(this);
    button->SetCaption(caption);
    button->SetModalResult(result);
    button->SetBounds(left, top, width, 38);
    button->SetWordWrap(true);
    button->SetImageMargin(4);
    // When the list yields no bitmap for the index, the button keeps its caption alone.
    if (TBitmap image; ImgDlgBtn->GetBitmap(glyph, image))
        button->SetImage(image.Image());
    return button;
}

TvHTMLLabel* TvDlgForm::AddLabel(const QString& text, int left, int top, int width, bool wrap) {
    auto* label = new TvHTMLLabel(this);
    label->SetParent(this);
    label->SetAutoSize(true);
    label->SetWordWrap(wrap);
    label->SetBounds(left, top, width, 0);
    label->SetCaption(text);
    // The handler is looked up at click time, so one set after the label was made still gets the
    // click; with none set, the click does nothing.
    label->OnAnchorClick = [](QObject* sender, const QString& link) {
        if (const TAnchorClickEvent& handler = VemoCompConfig().vDBToolCfg.vDlg_AnchorClick)
            handler(sender, link);
    };
    return label;
}

TLabel* TvDlgForm::AddPlainLabel(const QString& text, int left, int top, int width, bool wrap) {
    auto* label = new TLabel(this);
    label->SetParent(this);
    // An ampersand in the text is shown as itself, not taken as an accelerator mark.
    label->SetShowAccelChar(false);
    label->SetAutoSize(true);
    label->SetWordWrap(wrap);
    label->SetBounds(left, top, width, 0);
    label->SetCaption(text);
    return label;
}

// Codes add up and are case-sensitive: "^B^L Done" with a font of size 8 gives bold, size 10 and
// returns "Done".
QString ApplyFormattingPrefixes(const QString& text, TFont& font) {
    qsizetype at = 0;
    // Needs a character after the caret, so a lone "^" at the end stays in the text.
    while (at + 1 < text.size() && text[at] == u'^') {
        switch (text[at + 1].unicode()) {
        case u'B': font.SetStyle(font.Style() | fsBold); break;
        case u'I': font.SetStyle(font.Style() | fsItalic); break;
        case u'U': font.SetStyle(font.Style() | fsUnderline); break;
        case u'L': font.SetSize(font.Size() + 2); break;
        case u'X': font.SetSize(font.Size() + 4); break;
        // An unknown code changes nothing, yet its two characters are still dropped.
        default: break;
        }
        at += 2;
    }
    return text.mid(at).trimmed();
}
