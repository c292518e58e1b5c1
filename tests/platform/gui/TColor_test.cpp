/*
 * Checks how TColor values turn into concrete colours, QColors and identifiers, and back. A plain
 * colour keeps red in its low byte and blue in its third, while a value with 0xFF in the top byte
 * is a system colour, which ColorToRGB resolves through the application palette or a fixed table.
 * The KnownPalette fixture changes state shared by the whole process, the palette and the custom
 * style flag, and TearDown puts the old palette back and turns the flag off. The styled functions
 * depend on that flag: without it they hand back their input, with it they read the palette.
 */
#include "platform/gui/StyleColors.h"
#include "platform/gui/TColor.h"

#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

namespace {

// Sets a palette of known colours for one test and restores the old one.
class KnownPalette : public testing::Test {
protected:
    void SetUp() override {
        saved_ = QGuiApplication::palette();
        QPalette palette = saved_;
        // Three different channels per role make a swap of red and blue visible: 0x11, 0x22, 0x33
        // must come back as 0x332211.
        palette.setColor(QPalette::Active, QPalette::Button, QColor(0x11, 0x22, 0x33));
        palette.setColor(QPalette::Active, QPalette::Base, QColor(0x44, 0x55, 0x66));
        palette.setColor(QPalette::Active, QPalette::Text, QColor(0x01, 0x02, 0x03));
        palette.setColor(QPalette::Active, QPalette::HighlightedText, QColor(0xA0, 0xB0, 0xC0));
        // The Disabled group gets colours of its own, so a lookup in the wrong group fails.
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x70, 0x71, 0x72));
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x81, 0x82));
        QGuiApplication::setPalette(palette);
    }
    void TearDown() override {
        QGuiApplication::setPalette(saved_);
        SetCustomStyleActive(false);
    }

private:
    QPalette saved_;
};

TEST(ColorToRGB, LeavesPlainColoursAndSpecialValuesAlone) {
    // clNone and clDefault lie above the 24-bit range and have no RGB value to resolve to.
    for (TColor color : {clBlack, clRed, TColor(0x123456), clNone, clDefault})
        EXPECT_EQ(ColorToRGB(color), color);
}

TEST_F(KnownPalette, SystemColoursComeFromThePalette) {
    EXPECT_EQ(ColorToRGB(clBtnFace), TColor(0x332211));
    EXPECT_EQ(ColorToRGB(clWindow), TColor(0x665544));
    EXPECT_EQ(ColorToRGB(clWindowText), TColor(0x030201));
    // Grey text is the Text role of the Disabled group, not of the Active one.
    EXPECT_EQ(ColorToRGB(clGrayText), TColor(0x727170));
}

TEST(ColorToRGB, SystemColoursWithoutAPaletteRoleUseTheClassicValues) {
    EXPECT_EQ(ColorToRGB(clScrollBar), TColor(0xC8C8C8));
    EXPECT_EQ(ColorToRGB(clActiveCaption), TColor(0xD1B499));
    EXPECT_EQ(ColorToRGB(clAppWorkSpace), TColor(0xABABAB));
}

TEST(ColorToRGB, SystemColourIndexBeyondTheTableIsBlack) {
    EXPECT_EQ(ColorToRGB(TColor(0xFF0000FF)), clBlack);
}

TEST(QColorConversion, KeepsRedInTheLowByte) {
    EXPECT_EQ(ToQColor(TColor(0x123456)), QColor(0x56, 0x34, 0x12));
    // TColor has no room for opacity, so the alpha of 0x80 is dropped.
    EXPECT_EQ(FromQColor(QColor(0x56, 0x34, 0x12, 0x80)), TColor(0x123456));
    EXPECT_EQ(ToQColor(clNone).alpha(), 0);
}

