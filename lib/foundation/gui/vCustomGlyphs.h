/*
 * Declares a component that holds a fixed array of bitmaps and offers each one as a property, so a
 * set of pictures can be filled from a form description. The getters go through Slot and the
 * setters through Assign, which both address the array by a private slot number. GlyphFor is the
 * way in for drawing code, which knows only the library's glyph numbers. The bitmaps are created
 * with the component and live as long as it does, so setting a picture changes a bitmap's content
 * and never its address.
 */
#pragma once

#include "platform/gui/TBitmap.h"
#include "platform/gui/TComponent.h"

#include <array>
#include <memory>

// Replacements for the built-in glyphs, for the components that name this set or, with
// UseAsGlobalGlyphs, for all of them. An empty bitmap replaces nothing.
class TvCustomGlyphs : public TNonVisualComponent {
    Q_OBJECT
    Q_PROPERTY(TBitmap* SortUp READ SortUp WRITE SetSortUp)
    Q_PROPERTY(TBitmap* SortDown READ SortDown WRITE SetSortDown)
    Q_PROPERTY(TBitmap* Filter READ Filter WRITE SetFilter)
    Q_PROPERTY(TBitmap* FilterActive READ FilterActive WRITE SetFilterActive)
    Q_PROPERTY(TBitmap* FilterBar READ FilterBar WRITE SetFilterBar)
    Q_PROPERTY(TBitmap* FilterBarClear READ FilterBarClear WRITE SetFilterBarClear)
    Q_PROPERTY(TBitmap* CheckFalse READ CheckFalse WRITE SetCheckFalse)
    Q_PROPERTY(TBitmap* CheckTrue READ CheckTrue WRITE SetCheckTrue)
    Q_PROPERTY(TBitmap* MemoEmpty READ MemoEmpty WRITE SetMemoEmpty)
    Q_PROPERTY(TBitmap* Memo READ Memo WRITE SetMemo)
    Q_PROPERTY(TBitmap* PictureEmpty READ PictureEmpty WRITE SetPictureEmpty)
    Q_PROPERTY(TBitmap* Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(TBitmap* BtnFormat READ BtnFormat WRITE SetBtnFormat)
    Q_PROPERTY(TBitmap* BtnEditWin READ BtnEditWin WRITE SetBtnEditWin)
    Q_PROPERTY(TBitmap* BtnLookupSelect READ BtnLookupSelect WRITE SetBtnLookupSelect)
    Q_PROPERTY(TBitmap* BtnLookupDetail READ BtnLookupDetail WRITE SetBtnLookupDetail)
    Q_PROPERTY(TBitmap* BtnEllipsis READ BtnEllipsis WRITE SetBtnEllipsis)
    // Default false.
    Q_PROPERTY(bool UseAsGlobalGlyphs READ UseAsGlobalGlyphs WRITE SetUseAsGlobalGlyphs)

public:
    // Fills each slot with an empty transparent bitmap, so the getters do not return null even
    // before a picture is set.
    explicit TvCustomGlyphs(TComponent* owner);
    // Stops being the global glyph set when it is one.
    ~TvCustomGlyphs() override;

    // The replacement for glyph number glyphIndex, or null for a glyph without one.
    TBitmap* GlyphFor(int glyphIndex) const;

    // The getters hand out the owned bitmap itself, not a copy. A caller may change it in place
    // but must not delete it.
    TBitmap* SortUp() const { return Slot(cgSortUp); }
    TBitmap* SortDown() const { return Slot(cgSortDown); }
    TBitmap* Filter() const { return Slot(cgFilter); }
    TBitmap* FilterActive() const { return Slot(cgFilterActive); }
    TBitmap* FilterBar() const { return Slot(cgFilterBar); }
    TBitmap* FilterBarClear() const { return Slot(cgFilterBarClear); }
    // Replaces glyph 2, and CheckTrue replaces glyph 3. When UseStyleCheckbox is on in the glyph
    // record, the check box drawn by the style wins over both.
    TBitmap* CheckFalse() const { return Slot(cgCheckFalse); }
    TBitmap* CheckTrue() const { return Slot(cgCheckTrue); }
    // Used for each of the glyphs 4 to 6, while Memo serves 7 to 9.
    TBitmap* MemoEmpty() const { return Slot(cgMemoEmpty); }
    TBitmap* Memo() const { return Slot(cgMemo); }
    // Used for each of the glyphs 10 to 12, while Picture serves 13 to 15.
    TBitmap* PictureEmpty() const { return Slot(cgPictureEmpty); }
    TBitmap* Picture() const { return Slot(cgPicture); }
    TBitmap* BtnFormat() const { return Slot(cgBtnFormat); }
    TBitmap* BtnEditWin() const { return Slot(cgBtnEditWin); }
    TBitmap* BtnLookupSelect() const { return Slot(cgBtnLookupSelect); }
    TBitmap* BtnLookupDetail() const { return Slot(cgBtnLookupDetail); }
    // Answers glyph 101, which lies beyond the built-in table, so without a replacement the lookup
    // finds no bitmap for it.
    TBitmap* BtnEllipsis() const { return Slot(cgBtnEllipsis); }

    // Each setter copies the picture (none empties it) and keeps the bitmap transparent.
    void SetSortUp(const TBitmap* value) { Assign(cgSortUp, value); }
    void SetSortDown(const TBitmap* value) { Assign(cgSortDown, value); }
    void SetFilter(const TBitmap* value) { Assign(cgFilter, value); }
    void SetFilterActive(const TBitmap* value) { Assign(cgFilterActive, value); }
    void SetFilterBar(const TBitmap* value) { Assign(cgFilterBar, value); }
    void SetFilterBarClear(const TBitmap* value) { Assign(cgFilterBarClear, value); }
    void SetCheckFalse(const TBitmap* value) { Assign(cgCheckFalse, value); }
    void SetCheckTrue(const TBitmap* value) { Assign(cgCheckTrue, value); }
    void SetMemoEmpty(const TBitmap* value) { Assign(cgMemoEmpty, value); }
    void SetMemo(const TBitmap* value) { Assign(cgMemo, value); }
    void SetPictureEmpty(const TBitmap* value) { Assign(cgPictureEmpty, value); }
    void SetPicture(const TBitmap* value) { Assign(cgPicture, value); }
    void SetBtnFormat(const TBitmap* value) { Assign(cgBtnFormat, value); }
    void SetBtnEditWin(const TBitmap* value) { Assign(cgBtnEditWin, value); }
    void SetBtnLookupSelect(const TBitmap* value) { Assign(cgBtnLookupSelect, value); }
    void SetBtnLookupDetail(const TBitmap* value) { Assign(cgBtnLookupDetail, value); }
    void SetBtnEllipsis(const TBitmap* value) { Assign(cgBtnEllipsis, value); }

    // Tells what the property was last set to, not whether this set is the global one now: another
    // set may have replaced it since.
    bool UseAsGlobalGlyphs() const { return FUseAsGlobalGlyphs; }
    // Turning it on makes this set VemoCompConfig().Global_CustomGlyphs; turning it off leaves
    // that reference alone.
    void SetUseAsGlobalGlyphs(bool value);

private:
    // Positions in FSlots, which differ from the glyph numbers: cgFilter is slot 2 but glyph 24,
    // while glyph 2 is cgCheckFalse. GlyphFor translates between the two, so a new slot also needs
    // a case there.
    enum TCustomGlyphSlot {
        cgSortUp,
        cgSortDown,
        cgFilter,
        cgFilterActive,
        cgFilterBar,
        cgFilterBarClear,
        cgCheckFalse,
        cgCheckTrue,
        cgMemoEmpty,
        cgMemo,
        cgPictureEmpty,
        cgPicture,
        cgBtnFormat,
        cgBtnEditWin,
        cgBtnLookupSelect,
        cgBtnLookupDetail,
        cgBtnEllipsis,
        // Must stay last, because its value, 17, is the size of FSlots.
        CustomSlotCount
    };

    // Const for the component only; the bitmap behind the pointer stays changeable.
    TBitmap* Slot(TCustomGlyphSlot slot) const { return FSlots[slot].get(); }
    void Assign(TCustomGlyphSlot slot, const TBitmap* value);

    std::array<std::unique_ptr<TBitmap>, CustomSlotCount> FSlots;
    bool FUseAsGlobalGlyphs = false;
};
