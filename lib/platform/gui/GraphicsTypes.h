#pragma once

#include <QObject>

// The enumerations and sets of fonts, brushes, pens, canvases and bitmaps, with the names form
// descriptions use.
namespace Graphics {
Q_NAMESPACE

enum TFontStyle { fsBold = 0x1, fsItalic = 0x2, fsUnderline = 0x4, fsStrikeOut = 0x8 };
Q_DECLARE_FLAGS(TFontStyles, TFontStyle)
Q_FLAG_NS(TFontStyles)

enum TFontPitch { fpDefault, fpVariable, fpFixed };
Q_ENUM_NS(TFontPitch)

enum TFontQuality {
    fqDefault,
    fqDraft,
    fqProof,
    fqNonAntialiased,
    fqAntialiased,
    fqClearType,
    fqClearTypeNatural
};
Q_ENUM_NS(TFontQuality)

// Kept for form descriptions; text is Unicode, so the character set does not change the output.
enum TFontCharset {
    ANSI_CHARSET = 0,
    DEFAULT_CHARSET = 1,
    SYMBOL_CHARSET = 2,
    MAC_CHARSET = 77,
    SHIFTJIS_CHARSET = 128,
    HANGEUL_CHARSET = 129,
    JOHAB_CHARSET = 130,
    GB2312_CHARSET = 134,
    CHINESEBIG5_CHARSET = 136,
    GREEK_CHARSET = 161,
    TURKISH_CHARSET = 162,
    VIETNAMESE_CHARSET = 163,
    HEBREW_CHARSET = 177,
    ARABIC_CHARSET = 178,
    BALTIC_CHARSET = 186,
    RUSSIAN_CHARSET = 204,
    THAI_CHARSET = 222,
    EASTEUROPE_CHARSET = 238,
    OEM_CHARSET = 255,
};
Q_ENUM_NS(TFontCharset)

enum TBrushStyle {
    bsSolid,
    bsClear,
    bsHorizontal,
    bsVertical,
    bsFDiagonal,
    bsBDiagonal,
    bsCross,
    bsDiagCross
};
Q_ENUM_NS(TBrushStyle)

enum TPenStyle {
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame,
    psUserStyle,
    psAlternate
};
Q_ENUM_NS(TPenStyle)

// How the pen and brush combine with what is already drawn.
enum TPenMode {
    pmBlack,
    pmWhite,
    pmNop,
    pmNot,
    pmCopy,
    pmNotCopy,
    pmMergePenNot,
    pmMaskPenNot,
    pmMergeNotPen,
    pmMaskNotPen,
    pmMerge,
    pmNotMerge,
    pmMask,
    pmNotMask,
    pmXor,
    pmNotXor
};
Q_ENUM_NS(TPenMode)

// Text output flags; tfLeft and tfTop are the defaults.
enum TTextFormat {
    tfLeft = 0x0,
    tfTop = 0x0,
    tfCenter = 0x1,
    tfRight = 0x2,
    tfVerticalCenter = 0x4,
    tfBottom = 0x8,
    tfWordBreak = 0x10,
    tfSingleLine = 0x20,
    tfExpandTabs = 0x40,
    tfNoClip = 0x100,
    tfCalcRect = 0x400,
    tfNoPrefix = 0x800,
    tfEndEllipsis = 0x8000,
    tfRtlReading = 0x20000,
};
Q_DECLARE_FLAGS(TTextFormats, TTextFormat)
Q_FLAG_NS(TTextFormats)

enum TCanvasOrientation { coLeftToRight, coRightToLeft };
Q_ENUM_NS(TCanvasOrientation)

enum TGradientDirection { gdHorizontal, gdVertical };
Q_ENUM_NS(TGradientDirection)

// tmAuto takes the bitmap's bottom-left pixel as its transparent colour.
enum TTransparentMode { tmAuto, tmFixed };
Q_ENUM_NS(TTransparentMode)

enum TPixelFormat { pf24bit, pf32bit };
Q_ENUM_NS(TPixelFormat)

}  // namespace Graphics

Q_DECLARE_OPERATORS_FOR_FLAGS(Graphics::TFontStyles)
Q_DECLARE_OPERATORS_FOR_FLAGS(Graphics::TTextFormats)

// Its types and values at global scope, named one by one rather than opening the namespace.
using Graphics::TFontStyle;
using enum Graphics::TFontStyle;
using Graphics::TFontStyles;
using Graphics::TFontPitch;
using enum Graphics::TFontPitch;
using Graphics::TFontQuality;
using enum Graphics::TFontQuality;
using Graphics::TFontCharset;
using enum Graphics::TFontCharset;
using Graphics::TBrushStyle;
using enum Graphics::TBrushStyle;
using Graphics::TPenStyle;
using enum Graphics::TPenStyle;
using Graphics::TPenMode;
using enum Graphics::TPenMode;
using Graphics::TTextFormat;
using enum Graphics::TTextFormat;
using Graphics::TTextFormats;
using Graphics::TCanvasOrientation;
using enum Graphics::TCanvasOrientation;
using Graphics::TGradientDirection;
using enum Graphics::TGradientDirection;
using Graphics::TTransparentMode;
using enum Graphics::TTransparentMode;
using Graphics::TPixelFormat;
using enum Graphics::TPixelFormat;
