// What the editor shows and does on screen: measured and drawn text, links, keys and files.
#include "ShowAndFocus.h"
#include "CaseName.h"
#include "vRichEditFixture.h"

#include "display/vHTMLLabelOpener.h"
#include "platform/gui/StdMenus.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TCanvas.h"
#include "platform/gui/TForm.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

namespace {

using DialogSeam::Answer;
using DialogSeam::Kind;

// Expected heights are built from the editor's own default font, so the tests hold whatever font
// the machine supplies.
int LineHeight(const TvRichEdit& edit) {
    return QFontMetrics(edit.Document()->defaultFont()).height();
}

TEST_F(RichEditTest, AnEmptyEditorLeavesTheRectangleAsItIs) {
    TRect r{5, 5, 105, 25};
    edit.CalculateTextHeight(r);
    EXPECT_EQ(r, (TRect{5, 5, 105, 25}));
    // A document with no text in it counts as empty too. The rectangle still has its starting
    // values here, so a change by either call would show.
    edit.CalculateRtfHeight(QStringLiteral("{\\rtf1 }"), r);
    EXPECT_EQ(r, (TRect{5, 5, 105, 25}));
}

TEST_F(RichEditTest, MeasuredHeightIsTheTextsPlusFour) {
    const int line = LineHeight(edit);
    struct Case {
        QString text;
        int width;
        int lines;
    };
    const Case cases[] = {
        {QStringLiteral("x"), 200, 1},
        {QStringLiteral("x\ny\nz"), 200, 3},
        {QStringLiteral("word word word word"), 2000, 1},
        // Too narrow for two words: one word a line.
        {QStringLiteral("word word word word"), 45, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString() + " in " + std::to_string(c.width));
        SetText(c.text);
        // The rectangle starts one pixel high, so a correct bottom can only come from the
        // measurement, and a top of 20 shows that the height is added to the top and not to zero.
        TRect r{10, 20, 10 + c.width, 21};
        edit.CalculateTextHeight(r);
        EXPECT_EQ(r.Left, 10);
        EXPECT_EQ(r.Right, 10 + c.width);
        // The four extra pixels come off first. Each line may then differ by one pixel, because
        // layout and font metrics can round differently: three lines may be off by three.
        EXPECT_NEAR(r.Bottom - r.Top - 4, c.lines * line, c.lines);
        // Measuring the editor's own RTF from a fresh rectangle must agree exactly with measuring
        // its loaded text, with no tolerance.
        TRect cached{10, 20, 10 + c.width, 21};
        edit.CalculateRtfHeight(edit.RtfText(), cached);
        EXPECT_EQ(cached, r);
    }
}

// Pure yellow for the background and pure red for the ink, on a white canvas, let single pixels
// tell apart what was filled, what was drawn and what was left untouched.
class RichEditDrawing : public RichEditTest {
protected:
    void SetUp() override {
        RichEditTest::SetUp();
        edit.SetColor(clYellow);
        edit.Font()->SetColor(clRed);
    }
    // The canvas is white; the text is drawn into r.
    QImage Draw(const TRect& r, int offsetX, int offsetY, bool showEllipsis) {
        TBitmap bitmap;
        // Ten spare pixels to the right and below leave room to probe outside the rectangle: one
        // ending at 210, 40 gets a bitmap of 220 by 50.
        bitmap.SetSize(r.Right + 10, r.Bottom + 10);
        edit.DrawToCanvas(r, offsetX, offsetY, *bitmap.Canvas(), showEllipsis);
        return bitmap.Image();
    }
    static bool IsRed(const QImage& image, int x, int y) { return image.pixelColor(x, y) == QColor(Qt::red); }
    // All nine pixels of each square, and the yellow gaps between them.
    static bool ShowsEllipsis(const QImage& image, const TRect& r) {
        // The squares are three pixels wide and start 20, 15 and 10 pixels before the right edge.
        // For a right edge of 210 and a bottom of 40 they cover columns 190 to 192, 195 to 197 and
        // 200 to 202, in rows 32 to 34.
        for (int left : {r.Right - 20, r.Right - 15, r.Right - 10})
            for (int dx = 0; dx < 3; ++dx)
                for (int dy = 0; dy < 3; ++dy)
                    if (!IsRed(image, left + dx, r.Bottom - 8 + dy))
                        return false;
        // This samples column 194, row 33 in the same example, between the first two squares.
        // Without it a solid red bar would pass.
        return image.pixelColor(r.Right - 16, r.Bottom - 7) == QColor(Qt::yellow);
    }
    // Searches the area of the squares and one pixel around it. This is stricter than the opposite
    // of ShowsEllipsis, since a partly drawn ellipsis fails both. Text reaching the corner would
    // count as red as well, so the tests keep their text short and at the left.
    static bool NoRedNear(const QImage& image, const TRect& r) {
        for (int x = r.Right - 21; x < r.Right - 6; ++x)
            for (int y = r.Bottom - 9; y < r.Bottom - 4; ++y)
                if (IsRed(image, x, y))
                    return false;
        return true;
    }
};

TEST_F(RichEditDrawing, FillsTheRectangleWithTheEditorsColour) {
    SetText(QStringLiteral("x"));
    const TRect r{10, 10, 210, 40};
    const QImage image = Draw(r, 0, 0, true);
    EXPECT_EQ(image.pixelColor(150, 20), QColor(Qt::yellow));
    // The right and bottom edges are exclusive: 209, 39 is the last pixel filled, and column 210
    // is already outside.
    EXPECT_EQ(image.pixelColor(209, 39), QColor(Qt::yellow));
    EXPECT_EQ(image.pixelColor(9, 20), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(210, 20), QColor(Qt::white));
}

TEST_F(RichEditDrawing, ShowsTheEllipsisWhenTheTextIsCut) {
    // Six lines cannot fit into 30 pixels but do fit into 190, so the same text serves for the cut
    // and the uncut case.
    SetText(QStringLiteral("x\nx\nx\nx\nx\nx"));
    const TRect low{10, 10, 210, 40};
    EXPECT_TRUE(ShowsEllipsis(Draw(low, 0, 0, true), low));
    EXPECT_TRUE(NoRedNear(Draw(low, 0, 0, false), low));
    const TRect high{10, 10, 210, 200};
    EXPECT_TRUE(NoRedNear(Draw(high, 0, 0, true), high));
}

TEST_F(RichEditDrawing, TextPushedPastTheBottomByItsOffsetIsCutToo) {
    SetText(QStringLiteral("x"));
    // The line fits with two pixels to spare, and an offset of five pushes it three past the
    // bottom. The room is less than the measured height, which adds four, so the ellipsis must
    // depend on the text itself.
    const int height = LineHeight(edit) + 2;
    const TRect r{0, 0, 100, height};
    EXPECT_TRUE(NoRedNear(Draw(r, 0, 0, true), r));
    EXPECT_TRUE(ShowsEllipsis(Draw(r, 0, 5, true), r));
}

TEST_F(RichEditDrawing, TextStartsAtTheOffset) {
    SetText(QStringLiteral("MMMM"));
    const TRect r{10, 10, 210, 60};
    // Goes through whole columns from the left, so the result is the leftmost ink at any height,
    // or -1 when nothing is red.
    const auto firstRedColumn = [](const QImage& image) {
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (IsRed(image, x, y))
                    return x;
        return -1;
    };
    // Five pixels allow for the blank space a font leaves before its first letter.
    EXPECT_LT(firstRedColumn(Draw(r, 0, 0, false)), 10 + 5);
    EXPECT_GE(firstRedColumn(Draw(r, 30, 0, false)), 10 + 30);
}

TEST_F(RichEditDrawing, RichTextDrawnByStringLooksAsLoadedAndLeavesTheEditorAlone) {
    // Bold text and a centred paragraph bring both character and paragraph formatting into the
    // comparison.
    const QString rtf = QStringLiteral("{\\rtf1 plain {\\b bold}\\par\\qc centred}");
    SetText(QStringLiteral("own text"));
    const TRect r{0, 0, 150, 40};
    TBitmap byString;
    byString.SetSize(150, 40);
    edit.DrawRtfToCanvas(rtf, r, 2, 1, *byString.Canvas(), true);
    // This has to be checked before the next call, which replaces the editor's text to make the
    // reference picture.
    EXPECT_EQ(edit.Text(), "own text");
    edit.SetRtfText(rtf);
    TBitmap loaded;
    loaded.SetSize(150, 40);
    edit.DrawToCanvas(r, 2, 1, *loaded.Canvas(), true);
    EXPECT_EQ(byString.Image(), loaded.Image());
}

struct LinkCase {
    const char* name;
    QString rtf;
    bool support;
    // Where the click goes, as a position in the text.
    int position;
    // Empty when the click must open nothing.
    QString opened;
};

class RichEditLinks : public RichEditTest, public ::testing::WithParamInterface<LinkCase> {
protected:
    void SetUp() override {
        RichEditTest::SetUp();
        // Recording the addresses in place of opening them keeps the desktop out of the test.
        SetLinkOpener([this](const QUrl& url) { opened << url.toString(); });
    }
    void TearDown() override {
        // The opener holds a pointer to this fixture, so it is removed before the fixture is
        // destroyed.
        SetLinkOpener({});
        RichEditTest::TearDown();
    }
    // Two pixels right of the cursor and halfway down its line, the point falls on the character
    // after the position, in the coordinates of the viewport that receives the click.
    QPoint PointAt(int position) {
        QTextCursor cursor(edit.Document());
        cursor.setPosition(position);
        const QRect rect = edit.Editor()->cursorRect(cursor);
        return QPoint(rect.x() + 2, rect.center().y());
    }
    QStringList opened;
};

TEST_P(RichEditLinks, AClickOpensOnlyWebAddressesThroughTheDesktop) {
    const LinkCase& c = GetParam();
    edit.SetSupportURLLink(c.support);
    edit.SetRtfText(c.rtf);
    edit.show();
    QTest::mouseClick(edit.Editor()->viewport(), Qt::LeftButton, Qt::NoModifier, PointAt(c.position));
    // Comparing the whole list also catches an address opened twice.
    EXPECT_EQ(opened, c.opened.isEmpty() ? QStringList() : QStringList{c.opened});
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, RichEditLinks,
    ::testing::Values(
        LinkCase{"WebAddress", QStringLiteral("see www.example.com now"), true, 8, "http://www.example.com"},
        LinkCase{"EndOfSentenceIsNoPart", QStringLiteral("at https://example.com/a?b=1. Next"), true, 10,
                 "https://example.com/a?b=1"},
        LinkCase{"MailAddress", QStringLiteral("mail mailto:a@b.c"), true, 8, "mailto:a@b.c"},
        LinkCase{"SwitchedOff", QStringLiteral("see www.example.com now"), false, 8, ""},
        LinkCase{"BesideTheAddress", QStringLiteral("see www.example.com now"), true, 1, ""},
        LinkCase{"LocalFileIsNoLink", QStringLiteral("file:///etc/passwd"), true, 5, ""},
        LinkCase{"Hyperlink",
                 QStringLiteral("{\\rtf1 a {\\field{\\*\\fldinst{HYPERLINK \"https://example.com/x\"}}"
                                "{\\fldrslt here}} b}"),
                 true, 4, "https://example.com/x"},
        LinkCase{"HyperlinkToAFileStaysShut",
                 QStringLiteral(
                     "{\\rtf1 a {\\field{\\*\\fldinst{HYPERLINK \"file:///bin/sh\"}}{\\fldrslt here}} b}"),
                 true, 4, ""},
        LinkCase{"HyperlinkToAScriptStaysShut",
                 QStringLiteral("{\\rtf1 a {\\field{\\*\\fldinst{HYPERLINK \"javascript:alert(1)\"}}"
                                "{\\fldrslt here}} b}"),
                 true, 4, ""}),
    CaseName());

TEST(RichEditKeys, ShortcutsWorkInTheFocusedEditorOnly) {
    TForm form(nullptr);
    // The form frees its editors.
    auto* edit = new TvRichEdit(nullptr);
    auto* other = new TvRichEdit(nullptr);
    edit->SetParent(&form);
    other->SetParent(&form);
    edit->SetBounds(0, 0, 300, 100);
    other->SetBounds(0, 100, 300, 100);
    edit->SetText(QStringLiteral("text"));
    edit->SelectAll();
    other->SetText(QStringLiteral("other"));
    // Both editors have all their text selected, so a shortcut reaching the wrong one would
    // visibly change it.
    other->SelectAll();
    // Shortcuts follow the keyboard focus, so the key presses below mean nothing unless this
    // succeeds.
    ASSERT_TRUE(ShowAndFocus(&form, edit->Editor()));
    QTest::keyClick(edit->Editor(), Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(edit->SelStyle(), TFontStyles(fsBold));
    EXPECT_EQ(other->SelStyle(), TFontStyles());
    // The size is read first because the key raises it by one from whatever the default is.
    const int size = edit->SelSize();
    QTest::keyClick(edit->Editor(), Qt::Key_Period, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edit->SelSize(), size + 1);
    QTest::keyClick(edit->Editor(), Qt::Key_2, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edit->SelColor(), clRed);
    QTest::keyClick(edit->Editor(), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(edit->ParagraphAlignment(), taCenter);
    QTest::keyClick(edit->Editor(), Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edit->NumberingEx(), 2);
    EXPECT_EQ(other->NumberingEx(), 0);
}

class RichEditFiles : public RichEditTest {
protected:
    QString Path(const QString& name) const { return folder.filePath(name); }
    // A file that cannot be opened reads as empty, so a save that wrote nothing fails the
    // comparison.
    QByteArray Contents(const QString& name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Chooses a menu item as the user does.
    void Choose(int tag) {
        TMenuItem* root = edit.PopupMenu()->Items();
        for (int i = 0; i < root->Count(); ++i)
            if (root->Items(i)->Tag() == tag)
                root->Items(i)->Action()->trigger();
    }

    QTemporaryDir folder;
};

TEST_F(RichEditFiles, SavedRichTextLoadsBack) {
    // Latin-1 has é but not Ж, so the round trip covers a character inside that range and one
    // beyond it.
    SetText(QStringLiteral("Héllo Ж"), 0, 3);
    edit.SwitchFontStyle(fsBold);
    // The answer must be scripted before the command runs, because the dialog asks for it during
    // the call.
    DialogSeam::Script(Kind::SaveFile, Answer::Files({Path("text.rtf")}));
    Choose(rcSaveToFile);
    EXPECT_EQ(Contents("text.rtf"), edit.RtfText().toLatin1());
    TvRichEdit other(nullptr);
    // The RTF of the two editors can only be expected to match when both start from the same font.
    other.Font()->Assign(*edit.Font());
    DialogSeam::Script(Kind::OpenFile, Answer::Files({Path("text.rtf")}));
    other.ExecuteMenuCommand(rcLoadFromFile);
    EXPECT_EQ(other.RtfText(), edit.RtfText());
}

TEST_F(RichEditFiles, PlainTextFilesKeepEveryCharacter) {
    edit.SetPlainText(true);
    // The text imitates RTF, so saving or loading it as rich text would lose the braces and the
    // control word.
    SetText(QStringLiteral("{\\rtf1 looks rich}\nЖ"));
    edit.SaveToFile(Path("plain.txt"));
    // The file is UTF-8 with a byte order mark, a bare line feed and two bytes for Ж.
    EXPECT_EQ(Contents("plain.txt"), QByteArray("\xEF\xBB\xBF{\\rtf1 looks rich}\n\xD0\x96"));
    // Emptied first, so that the text compared below can only come from the file.
    SetText(QString());
    edit.LoadFromFile(Path("plain.txt"));
    EXPECT_EQ(edit.Text(), QStringLiteral("{\\rtf1 looks rich}\nЖ"));
}

TEST_F(RichEditFiles, AFileThatCannotBeReadIsReportedAndChangesNothing) {
    SetText(QStringLiteral("kept"));
    DialogSeam::Script(Kind::OpenFile, Answer::Files({Path("missing.rtf")}));
    QStringList message;
    AnswerMessage(&message);
    Choose(rcLoadFromFile);
    // The file dialog comes first and the error message second. The test stops here on any other
    // count, since the next line reads the second entry.
    ASSERT_EQ(DialogSeam::Requests().size(), 2u);
    EXPECT_EQ(DialogSeam::Requests()[1].title, "Error");
    ASSERT_EQ(message.size(), 1);
    EXPECT_TRUE(message[0].contains(QStringLiteral("Cannot open file"))) << message[0].toStdString();
    EXPECT_EQ(edit.Text(), "kept");
}

}  // namespace
