#pragma once

#include "platform/gui/TColor.h"

#include <QObject>
#include <QString>
#include <array>

// Named colour schemes for grids that offer a choice of looks, and the looks of their glyphs.
namespace LookStyles {
Q_NAMESPACE

enum TGridLookStyles {
    grs_Default,
    grsBlueOffice,
    grsBlueNavy,
    grsBlueVista,
    grsSilverLight,
    grsSilverDark,
    grsSilverMonochrome,
    grsBlackOffice,
    grsOlive,
    grsYellow,
    grsOrange,
    grsGreen,
    grsBrown,
    grsKhaki
};
Q_ENUM_NS(TGridLookStyles)

enum TGlyphLookStyles { glsStandard, glsFlatBlack, glsFlatGray };
Q_ENUM_NS(TGlyphLookStyles)

}  // namespace LookStyles

// Its types and values at global scope, named one by one rather than opening the namespace.
using LookStyles::TGridLookStyles;
using enum LookStyles::TGridLookStyles;
using LookStyles::TGlyphLookStyles;
using enum LookStyles::TGlyphLookStyles;

constexpr int GridLookStyleCount = grsKhaki + 1;

struct TGridLookStyleDef {
    QString StyleName;
    TColor GradientStartColor;
    TColor GradientEndColor;
    TColor TitleFontColor;
    TColor TextFontColor;
    TColor TextBkColor;
    TColor TextBkColorActiveRow;
    TColor TextBkColorOddRow;  // clNone: odd rows get no colour of their own
};

using TGridLookStyleTable = std::array<TGridLookStyleDef, GridLookStyleCount>;

// The global table, indexed by TGridLookStyles; filled on first use.
TGridLookStyleTable& GridLookStyles();