TEST(ColorIdents, EveryNameReadsBackToItsValue) {
    // The values are spelled out as numbers, so a changed constant cannot hide behind its own
    // name.
    const struct {
        const char* name;
        TColor color;
    } cases[] = {
        {"clBlack", 0x000000},
        {"clMaroon", 0x000080},
        {"clGreen", 0x008000},
        {"clOlive", 0x008080},
        {"clNavy", 0x800000},
        {"clPurple", 0x800080},
        {"clTeal", 0x808000},
        {"clGray", 0x808080},
        {"clSilver", 0xC0C0C0},
        {"clRed", 0x0000FF},
        {"clLime", 0x00FF00},
        {"clYellow", 0x00FFFF},
        {"clBlue", 0xFF0000},
        {"clFuchsia", 0xFF00FF},
        {"clAqua", 0xFFFF00},
        {"clWhite", 0xFFFFFF},
        {"clMoneyGreen", 0xC0DCC0},
        {"clSkyBlue", 0xF0CAA6},
        {"clCream", 0xF0FBFF},
        {"clMedGray", 0xA4A0A0},
        {"clNone", 0x1FFFFFFF},
        {"clDefault", 0x20000000},
        {"clScrollBar", TColor(0xFF000000)},
        {"clBtnFace", TColor(0xFF00000F)},
        {"clWindowText", TColor(0xFF000008)},
        {"clInfoBk", TColor(0xFF000018)},
        {"clHotLight", TColor(0xFF00001A)},
        {"clMenuBar", TColor(0xFF00001E)},
        {"cl3DDkShadow", TColor(0xFF000015)},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        TColor color = 0;
        ASSERT_TRUE(IdentToColor(name, color)) << c.name;
        EXPECT_EQ(color, c.color) << c.name;
        QString back;
        ASSERT_TRUE(ColorToIdent(c.color, back)) << c.name;
        EXPECT_EQ(back, name);
    }
}

TEST(ColorIdents, NamesAreCaseInsensitiveAndUnknownOnesLeaveTheValue) {
    TColor color = 7;
    EXPECT_TRUE(IdentToColor(u"CLNAVY", color));
    EXPECT_EQ(color, clNavy);
    // 7 marks an untouched value. "clNavyBlue" begins with a known name, so matching by prefix
    // would be caught.
    color = 7;
    EXPECT_FALSE(IdentToColor(u"clNavyBlue", color));
    EXPECT_FALSE(IdentToColor(u"", color));
    EXPECT_EQ(color, 7);
    QString name = QStringLiteral("kept");
    EXPECT_FALSE(ColorToIdent(0x123456, name));
    EXPECT_EQ(name, u"kept");
}

TEST_F(KnownPalette, StyledColoursPassTheirInputThroughWithoutACustomStyle) {
    ASSERT_FALSE(IsCustomStyleActive());
    const TColor input = 0x123456;
    // The symbolic clBtnFace itself comes back, not the palette colour behind it.
    EXPECT_EQ(StyledSysColor(clBtnFace), clBtnFace);
    EXPECT_EQ(LabelTextColor(input), input);
    EXPECT_EQ(ButtonTextColor(input, true), input);
    EXPECT_EQ(ListItemTextColor(input, true), input);
    EXPECT_EQ(GridItemTextColor(input, true, true, true), input);
    EXPECT_EQ(ListBoxColor(input), input);
}

TEST_F(KnownPalette, StyledColoursFollowThePaletteWithACustomStyle) {
    SetCustomStyleActive(true);
    const TColor input = 0x123456;
    EXPECT_EQ(StyledSysColor(clBtnFace), TColor(0x332211));
    EXPECT_EQ(ListBoxColor(input), TColor(0x665544));
    EXPECT_EQ(ListItemTextColor(input, false), TColor(0x030201));
    // A selected item takes HighlightedText; the unselected one above takes Text.
    EXPECT_EQ(ListItemTextColor(input, true), TColor(0xC0B0A0));
    EXPECT_EQ(ButtonTextColor(input, true), TColor(0x828180));
    // With the first flag false the plain Text colour results, although the other two are true.
    EXPECT_EQ(GridItemTextColor(input, false, true, true), TColor(0x030201));
}

}  // namespace
