#include "richedit/RichTextCache.h"

#include <gtest/gtest.h>

namespace {

QString TextOf(int index, int characters) {
    return QString::number(index).leftJustified(characters, u'x');
}

// Long texts are kept by their bytes, not counted one a piece, so many distinct long texts
// cannot take the memory of a few hundred of them at once.
TEST(TRichTextCache, KeepsDocumentsWithinItsBytesHoweverLongTheTexts) {
    constexpr int budget = 4096;
    TRichTextCache cache(budget, budget);
    const QFont font;
    for (int i = 0; i < 100; ++i) {
        const QString text = TextOf(i, 8192);
        EXPECT_EQ(cache.Document(text, font).toPlainText(), text);
        EXPECT_GT(cache.TextHeight(text, font, 200), 0);
        EXPECT_LE(cache.DocumentKilobytes(), budget);
    }
    // A whole text's bytes count: more than a few hundred bytes for each of these.
    EXPECT_GT(cache.DocumentKilobytes(), budget / 2);
    // The latest text is still kept: asking again gives the same document.
    const QString last = TextOf(99, 8192);
    EXPECT_EQ(&cache.Document(last, font), &cache.Document(last, font));
}

TEST(TRichTextCache, ATextLargerThanTheCacheIsReadAndKeptUntilTheNextOne) {
    TRichTextCache cache(64, 64);
    const QFont font;
    const QString large = TextOf(1, 100'000);
    QTextDocument* first = &cache.Document(large, font);
    EXPECT_EQ(first->characterCount(), 100'001);
    EXPECT_EQ(&cache.Document(large, font), first);
    EXPECT_LE(cache.DocumentKilobytes(), 64);
    const QString other = TextOf(2, 100'000);
    EXPECT_EQ(cache.Document(other, font).toPlainText(), other);
}

TEST(TRichTextCache, PicturesCountTheTextTheirKeyHolds) {
    TRichTextCache cache(64 * 1024, 256);
    const QFont font;
    RichTextRender::Picture picture;
    picture.width = 400;
    picture.height = 10;
    cache.Render(TextOf(0, 8192), font, picture);
    // 16 KB of text against 16 KB of pixels.
    EXPECT_GE(cache.PictureKilobytes(), 32);
    for (int i = 1; i < 20; ++i)
        cache.Render(TextOf(i, 8192), font, picture);
    EXPECT_LE(cache.PictureKilobytes(), 256);
}

}  // namespace
