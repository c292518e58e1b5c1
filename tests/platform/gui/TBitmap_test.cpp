/*
 * Checks how bitmaps and pictures hold pixels and how they read and write them as property data
 * and as files. Nearly all tests start from one small image with known colours, so a round trip
 * can be compared pixel by pixel. Bitmap data is a four-byte little-endian size followed by an
 * image file; picture data puts a length byte and the graphic's class name before the graphic's
 * own data. The picture tests also cover replacing the held graphic and how often OnChange is
 * called.
 */
#include "platform/gui/TBitmap.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TImageGraphic.h"
#include "platform/gui/TPicture.h"

#include "platform/core/Exception.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Saving to a device gives Qt no file extension to go by, so the format is named explicitly.
// QBuffer writes straight into bytes.
QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// The size counts only the bytes after it: "not a picture" has 13 characters, so it gets the
// prefix 0D 00 00 00.
QByteArray SizePrefixed(const QByteArray& bytes) {
    QByteArray data(4, '\0');
    qToLittleEndian<quint32>(quint32(bytes.size()), data.data());
    return data + bytes;
}

// A 3 × 2 image: red, lime, blue over white, black, navy.
QImage Sample(QImage::Format format = QImage::Format_RGB32) {
    // Pixels are set row by row: index 5 goes to x = 5 % 3 = 2, y = 5 / 3 = 1, which is navy. The
    // bottom-left pixel (0, 1) is white, which the transparency tests rely on. qRgb() sets full
    // alpha, so an ARGB32 sample is opaque too.
    QImage image(3, 2, format);
    const QRgb colours[] = {qRgb(255, 0, 0),     qRgb(0, 255, 0), qRgb(0, 0, 255),
                            qRgb(255, 255, 255), qRgb(0, 0, 0),   qRgb(0, 0, 128)};
    for (int i = 0; i < 6; ++i)
        image.setPixel(i % 3, i / 3, colours[i]);
    return image;
}

TEST(TBitmap, NewPixelsAreWhiteAndSettingTheSizeKeepsTheOldOnes) {
    TBitmap bitmap;
    EXPECT_TRUE(bitmap.Empty());
    bitmap.SetWidth(4);
    // A width without a height still has no pixels; the bitmap is empty until both are set.
    EXPECT_TRUE(bitmap.Empty());
    bitmap.SetHeight(3);
    ASSERT_FALSE(bitmap.Empty());
    // The last pixel of the 4 x 3 bitmap, so the white reaches its far corner.
    EXPECT_EQ(bitmap.Canvas()->Pixels(3, 2), clWhite);
    bitmap.Canvas()->SetPixels(1, 1, clRed);
    bitmap.SetSize(6, 5);
    EXPECT_EQ(bitmap.Canvas()->Pixels(1, 1), clRed);
    EXPECT_EQ(bitmap.Canvas()->Pixels(5, 4), clWhite);
    bitmap.SetSize(1, 1);
    EXPECT_EQ(bitmap.Image().size(), QSize(1, 1));
}

TEST(TBitmap, TransparentColourIsTheBottomLeftPixelUntilFixed) {
    TBitmap bitmap;
    EXPECT_EQ(bitmap.TransparentColor(), clNone);
    bitmap.SetImage(Sample());
    EXPECT_EQ(bitmap.TransparentMode(), tmAuto);
    EXPECT_EQ(bitmap.TransparentColor(), clWhite);
    // Switching to tmFixed keeps the colour found at that moment, so painting the bottom-left
    // pixel red no longer changes it. Setting clDefault goes back to tmAuto, which reads the pixel
    // anew and now finds red.
    bitmap.SetTransparentMode(tmFixed);
    bitmap.Canvas()->SetPixels(0, 1, clRed);
    EXPECT_EQ(bitmap.TransparentColor(), clWhite);
    bitmap.SetTransparentColor(clDefault);
    EXPECT_EQ(bitmap.TransparentMode(), tmAuto);
    EXPECT_EQ(bitmap.TransparentColor(), clRed);
}

TEST(TBitmap, ImageWithAlphaMakesIt32Bit) {
    TBitmap bitmap;
    bitmap.SetImage(Sample(QImage::Format_ARGB32));
    EXPECT_EQ(bitmap.PixelFormat(), pf32bit);
    // Going to 24 bits drops the alpha channel but must leave the colours alone, as the navy pixel
    // shows.
    bitmap.SetPixelFormat(pf24bit);
    EXPECT_FALSE(bitmap.Image().hasAlphaChannel());
    EXPECT_EQ(bitmap.Canvas()->Pixels(2, 1), clNavy);
}

