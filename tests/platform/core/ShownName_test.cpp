#include "platform/core/PathBytes.h"
#include "platform/core/ShownName.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

TEST(ShownName, ControlCharactersAndBytesThatAreNotUtf8AreWrittenAsEscapes) {
    const struct {
        QByteArray name;
        QString shown;
    } cases[] = {
        {"plain/Form \xC3\xA4.dfm", QStringLiteral("plain/Form \u00E4.dfm")},
        {"back\\slash", QStringLiteral("back\\\\slash")},
        {"tab\tcr\rlf\n", QStringLiteral("tab\\tcr\\rlf\\n")},
        {"\x1B]0;title\x07", QStringLiteral("\\x1B]0;title\\x07")},
        {QByteArray("nul\0del\x7F", 8), QStringLiteral("nul\\x00del\\x7F")},
        {"csi\xC2\x9B"
         "2J",
         QStringLiteral("csi\\xC2\\x9B2J")},
        {"line\xE2\x80\xA8sep", QStringLiteral("line\\xE2\\x80\\xA8sep")},
        {"latin\xE9", QStringLiteral("latin\\xE9")},
        {"\xEF\xBB\xBF"
         "bom",
         QStringLiteral("\uFEFFbom")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EscapeName(c.name), c.shown) << c.name.toStdString();
        QByteArray back;
        EXPECT_TRUE(UnescapeName(c.shown, back)) << c.name.toStdString();
        EXPECT_EQ(back, c.name);
    }
}

// A log line's control characters are escaped wherever they stand, also among long runs of
// plain ASCII, which is read 8 units at a time; tab and line feed stay, and so does text.
TEST(ShownName, ControlCharactersOfALogLineAreEscapedWhereverTheyStand) {
    const QString plain = QStringLiteral("Line 12, Object: Form1, Class: TForm1  >> DELETED.");
    EXPECT_EQ(EscapeControls(plain), plain);
    // Tabs and line feeds stay as they are, as the console gets them.
    EXPECT_EQ(EscapeControls(plain + u"\t\n"), plain + u"\t\n");
    EXPECT_EQ(EscapeControls(QStringLiteral("a\tb\nc \u00E9\u20AC ~")),
              QStringLiteral("a\tb\nc \u00E9\u20AC ~"));
    for (const qsizetype at : {0, 7, 8, 15, 16, 50}) {
        for (const char16_t control : {u'\x1B', u'\x7F', u'\x9B', u'\u2028'}) {
            QString line = plain;
            line.insert(at, QChar(control));
            const QString shown = EscapeControls(line);
            EXPECT_EQ(shown.size(), line.size() - 1 +
                                        (control < 0x80    ? 4
                                         : control < 0x800 ? 8
                                                           : 12))
                << at << " " << int(control);
            EXPECT_FALSE(shown.contains(QChar(control))) << at << " " << int(control);
            EXPECT_EQ(EscapeControls(line + u'\n'), shown + u'\n') << at << " " << int(control);
        }
    }
}

// Whatever the bytes, the shown name holds no character that could act on a terminal or break
// a line, and gives the bytes back; a path's text gives its bytes back too.
TEST(ShownName, EveryNameIsShownSafelyAndReadsBack) {
    QRandomGenerator random(21);
    for (int n = 0; n < 2000; ++n) {
        QByteArray name(random.bounded(1, 24), Qt::Uninitialized);
        for (char& c : name)
            c = char(random.bounded(256));
        EXPECT_EQ(PathBytes(PathText(name)), name);
        const QString shown = EscapeName(name);
        for (const QChar c : shown)
            ASSERT_TRUE(c.unicode() >= 0x20 && c.unicode() != 0x7F &&
                        (c.unicode() < 0x80 || c.unicode() > 0x9F) && c.unicode() != 0x2028 &&
                        c.unicode() != 0x2029)
                << shown.toStdString();
        QByteArray back;
        ASSERT_TRUE(UnescapeName(shown, back));
        EXPECT_EQ(back, name);
    }
}

}  // namespace
