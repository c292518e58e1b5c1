/*
 * Checks a label that lays out and paints its own small markup language, from the preprocessed
 * source text through rows, wrapping, tabs and colours to clickable anchors. A shared fixture
 * holds one label with a fixed font and size, and replaces the link opener by one that records
 * URLs. Rows and anchor rectangles are read after a paint, so the tests grab the label first.
 * Expected positions are mostly computed from font metrics and not written as pixel counts. The
 * last test loads the label from a form description and follows a click to a method of the form.
 */
#include "display/DisplayComponents.h"
#include "display/vHTMLLabel.h"
#include "display/vHTMLLabelOpener.h"
#include "foundation/gui/VemoCompGlobalCfg.h"
#include "platform/core/FormReader.h"
#include "platform/gui/FormLoader.h"
#include "platform/gui/TForm.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

// Looks for one pixel of exactly this colour, so blended glyph edges do not count. The colour goes
// through ColorToRGB first, which lets system colours such as clBtnShadow be compared as well.
bool Shows(const QImage& image, TColor color) {
    const QRgb wanted = ToQColor(ColorToRGB(color)).rgb();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == wanted)
                return true;
    return false;
}

class vHTMLLabel : public ::testing::Test {
protected:
    void SetUp() override {
        SetLinkOpener([this](const QUrl& url) { opened.append(url); });
        label.Font()->SetName("DejaVu Sans");
        label.Font()->SetHeight(-14);
        // Comes before the bounds are set, so the label keeps its 300 by 80 size whatever caption
        // a test gives it.
        label.SetAutoSize(false);
        label.SetColor(clWhite);
        label.SetBounds(0, 0, 300, 80);
    }
    // The opener installed in SetUp() captures this fixture and lives outside it, so it has to go
    // before the fixture is destroyed.
    void TearDown() override { SetLinkOpener({}); }

    QImage Paint() { return label.grab().toImage(); }
    // Measures with the label's current font, so change the font before calling it. Markup in the
    // text would be measured as ordinary characters.
    int TextWidth(const QString& text) const {
        return QFontMetrics(label.Font()->ToQFont()).horizontalAdvance(text);
    }
    // Paints first because the rows come from the layout. Trimming removes the blank left at a
    // wrap point, and turns an empty row, which the preprocessing keeps as a single space, into an
    // empty string.
    QStringList RowTexts() {
        Paint();
        QStringList rows;
        for (const THTMLLabelRow& row : label.Rows())
            rows.append(row.Text.trimmed());
        return rows;
    }
    void MouseTo(QPoint p) {
        QMouseEvent event(QEvent::MouseMove, p, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&label, &event);
    }
    // Moves the mouse there first, since the label tracks the anchor under the pointer from move
    // events.
    void ClickAt(QPoint p) {
        MouseTo(p);
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // On release the left button is the one that changed but is no longer held, so the set
            // of pressed buttons is empty.
            QMouseEvent event(type, p, p, Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(&label, &event);
        }
    }
    static QPoint Centre(const TRect& r) { return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}; }

    TvHTMLLabel label{nullptr};
    QList<QUrl> opened;
};

struct TextCase {
    QStringList lines;
    QString caption;
    bool skipEnter;
    QString expected;
};

// A BR tag in either case becomes a carriage return, and an empty row gets one space as its
// content. Source lines are joined by a carriage return, or by a space when enters are skipped; a
// line that ends in its own break then gets no extra space. Blanks are trimmed only at the end of
// the whole text. A VAR tag without its closing tag stays as it is.
TEST_F(vHTMLLabel, PreprocessesTheSourceText) {
    const TextCase cases[] = {
        {{}, "Line one<BR>Line two", false, "Line one\rLine two"},
        {{"one", "two"}, "", false, "one\rtwo"},
        {{"one", "two"}, "", true, "one two"},
        {{"one<br>", "two"}, "", true, "one\rtwo"},
        {{"one  ", "two \t", ""}, "ignored", false, "one  \rtwo"},
        {{}, "a\tb", false, "a<TAB>b"},
        {{}, "<BR>x", false, " \rx"},
        {{}, "a<BR><BR><BR>b", false, "a\r \r \rb"},
        {{}, "<VAR>open", false, "<VAR>open"},
        {{}, "x<NOWORDWRAP>y", false, "xy"},
    };
    for (const TextCase& c : cases) {
        // Must come before SetCaption(), because setting the strings clears the caption, even with
        // an empty list. When both are present the strings win, as the case with the ignored
        // caption shows.
        label.SetCaptionStrings(c.lines);
        label.SetCaption(c.caption);
        label.SetCaptionSkipEnter(c.skipEnter);
        EXPECT_EQ(label.GetLabelText(), c.expected)
            << c.lines.join('|').toStdString() << c.caption.toStdString();
    }
}