TEST(TBitmap, AssignCopiesPixelsAndTransparency) {
    TBitmap source;
    source.SetImage(Sample());
    source.SetTransparent(true);
    source.SetTransparentColor(clLime);
    TBitmap copy;
    copy.Assign(source);
    // Painting the source after the copy shows that the two do not share pixels: the copy's corner
    // stays red.
    source.Canvas()->SetPixels(0, 0, clBlack);
    EXPECT_EQ(copy.Canvas()->Pixels(0, 0), clRed);
    EXPECT_TRUE(copy.Transparent());
    EXPECT_EQ(copy.TransparentColor(), clLime);
    EXPECT_EQ(copy.Width(), 3);
}

TEST(TBitmap, DataIsASizePrefixedBmpFile) {
    TBitmap bitmap;
    bitmap.SetImage(Sample());
    const QByteArray data = bitmap.SaveToData();
    ASSERT_GT(data.size(), 4);
    // The size leaves out its own four bytes.
    EXPECT_EQ(qFromLittleEndian<quint32>(data.constData()), quint32(data.size() - 4));
    EXPECT_EQ(data.mid(4, 2), "BM");

    TBitmap read;
    // setProperty() returns true only for a declared property that takes the value; for an unknown
    // name it would add a dynamic property and return false. So this also checks that "Data" is
    // declared.
    EXPECT_TRUE(read.setProperty("Data", data));
    EXPECT_EQ(read.Image(), Sample());
}

TEST(TBitmap, DataAlsoTakesBareImageFiles) {
    for (const char* format : {"BMP", "PNG"}) {
        TBitmap bitmap;
        // No size comes first here: the data starts directly with the image file's own signature.
        bitmap.LoadFromData(Encoded(Sample(), format));
        EXPECT_EQ(bitmap.Image(), Sample()) << format;
    }
}

TEST(TBitmap, EmptyBitmapDataIsAZeroSize) {
    TBitmap empty;
    EXPECT_EQ(empty.SaveToData(), QByteArray(4, '\0'));
    TBitmap bitmap;
    // The bitmap has pixels before the load, so Empty() afterwards shows that a zero size clears
    // them and does not just leave a new bitmap alone.
    bitmap.SetImage(Sample());
    bitmap.LoadFromData(QByteArray(4, '\0'));
    EXPECT_TRUE(bitmap.Empty());
}

TEST(TBitmap, UnreadableDataThrows) {
    TBitmap bitmap;
    // The size prefix is correct, so it is the content that makes this throw.
    EXPECT_THROW(bitmap.LoadFromData(SizePrefixed("not a picture")), Exception);
}

TEST(TBitmap, FilesRoundTripInTheFormatOfTheirExtension) {
    QTemporaryDir dir;
    for (const char* name : {"b.bmp", "b.png"}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        TBitmap bitmap;
        bitmap.SetImage(Sample());
        bitmap.SaveToFile(path);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The third character of the name tells the two apart: 'b' in "b.bmp", 'p' in "b.png". The
        // first two bytes on disk then show the format really written, "BM" or 0x89 'P'.
        EXPECT_EQ(file.read(2), QByteArray(name[2] == 'b' ? "BM" : "\x89P")) << name;
        TBitmap read;
        read.LoadFromFile(path);
        EXPECT_EQ(read.Image(), Sample()) << name;
    }
    TBitmap bitmap;
    EXPECT_THROW(bitmap.LoadFromFile(dir.filePath(QStringLiteral("missing.bmp"))), Exception);
}

TEST(TPicture, DataNamesTheGraphicClassFirst) {
    TBitmap bitmap;
    bitmap.SetImage(Sample());
    TPicture picture;
    picture.SetGraphic(&bitmap);
    const QByteArray data = picture.Data();
    EXPECT_TRUE(data.startsWith("\x07TBitmap"));
    // One length byte and the seven letters of TBitmap make eight, and from there on the data is
    // exactly what the bitmap writes by itself.
    EXPECT_EQ(data.mid(8), bitmap.SaveToData());

    TPicture read;
    EXPECT_TRUE(read.setProperty("Data", data));
    ASSERT_NE(qobject_cast<TBitmap*>(read.Graphic()), nullptr);
    EXPECT_EQ(read.Bitmap()->Image(), Sample());
    EXPECT_EQ(read.Width(), 3);
    EXPECT_EQ(read.Height(), 2);
}

