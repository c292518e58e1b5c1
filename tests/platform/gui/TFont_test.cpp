/*
 * Sets values on TFont, TBrush and TPen, through setters or by property name, and checks the
 * QFont, QBrush and QPen they produce. A font's size in points and its height in pixels describe
 * the same measure, and the sign of the height tells character height from cell height.
 */
#include "platform/gui/TBrush.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TPen.h"

#include <QFontMetrics>
#include <QVariant>
#include <gtest/gtest.h>

namespace {

TEST(TFont, SizeAndHeightConvertAt96Dpi) {
    // A point is 96/72 pixels here: size 8 gives 10.67, rounded to a height of -11, and 11 pixels
    // give 8.25 points, rounded back to 8.
    const struct {
        int size;
        int height;
    } cases[] = {{8, -11}, {9, -12}, {10, -13}, {12, -16}, {0, 0}};
    for (const auto& c : cases) {
        TFont font;
        font.SetSize(c.size);
        EXPECT_EQ(font.Height(), c.height) << c.size;
        font.SetHeight(c.height);
        EXPECT_EQ(font.Size(), c.size) << c.height;
    }
}

TEST(TFont, NegativeHeightIsTheCharacterHeightInPixels) {
    TFont font;
    font.SetName(QStringLiteral("DejaVu Sans"));
    font.SetHeight(-11);
    EXPECT_EQ(font.ToQFont().pixelSize(), 11);
    // QFont accepts no pixel size of 0, so a zero height still has to yield a usable size.
    font.SetHeight(0);
    EXPECT_EQ(font.ToQFont().pixelSize(), 11);
}

TEST(TFont, PositiveHeightIsTheCellHeight) {
    TFont font;
    font.SetName(QStringLiteral("DejaVu Sans"));
    for (int height : {13, 16, 24, 40}) {
        font.SetHeight(height);
        // Pixel sizes are whole numbers and cannot hit every cell height exactly, hence the
        // tolerance of one pixel.
        EXPECT_NEAR(QFontMetrics(font.ToQFont()).height(), height, 1) << height;
        EXPECT_LT(font.ToQFont().pixelSize(), height);
    }
}

TEST(TFont, StyleAndPitchReachTheQtFont) {
    TFont font;
    font.SetStyle(fsBold | fsItalic | fsUnderline | fsStrikeOut);
    font.SetPitch(fpFixed);
    const QFont& qfont = font.ToQFont();
    EXPECT_TRUE(qfont.bold());
    EXPECT_TRUE(qfont.italic());
    EXPECT_TRUE(qfont.underline());
    EXPECT_TRUE(qfont.strikeOut());
    EXPECT_TRUE(qfont.fixedPitch());
    font.SetStyle({});
    // The font is fetched again, so the check does not rely on the earlier reference following the
    // change.
    EXPECT_FALSE(font.ToQFont().bold());
}

// A form-description reader sets these through the property system by name.
TEST(TFont, PropertiesTakeTheNamesFormDescriptionsUse) {
    TFont font;
    // setProperty returns true only for a declared property that accepts the value; an undeclared
    // name would give false.
    EXPECT_TRUE(font.setProperty("Name", QStringLiteral("DejaVu Sans")));
    EXPECT_TRUE(font.setProperty("Height", -13));
    EXPECT_TRUE(font.setProperty("Style", QStringLiteral("fsBold|fsUnderline")));
    EXPECT_TRUE(font.setProperty("Color", int(clNavy)));
    EXPECT_TRUE(font.setProperty("Charset", QStringLiteral("RUSSIAN_CHARSET")));
    EXPECT_TRUE(font.setProperty("Pitch", QStringLiteral("fpVariable")));
    EXPECT_TRUE(font.setProperty("Orientation", 900));
    EXPECT_EQ(font.Name(), u"DejaVu Sans");
    EXPECT_EQ(font.Height(), -13);
    EXPECT_EQ(font.Style(), fsBold | fsUnderline);
    EXPECT_EQ(font.Color(), clNavy);
    EXPECT_EQ(font.Charset(), RUSSIAN_CHARSET);
    EXPECT_EQ(font.Pitch(), fpVariable);
    EXPECT_EQ(font.Orientation(), 900);
    // The charset can be given as a number as well as by name.
    EXPECT_TRUE(font.setProperty("Charset", 0));
    EXPECT_EQ(font.Charset(), ANSI_CHARSET);
    EXPECT_FALSE(font.setProperty("Style", QStringLiteral("fsHeavy")));
}

TEST(TFont, DefaultsAreEightPointWindowTextWithTheDefaultCharset) {
    TFont font;
    EXPECT_EQ(font.Height(), -11);
    EXPECT_EQ(font.Size(), 8);
    EXPECT_EQ(font.Color(), clWindowText);
    EXPECT_EQ(font.Charset(), DEFAULT_CHARSET);
    // The default family depends on the system, so no particular name is expected.
    EXPECT_FALSE(font.Name().isEmpty());
}

TEST(TFont, OnChangeRunsOncePerRealChange) {
    TFont font;
    int changes = 0;
    font.OnChange = [&] { ++changes; };
    font.SetColor(clRed);
    font.SetColor(clRed);
    EXPECT_EQ(changes, 1);
    TFont source;
    source.SetName(QStringLiteral("DejaVu Serif"));
    source.SetStyle(fsItalic);
    source.SetHeight(-20);
    source.SetOrientation(450);
    // Four properties differ, yet Assign reports them as one change, taking the count from 1 to 2.
    font.Assign(source);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(font.Name(), u"DejaVu Serif");
    EXPECT_EQ(font.Style(), fsItalic);
    EXPECT_EQ(font.Height(), -20);
    EXPECT_EQ(font.Orientation(), 450);
    EXPECT_EQ(font.ToQFont().pixelSize(), 20);
}

TEST(TBrush, AColourMakesAClearBrushSolid) {
    TBrush brush;
    brush.SetStyle(bsClear);
    EXPECT_EQ(brush.ToQBrush().style(), Qt::NoBrush);
    // Setting a colour has a side effect on the style, so code that wants a clear brush must set
    // bsClear after the colour.
    brush.SetColor(clRed);
    EXPECT_EQ(brush.Style(), bsSolid);
    EXPECT_EQ(brush.ToQBrush().color(), QColor(Qt::red));
    EXPECT_TRUE(brush.setProperty("Style", QStringLiteral("bsDiagCross")));
    EXPECT_EQ(brush.ToQBrush().style(), Qt::DiagCrossPattern);
}

TEST(TPen, StylesAndWidthReachTheQtPen) {
    TPen pen;
    EXPECT_TRUE(pen.setProperty("Style", QStringLiteral("psDot")));
    EXPECT_TRUE(pen.setProperty("Width", 3));
    EXPECT_TRUE(pen.setProperty("Mode", QStringLiteral("pmXor")));
    EXPECT_EQ(pen.ToQPen().style(), Qt::DotLine);
    EXPECT_EQ(pen.ToQPen().width(), 3);
    EXPECT_EQ(pen.CompositionMode(), QPainter::RasterOp_SourceXorDestination);
    pen.SetStyle(psClear);
    EXPECT_EQ(pen.ToQPen().style(), Qt::NoPen);
    // A negative width becomes 0, which Qt draws as a cosmetic line one pixel wide.
    pen.SetWidth(-4);
    EXPECT_EQ(pen.Width(), 0);
}

}  // namespace