TEST_F(vHTMLLabel, CaptionStringsClearTheCaption) {
    for (const QStringList& lines : {QStringList{"new"}, QStringList{}}) {
        label.SetCaption("old");
        label.SetCaptionStrings(lines);
        EXPECT_TRUE(label.Caption().isEmpty());
        EXPECT_EQ(label.GetLabelText(), lines.join(""));
    }
}

TEST_F(vHTMLLabel, PlaceholdersComeFromDesignNameHandlerOrNothing) {
    label.SetCaption("Hi <VAR>user</VAR>!");
    EXPECT_EQ(label.GetLabelText(), u"Hi !");
    label.OnGetParameter = [this](QObject* sender, QString& param) {
        EXPECT_EQ(sender, &label);
        // The parameter arrives as the placeholder name and leaves as its value. Any other name
        // gets a question mark, which would reveal a second lookup: the x inside Ann's value must
        // come out as plain text with its tags removed.
        param = param == u"user" ? "Ann<VAR>x</VAR>" : "?";
    };
    EXPECT_EQ(label.GetLabelText(), u"Hi Annx!");
    // At design time the name is shown in brackets, and the handler, although still assigned, does
    // not supply the value.
    label.SetDesigning(true);
    EXPECT_EQ(label.GetLabelText(), u"Hi [user]!");
}

// The value of the first placeholder joins the following characters into what looks like a new VAR
// tag. It must remain literal text, so the output must not be scanned again from the start.
TEST_F(vHTMLLabel, PlaceholderValuesAreNotExpandedAgain) {
    label.SetCaption("<VAR>a</VAR>R>b</VAR>");
    label.OnGetParameter = [](QObject*, QString& param) { param = "<VA"; };
    EXPECT_EQ(label.GetLabelText(), u"<VAR>b</VAR>");
}

TEST_F(vHTMLLabel, PlainTextTakesThePlainPathAndBecomesTheHintWhenTooWide) {
    label.Loaded();
    label.SetWidth(40);
    label.SetCaption("a text far wider than the label");
    Paint();
    // Text without markup skips the row layout, so there are no rows. The full text becomes the
    // hint only while it is wider than the label, and a caption that fits empties the hint again.
    // A single tag is enough to switch to row layout.
    EXPECT_TRUE(label.Rows().isEmpty());
    EXPECT_EQ(label.Hint(), u"a text far wider than the label");
    label.SetCaption("ab");
    Paint();
    EXPECT_TRUE(label.Hint().isEmpty());
    label.SetCaption("<B>ab");
    Paint();
    EXPECT_EQ(label.Rows().size(), 1);
}

TEST_F(vHTMLLabel, SimpleTextWithFontColourShowsTagsLiterally) {
    label.SetCaptionSimpleText(true);
    label.SetFontColor(clBlack);
    label.SetCaption("<B>x</B>");
    // The tags are ordinary characters here, yet the text still goes through row layout because a
    // font colour is set.
    EXPECT_EQ(RowTexts(), QStringList({"<B>x</B>"}));
    EXPECT_TRUE(label.AnchorInfoList().isEmpty());
}

struct WrapCase {
    const char* name;
    QString text;
    QString fitting;  // the label is just wide enough for this
    QStringList rows;
};