TEST(TPicture, CompressedFormatsAreKeptAsTheyWere) {
    const QByteArray png = Encoded(Sample(), "PNG");
    const QByteArray jpeg = Encoded(Sample(), "JPEG");
    // PNG data follows the class name directly, while JPEG data has a size before it. Comparing
    // whole byte arrays demands the same compressed bytes back; encoding a JPEG again could change
    // them.
    const struct {
        QByteArray data;
        QByteArray written;
    } cases[] = {
        {"\x09TPngImage" + png, "\x09TPngImage" + png},
        {"\x0ATJPEGImage" + SizePrefixed(jpeg), "\x0ATJPEGImage" + SizePrefixed(jpeg)},
        // A bare JPEG is read too, and written back in the usual form.
        {"\x0ATJPEGImage" + jpeg, "\x0ATJPEGImage" + SizePrefixed(jpeg)},
    };
    for (const auto& c : cases) {
        TPicture picture;
        picture.SetData(c.data);
        ASSERT_NE(qobject_cast<TImageGraphic*>(picture.Graphic()), nullptr);
        EXPECT_EQ(picture.Width(), 3);
        EXPECT_EQ(picture.Data(), c.written);
    }
}

TEST(TPicture, BitmapOfAnotherGraphicHoldsItsPixels) {
    TPicture picture;
    picture.SetData("\x09TPngImage" + Encoded(Sample(), "PNG"));
    // Bitmap() changes the picture when it holds another kind of graphic: the PNG is replaced by a
    // bitmap with the same pixels, and Graphic() returns that bitmap from then on.
    TBitmap* bitmap = picture.Bitmap();
    EXPECT_EQ(picture.Graphic(), bitmap);
    EXPECT_EQ(bitmap->Canvas()->Pixels(1, 0), clLime);
}

// Three ways to fail: a class name that is well formed but not accepted, a length byte of 32 with
// only four characters after it, and a known class whose content is not an image.
TEST(TPicture, BadDataThrows) {
    TPicture picture;
    EXPECT_THROW(picture.SetData("\x09TMetafile" + QByteArray(8, 'x')), Exception);
    EXPECT_THROW(picture.SetData("\x20TBit"), Exception);
    EXPECT_THROW(picture.SetData("\x07TBitmap" + SizePrefixed("junk")), Exception);
}

TEST(TPicture, EmptyDataMeansNoGraphic) {
    TPicture picture;
    picture.SetData("\x07TBitmap" + SizePrefixed(Encoded(Sample(), "BMP")));
    int changes = 0;
    // Set only after the first load, so the count covers just the clearing, which must report
    // once.
    picture.OnChange = [&] { ++changes; };
    picture.SetData({});
    EXPECT_EQ(picture.Graphic(), nullptr);
    EXPECT_TRUE(picture.Empty());
    EXPECT_EQ(picture.Data(), QByteArray());
    EXPECT_EQ(changes, 1);
}

TEST(TPicture, ChangesOfTheHeldGraphicAreReported) {
    TPicture picture;
    int changes = 0;
    picture.OnChange = [&] { ++changes; };
    // The picture is empty, so Bitmap() has to supply a bitmap before it can be resized. The two
    // calls together must give exactly two reports.
    picture.Bitmap()->SetSize(2, 2);
    EXPECT_EQ(changes, 2);
}

TEST(TPicture, LoadFromFileChoosesTheGraphicByContent) {
    QTemporaryDir dir;
    const QString bmp = dir.filePath(QStringLiteral("p.bmp"));
    const QString png = dir.filePath(QStringLiteral("p.png"));
    Sample().save(bmp, "BMP");
    Sample().save(png, "PNG");
    TPicture picture;
    picture.LoadFromFile(bmp);
    EXPECT_NE(qobject_cast<TBitmap*>(picture.Graphic()), nullptr);
    // Loads into the same picture, so the bitmap from the first file must give way to a graphic of
    // another class.
    picture.LoadFromFile(png);
    EXPECT_NE(qobject_cast<TImageGraphic*>(picture.Graphic()), nullptr);
    EXPECT_EQ(picture.Width(), 3);
}

}  // namespace
