/*
 * Stores one owned bitmap per replaceable picture and maps the library's glyph numbers onto them.
 * The glyph lookup calls GlyphFor on a component's own set or on the global one, and takes a
 * bitmap of zero width as no replacement.
 */
#include "foundation/gui/vCustomGlyphs.h"

#include "foundation/gui/VemoCompGlobalCfg.h"

TvCustomGlyphs::TvCustomGlyphs(TComponent* owner) : TNonVisualComponent(owner) {
    for (auto& slot : FSlots) {
        slot = std::make_unique<TBitmap>();
        slot->SetTransparent(true);
    }
}

TvCustomGlyphs::~TvCustomGlyphs() {
    // The global reference is a plain pointer, so it must not outlive this object; a different set
    // that has taken the place since stays registered.
    if (VemoCompConfig().Global_CustomGlyphs == this)
        VemoCompConfig().Global_CustomGlyphs = nullptr;
}

TBitmap* TvCustomGlyphs::GlyphFor(int glyphIndex) const {
    switch (glyphIndex) {
    case 0: return Slot(cgSortUp);
    case 1: return Slot(cgSortDown);
    case 2: return Slot(cgCheckFalse);
    case 3: return Slot(cgCheckTrue);
    // The three memo variants share one replacement, as do the three picture variants below.
    case 4:
    case 5:
    case 6: return Slot(cgMemoEmpty);
    case 7:
    case 8:
    case 9: return Slot(cgMemo);
    case 10:
    case 11:
    case 12: return Slot(cgPictureEmpty);
    case 13:
    case 14:
    case 15: return Slot(cgPicture);
    case 24: return Slot(cgFilter);
    case 25: return Slot(cgFilterActive);
    case 26: return Slot(cgFilterBar);
    case 27: return Slot(cgFilterBarClear);
    case 30: return Slot(cgBtnFormat);
    case 31: return Slot(cgBtnEditWin);
    case 34: return Slot(cgBtnLookupDetail);
    case 35: return Slot(cgBtnLookupSelect);
    case 101: return Slot(cgBtnEllipsis);
    default: return nullptr;
    }
}

void TvCustomGlyphs::SetUseAsGlobalGlyphs(bool value) {
    if (value == FUseAsGlobalGlyphs)
        return;
    FUseAsGlobalGlyphs = value;
    if (value)
        VemoCompConfig().Global_CustomGlyphs = this;
}

void TvCustomGlyphs::Assign(TCustomGlyphSlot slot, const TBitmap* value) {
    TBitmap& bitmap = *FSlots[slot];
    if (value)
        bitmap.Assign(*value);
    else
        bitmap.SetSize(0, 0);
    // Set again after the copy, so the slot is transparent whatever the source was.
    bitmap.SetTransparent(true);
}
