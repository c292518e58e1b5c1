/*
 * Builds the table of grid colour schemes once and hands out that single instance. A local builder
 * fills every entry with the default scheme, then overwrites the named ones by their enum value,
 * and the accessor keeps the result in a function-local static. The first call to the accessor
 * pays for the building, and later calls return the same table.
 */
#include "foundation/gui/GridLookStyles.h"

namespace {

// A style without a set call below keeps the name "(default)" and the default colours, as
// grs_Default itself does. The table has grsKhaki + 1 = 14 entries, so a style added after
// grsKhaki also needs GridLookStyleCount raised, or its index falls outside the array.
TGridLookStyleTable MakeGridLookStyles() {
    const TGridLookStyleDef standard{QStringLiteral("(default)"),
                                     TColor(0xFFFFFF),
                                     TColor(0xD6D6D6),
                                     clWindowText,
                                     clWindowText,
                                     clWindow,
                                     clInfoBk,
                                     clNone};
    // Every style starts as a copy of the default one.
    TGridLookStyleTable styles;
    styles.fill(standard);
    // The colours come in the order of the fields of TGridLookStyleDef. They all share one type,
    // so swapping two of them still compiles and only shows on screen.
    const auto set = [&styles](TGridLookStyles style, const char* name, TColor gradientStart,
                               TColor gradientEnd, TColor titleFont, TColor textFont, TColor textBk,
                               TColor activeRow, TColor oddRow) {
        styles[style] = {QString::fromLatin1(name),
                         gradientStart,
                         gradientEnd,
                         titleFont,
                         textFont,
                         textBk,
                         activeRow,
                         oddRow};
    };
    set(grsBlueOffice, "Blue Office", TColor(0xFDEDDD), TColor(0xE0C092), clWindowText, TColor(0x333333),
        TColor(0xFFEFE8), TColor(0x4EB3FE), clNone);
    set(grsBlueNavy, "Blue Nave", TColor(0xE5CBA0), TColor(0xBE8D47), clWindowText, TColor(0xAF6900),
        TColor(0xF7F3ED), TColor(0xE4D5BE), TColor(0xF4EEE5));
    set(grsBlueVista, "Blue Vista", TColor(0xC0AF85), TColor(0x866B29), TColor(0xFFFFFF), TColor(0x333333),
        TColor(0xFEF9F6), TColor(0xFCEFD6), clNone);
    set(grsSilverLight, "Silver Light", TColor(0xFAF4F3), TColor(0xB79A9C), clWindowText, TColor(0x333333),
        TColor(0xF8F3F0), TColor(0x8DE1FD), clNone);
    set(grsSilverDark, "Silver Dark", TColor(0xE1DBDC), TColor(0x9F9A97), clWindowText, TColor(0x333333),
        TColor(0xF8F3F0), TColor(0x8DE1FD), clNone);
    set(grsSilverMonochrome, "Silver Monochrome", TColor(0x5C5C5C), TColor(0x444444), TColor(0xFFFFFF),
        TColor(0x333333), TColor(0xF7F7F7), TColor(0x989898), TColor(0xEBEBEB));
    set(grsBlackOffice, "Black Office", TColor(0x9A9A9A), TColor(0x3E403E), TColor(0xFFFFFF),
        TColor(0x333333), TColor(0xF8F3F0), TColor(0x8DE1FD), clNone);
    set(grsOlive, "Olive", TColor(0xEEFFFB), TColor(0x91C3B7), TColor(0x000000), TColor(0x333333),
        TColor(0xC7E6E4), TColor(0x69C9F7), clNone);
    set(grsYellow, "Yellow", TColor(0x4DE7FF), TColor(0x44D1FF), TColor(0x1C2E8D), TColor(0x333333),
        TColor(0xFFFFFF), TColor(0x66CCBB), clNone);
    set(grsOrange, "Orange", TColor(0x94C6FF), TColor(0x1274F0), TColor(0x000000), TColor(0x333333),
        TColor(0xFFFFFF), TColor(0x589EFA), TColor(0xEFF3F7));
    set(grsGreen, "Green", TColor(0xBCFDF3), TColor(0x22B47C), TColor(0x000000), TColor(0x333333),
        TColor(0xB2FAEC), TColor(0x30F8C9), TColor(0x97F9E6));
    set(grsBrown, "Brown", TColor(0x7DD4F4), TColor(0x4087B9), TColor(0x275183), TColor(0x333333),
        TColor(0xBFECFD), TColor(0x77CCEC), TColor(0xAAE6FC));
    set(grsKhaki, "Khaki", TColor(0x6F8897), TColor(0x4D6372), TColor(0xBBD9D9), TColor(0x33444D),
        TColor(0xDAEAEA), TColor(0xA3C1CC), clNone);
    return styles;
}

}  // namespace

// The reference is writable and shared: a colour changed here is seen by everyone who reads the
// table afterwards. VemoCompConfig calls this while it is being initialised, so the builder must
// not call VemoCompConfig back.
TGridLookStyleTable& GridLookStyles() {
    static TGridLookStyleTable styles = MakeGridLookStyles();
    return styles;
}