// A row ends after the last break character that fits, and the hyphen counts as one: with room for
// "alpha beta-gam" the break falls after "beta-". Without a break character the text is cut where
// it stops fitting, four letters at a time. A run that starts after a tag moves to the next row
// whole if it fits there, and the tag stays behind in the earlier row's text.
TEST_F(vHTMLLabel, WrapsRowsAtBreakCharactersOrHard) {
    const WrapCase cases[] = {
        {"explicit break", "Line one<BR>Line two", "Line one Line two", {"Line one", "Line two"}},
        {"after the last break character",
         "alpha beta-gamma delta",
         "alpha beta-gam",
         {"alpha beta-", "gamma delta"}},
        {"hard before the first char that does not fit", "abcdefghij", "abcd", {"abcd", "efgh", "ij"}},
        {"run moves whole after other text", "xx<U>abcdefgh", "xxxxabcdef", {"xx<U>", "abcdefgh"}},
        {"empty rows kept", "a<BR><BR>b", "a", {"a", "", "b"}},
    };
    label.SetWordWrap(true);
    label.SetFontColor(clBlack);
    for (const WrapCase& c : cases) {
        // The two extra pixels are the one-pixel margin on each side of the text.
        label.SetWidth(TextWidth(c.fitting) + 2);
        label.SetCaption(c.text);
        EXPECT_EQ(RowTexts(), c.rows) << c.name;
    }
}

TEST_F(vHTMLLabel, NoWordWrapSwitchesWrappingOff) {
    label.SetWordWrap(true);
    label.SetWidth(TextWidth("alpha") + 2);
    label.SetCaption("<NOWORDWRAP>alpha beta gamma");
    // The switch tag is gone from the row, and the row text ends in a bold tag with nothing after
    // it. Painting also turns the WordWrap property itself off, not just the wrapping of this
    // text.
    EXPECT_EQ(RowTexts(), QStringList({"alpha beta gamma<B>"}));
    EXPECT_FALSE(label.WordWrap());
}

TEST_F(vHTMLLabel, RendersEverySourceLineOfALongText) {
    QStringList lines;
    for (int i = 1; i <= 300; ++i)
        lines.append(QString::number(i));
    label.SetFontColor(clBlack);
    label.SetCaptionStrings(lines);
    // Leaves 20 pixels for each of the 300 rows, more than the 14-pixel font needs, so the bottom
    // edge does not cut off any.
    label.SetHeight(300 * 20);
    EXPECT_EQ(RowTexts(), lines);
}

TEST_F(vHTMLLabel, SkipEnterJoinsSourceLinesIntoOneRow) {
    // A font colour sends even unmarked text through the row layout. Without it, the joined text
    // would take the plain path and Rows() would stay empty.
    label.SetFontColor(clBlack);
    label.SetCaptionStrings({"one", "two"});
    EXPECT_EQ(RowTexts(), QStringList({"one", "two"}));
    label.SetCaptionSkipEnter(true);
    EXPECT_EQ(RowTexts(), QStringList({"one two"}));
}

TEST_F(vHTMLLabel, TabMovesToTheNextGridStop) {
    // The anchor serves as a probe: its rectangle tells where the text after the tab begins.
    label.SetCaption("a<TAB><A x>b</A>");
    Paint();
    ASSERT_EQ(label.AnchorInfoList().size(), 1);
    EXPECT_EQ(label.AnchorInfoList()[0].Rect.Left, 30);
    EXPECT_EQ(label.AnchorInfoList()[0].Rect.Width(), TextWidth("b"));
    label.SetCaption("abcdefghijk<TAB><A x>b</A>");
    Paint();
    // Integer division finds the last stop passed, and adding one gives the next. A text 85 pixels
    // wide would give 85 / 30 = 2, so the stop at 90; a text ending exactly on a stop moves on to
    // the following one.
    EXPECT_EQ(label.AnchorInfoList()[0].Rect.Left, 30 * (TextWidth("abcdefghijk") / 30 + 1));
    // Zero is raised to 1, since a grid without width has no next stop.
    label.SetTabGridWidth(0);
    EXPECT_EQ(label.TabGridWidth(), 1);
}

TEST_F(vHTMLLabel, HangingIndentAlignsWrappedRowsUnderTheIndentMark) {
    label.SetWordWrap(true);
    label.SetWidth(TextWidth("1. aaaa bb") + 2);
    label.SetCaption("1. <INDENT>aaaa bbbb cccc");
    Paint();
    ASSERT_EQ(label.Rows().size(), 3);
    // Later rows start at the position of the INDENT tag, one pixel less than the measured width
    // of the text before it. The third row keeps the same indent as the second.
    EXPECT_EQ(label.Rows()[1].Left, label.Rows()[0].Left + TextWidth("1. ") - 1);
    EXPECT_EQ(label.Rows()[2].Left, label.Rows()[1].Left);
}

struct ColorCase {
    const char* markup;
    TColor shown;
    TColor absent;
};

// Six valid hex digits or a known name set the colour. An invalid value leaves the colour in force
// unchanged: black from the font for the malformed hex values, red for the unknown name inside a
// red run. A closing tag returns to the font's colour, and a NAME anchor has its own.
TEST_F(vHTMLLabel, ColoursComeFromHexValuesAndNames) {
    const ColorCase cases[] = {
        {"<COLOR=#FF0000>MMMM", clRed, clBlack},      {"<FONT COLOR=Navy>MMMM</FONT>", clNavy, clRed},
        {"<COLOR=#GG0000>MMMM", clBlack, clRed},      {"<COLOR=Red><COLOR=NoSuchColour>MMMM", clRed, clBlack},
        {"<COLOR=Red></COLOR>MMMM", clBlack, clRed},  {"<BGCOLOR=Lime>MMMM</BGCOLOR>", clLime, clRed},
        {"<A NAME=x>MMMM</A>", clHighlight, clBlack}, {"<COLOR=#0x00FF>MMMM", clBlack, clRed},
    };
    label.Font()->SetColor(clBlack);
    // Large bold letters contain fully covered pixels, which the exact match in Shows() depends
    // on.
    label.Font()->SetStyle(fsBold);
    label.Font()->SetHeight(-24);
    for (const ColorCase& c : cases) {
        label.SetCaption(c.markup);
        const QImage image = Paint();
        EXPECT_TRUE(Shows(image, c.shown)) << c.markup;
        EXPECT_FALSE(Shows(image, c.absent)) << c.markup;
    }
}

TEST_F(vHTMLLabel, DisabledDrawsEngravedAndIgnoresColourTags) {
    label.Font()->SetStyle(fsBold);
    label.Font()->SetHeight(-24);
    label.SetCaption("<COLOR=Red>MMMM</COLOR>MM");
    // A disabled label paints in system shades, so the red asked for by the tag must not appear
    // anywhere.
    label.SetEnabled(false);
    const QImage image = Paint();
    EXPECT_TRUE(Shows(image, clBtnShadow));
    EXPECT_FALSE(Shows(image, clRed));
}

TEST_F(vHTMLLabel, ShadowIsDrawnButAnchorsAreRecordedOnce) {
    label.Font()->SetStyle(fsBold);
    label.Font()->SetHeight(-24);
    label.SetShowText3D(true);
    label.SetShadowColor(clLime);
    label.SetShadowSize(2);
    label.SetCaption("<COLOR=Red>MM</COLOR><A NAME=x>MM</A>");
    const QImage image = Paint();
    EXPECT_TRUE(Shows(image, clLime));
    EXPECT_TRUE(Shows(image, clRed));
    // The text is drawn for the shadow and again for the face, but the anchor must be listed once.
    // Its left edge is the margin of 1 plus the width of the preceding letters, not moved by the
    // shadow size.
    ASSERT_EQ(label.AnchorInfoList().size(), 1);
    EXPECT_EQ(label.AnchorInfoList()[0].Rect.Left,
              1 + QFontMetrics(label.Font()->ToQFont()).horizontalAdvance("MM"));
}

TEST_F(vHTMLLabel, BevelIsASunkenFrame) {
    label.SetShowBeveled(true);
    label.SetCaption("x");
    const QImage image = Paint();
    // Top and left edges take the shadow colour, bottom and right the highlight. The corner at
    // 299, 79 belongs to the highlight.
    EXPECT_EQ(image.pixel(0, 0), ToQColor(ColorToRGB(clBtnShadow)).rgb());
    EXPECT_EQ(image.pixel(0, 40), ToQColor(ColorToRGB(clBtnShadow)).rgb());
    EXPECT_EQ(image.pixel(299, 79), ToQColor(ColorToRGB(clBtnHighlight)).rgb());
    EXPECT_EQ(image.pixel(150, 79), ToQColor(ColorToRGB(clBtnHighlight)).rgb());
}

// An anchor's parameter is split at the equals sign into link type and name, with surrounding
// blanks and quotes removed. Without an equals sign the type stays empty and the whole parameter
// is the name.
TEST_F(vHTMLLabel, AnchorsSplitTheirParameterAndReactToTheMouse) {
    label.SetCaption("<A HREF=\"readme.txt\">read</A> <A NAME = topic>topic</A> <A 'topic'>x</A>");
    QStringList clicked;
    label.OnAnchorClick = [&](QObject* sender, const QString& name) {
        EXPECT_EQ(sender, &label);
        clicked.append(name);
    };
    Paint();
    const auto& anchors = label.AnchorInfoList();
    ASSERT_EQ(anchors.size(), 3);
    EXPECT_EQ(anchors[0].LinkType, u"HREF");
    EXPECT_EQ(anchors[0].LinkName, u"readme.txt");
    EXPECT_EQ(anchors[1].LinkType, u"NAME");
    EXPECT_EQ(anchors[1].LinkName, u"topic");
    EXPECT_EQ(anchors[2].LinkType, u"");
    EXPECT_EQ(anchors[2].LinkName, u"topic");

    MouseTo(Centre(anchors[0].Rect));
    EXPECT_EQ(label.ActiveAnchor(), 0);
    EXPECT_EQ(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(Shows(Paint(), clHotLight));

    ClickAt(Centre(label.AnchorInfoList()[0].Rect));
    ASSERT_EQ(opened.size(), 1);
    // The relative name reaches the opener as a local file with a directory in front; only the end
    // is compared, so the directory may vary. An HREF goes to the opener and does not raise
    // OnAnchorClick, while a NAME anchor does the reverse.
    EXPECT_TRUE(opened[0].toLocalFile().endsWith("/readme.txt"));
    EXPECT_TRUE(clicked.isEmpty());

    ClickAt(Centre(label.AnchorInfoList()[1].Rect));
    EXPECT_EQ(clicked, QStringList({"topic"}));
    EXPECT_EQ(opened.size(), 1);

    // The bottom right corner lies away from the text, so the active anchor falls back to -1 and
    // the cursor and hot colour are undone.
    MouseTo({299, 79});
    EXPECT_EQ(label.ActiveAnchor(), -1);
    EXPECT_NE(label.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(Shows(Paint(), clHotLight));
}

TEST_F(vHTMLLabel, WrappedAnchorGivesOneClickableRecordPerRow) {
    label.SetWordWrap(true);
    label.SetWidth(TextWidth("see alpha") + 2);
    label.SetCaption("see <A NAME=t>alpha beta</A> end");
    QStringList clicked;
    label.OnAnchorClick = [&](QObject*, const QString& name) { clicked.append(name); };
    Paint();
    // Taken as a copy, so the loop below keeps its rectangles whatever the clicks do to the
    // label's own list.
    const auto anchors = label.AnchorInfoList();
    ASSERT_EQ(anchors.size(), 2);
    // The blank at the wrap point counts towards the anchor's width, although the label was sized
    // without it.
    EXPECT_EQ(anchors[0].Rect.Width(), TextWidth("alpha "));
    EXPECT_EQ(anchors[1].Rect.Left, 1);
    EXPECT_EQ(anchors[1].Rect.Width(), TextWidth("beta"));
    EXPECT_GT(anchors[1].Rect.Top, anchors[0].Rect.Top);
    for (const TAnchorInfo& anchor : anchors)
        ClickAt(Centre(anchor.Rect));
    // Both pieces carry the same link name, so a click on either row reports the same target.
    EXPECT_EQ(clicked, QStringList({"t", "t"}));
}

TEST_F(vHTMLLabel, AutoSizeFitsMarkupWithTheInnerSpace) {
    label.SetCaption("<B>abc");
    label.SetInnerSpace(3);
    label.SetAutoSize(true);
    // The tag makes the text bold while the label's own font stays regular, so the expected size
    // is measured with a bold copy.
    TFont bold;
    bold.Assign(*label.Font());
    bold.SetStyle(fsBold);
    const QFontMetrics metrics(bold.ToQFont());
    // The inner space of 3 counts on both sides, plus the one-pixel margin on each: 2 * 3 + 2 = 8
    // pixels more than the text, in width and in height.
    EXPECT_EQ(label.Width(), metrics.horizontalAdvance("abc") + 2 * 3 + 2);
    EXPECT_EQ(label.Height(), metrics.height() + 2 * 3 + 2);
}

class THTMLForm : public TForm {
    Q_OBJECT
public:
    using TForm::TForm;
    // Being invokable puts the method in the meta-object, so the handler name in the form
    // description can be matched to it at run time.
    Q_INVOKABLE void HelpAnchor(QObject*, const QString& name) { anchors.append(name); }
    QStringList anchors;
};

TEST_F(vHTMLLabel, ComesFromAFormDescriptionWithItsEventsAndGeneralEvents) {
    // The description names the label class only as text, so the class has to be registered before
    // loading.
    RegisterDisplayComponents();
    QList<int> events;
    VemoCompConfig().Global_OnVemoCompGeneralEvent = [&](QObject* sender, int id, QObject*, QObject*,
                                                         QVariant&) {
        // Other senders are ignored. The cast succeeds only once the object has reached its label
        // type, so the constructed event cannot come from a base class constructor.
        if (qobject_cast<TvHTMLLabel*>(sender))
            events.append(id);
    };
    THTMLForm form(nullptr);
    const char* text =
        "object F: THTMLForm\n"
        "  object vHTMLLabel1: TvHTMLLabel\n"
        "    Width = 300\n"
        "    Height = 60\n"
        "    AutoSize = False\n"
        "    CaptionStrings.Strings = (\n"
        "      'Properties to update:'\n"
        "      '<A NAME=more>more</A>')\n"
        "    OnAnchorClick = HelpAnchor\n"
        "  end\n"
        "end\n";
    LoadFormDescription(&form, ReadFormDescriptionText(QString::fromLatin1(text), "f.dfm"), "f.dfm");
    // Cleared before the first ASSERT, which may leave the test early while the handler still
    // refers to the local list.
    VemoCompConfig().Global_OnVemoCompGeneralEvent = {};
    auto* loaded = dynamic_cast<TvHTMLLabel*>(form.FindComponent(u"vHTMLLabel1"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(events, QList<int>({VemoCompEvent_Constructed, VemoCompEvent_Loaded}));
    EXPECT_EQ(loaded->GetLabelText(), u"Properties to update:\r<A NAME=more>more</A>");
    // The anchor rectangle used for the click below exists only after a paint.
    loaded->grab();
    ASSERT_EQ(loaded->AnchorInfoList().size(), 1);
    const QPoint p = Centre(loaded->AnchorInfoList()[0].Rect);
    // Repeats the steps of ClickAt() by hand, because that helper sends its events to the
    // fixture's label and not to the loaded one.
    QMouseEvent move(QEvent::MouseMove, p, p, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(loaded, &move);
    QMouseEvent press(QEvent::MouseButtonPress, p, p, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(loaded, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, p, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(loaded, &release);
    EXPECT_EQ(form.anchors, QStringList({"more"}));
}

}  // namespace

#include "vHTMLLabel_test.moc"
