/*
 * Drives the information window, the message boxes and the input box from code and checks what the
 * user would see and get back. A test of a modal dialog first hands DialogSeam a lambda, then
 * calls the dialog function; the lambda receives the open form, reads captions and geometry into
 * locals of the test, and ends the form with a key, a close event or a modal result. The
 * assertions on those locals follow once the call has returned. The information window does not
 * block, so its tests look at it directly through InfoWindow() between calls. The fixture resets
 * the script and takes that window down around every test.
 */
#include "dialogs/vdlg.h"

#include "dialogs/vDlgForm.h"
#include "display/vHTMLLabel.h"
#include "display/vURLLabel.h"
#include "foundation/gui/VemoCompGlobalCfg.h"
#include "platform/gui/DialogSeam.h"
#include "platform/gui/StdButtons.h"
#include "platform/gui/StdComboBox.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/StdImage.h"
#include "platform/gui/StdLabel.h"
#include "platform/gui/StdPanel.h"
#include "platform/gui/StdProgressBar.h"
#include "platform/gui/TForm.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QFontMetrics>
#include <QScopeGuard>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Matches by C++ type through dynamic_cast, so it does not depend on T having a Qt meta-object of
// its own, and objects derived from T count too. The search goes down through nested children. The
// result keeps Qt's child order and not the order on screen, so callers that need positions have
// to sort, while callers that take value(0) or value(1) rely on that child order.
template <class T>
QList<T*> Children(const QWidget& form) {
    QList<T*> found;
    for (QObject* child : form.findChildren<QObject*>())
        if (auto* item = dynamic_cast<T*>(child))
            found.append(item);
    return found;
}

// Button captions in order from left to right.
QStringList Captions(const QList<TButton*>& buttons) {
    // A copy is sorted because the parameter is const; the caller's list keeps its order.
    QList<TButton*> sorted = buttons;
    std::sort(sorted.begin(), sorted.end(), [](TButton* a, TButton* b) { return a->Left() < b->Left(); });
    QStringList captions;
    for (TButton* b : sorted)
        captions.append(b->Caption());
    return captions;
}

// What the window manager's close button or Alt+F4 sends.
bool CloseFromWindowManager(QWidget& window) {
    QCloseEvent event;
    // The spontaneous flag marks the event as coming from the window system, which lets a form
    // tell it from a close() made in code.
    QSpontaneKeyEvent::setSpontaneous(&event);
    // notify() is called directly because QCoreApplication::sendEvent() would clear the
    // spontaneous flag before delivery.
    qApp->notify(&window, &event);
    // A close event starts out accepted, so false here means that the window turned it down.
    return event.isAccepted();
}

// The script and the information window are shared state that outlives a single test, so both are
// put back around each one.
class Dialogs : public ::testing::Test {
protected:
    void SetUp() override { DialogSeam::ResetScript(); }
    void TearDown() override {
        DialogSeam::EndScript();
        // A null text takes the information window down, which keeps one test's window from being
        // reused by the next.
        ShowInfoWindow(QString(), nullptr, -1, {});
    }
};

// ---- The information window

TEST_F(Dialogs, InfoWindowIsReusedAndShowsTheLastText) {
    ShowInfo("first", nullptr);
    // The pointer is kept so that the second call can be shown to change the existing window and
    // not to build a new one.
    TForm* window = InfoWindow();
    ASSERT_NE(window, nullptr);
    ShowInfo("second", nullptr);
    EXPECT_EQ(InfoWindow(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->Caption(), "Information");
    const auto labels = Children<TvHTMLLabel>(*window);
    // Exactly one label proves that the second text replaced the first and was not added below it.
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->Caption(), "second");
    ShowInfo(QString(), nullptr);
    EXPECT_EQ(InfoWindow(), nullptr);
}

TEST_F(Dialogs, InfoWindowBarFollowsThePercentAndTheLinkTheAbortHandler) {
    // A percent of -1 means no progress to show, and an empty handler means nothing to abort; the
    // bar and the link exist all the same, only hidden, so their pointers stay usable in the later
    // calls.
    ShowInfoWindow("working", nullptr, -1, {});
    TForm* window = InfoWindow();
    TProgressBar* bar = Children<TProgressBar>(*window).value(0);
    TvURLLabel* link = Children<TvURLLabel>(*window).value(0);
    ASSERT_TRUE(bar && link);
    EXPECT_FALSE(bar->isVisible());
    EXPECT_FALSE(link->isVisible());

    int aborts = 0;
    ShowInfoWindow("working", nullptr, 50, [&](QObject*) { ++aborts; });
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->Position(), 50);
    EXPECT_EQ(bar->Max(), 100);
    EXPECT_TRUE(link->isVisible());
    EXPECT_EQ(link->Caption(), "Abort");
    // The link sits right of the bar, centred on it.
    EXPECT_EQ(link->Left(), bar->Left() + bar->Width() + 8);
    // Halving whole pixel heights can round the two centres differently, hence the tolerance of 1.
    EXPECT_NEAR(link->Top() + link->Height() / 2, bar->Top() + bar->Height() / 2, 1);

    // A click on the link is handled while the caller works on: the next call lets it through.
    const QPoint centre(link->Width() / 2, link->Height() / 2);
    QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, centre);
    // This handler and the one before it count into the same variable, so the check holds
    // whichever of them the click reaches, provided that just one call is made: aborts goes from 0
    // to 1.
    ShowInfoWindow("working", nullptr, 60, [&](QObject*) { ++aborts; });
    EXPECT_EQ(aborts, 1);

    // The percent is still valid here, which shows that the link depends on the handler alone and
    // not on the bar being visible.
    ShowInfoWindow("working", nullptr, 70, {});
    EXPECT_FALSE(link->isVisible());
}

TEST_F(Dialogs, InfoWindowHasNoBorderIconsAndStaysOpenOnTheWindowManagersClose) {
    ShowInfo("working", nullptr);
    TForm* window = InfoWindow();
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // CustomizeWindowHint turns off Qt's default title bar hints; without it the missing close
    // button flag would not be enough to rule the button out.
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::CustomizeWindowHint));
    EXPECT_FALSE(CloseFromWindowManager(*window));
    EXPECT_TRUE(window->isVisible());
    // Equal minimum and maximum sizes are how a fixed size shows from outside.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
}

TEST_F(Dialogs, InfoWindowIsCentredOverItsControl) {
    TForm owner(nullptr);
    owner.SetBounds(100, 80, 600, 400);
    // Has to be set before Show(): the owner then counts as visible and has a geometry to centre
    // on, without appearing on the screen.
    owner.setAttribute(Qt::WA_DontShowOnScreen);
    owner.Show();
    ShowInfo("over the form", &owner);
    TForm* window = InfoWindow();
    // The window system may nudge a tool window by its frame.
    EXPECT_NEAR(window->Left(), owner.Left() + (600 - window->Width()) / 2, 2);
    EXPECT_NEAR(window->Top(), owner.Top() + (400 - window->Height()) / 2, 2);
    // Being a Qt child ties the window's life to owner, a local that is destroyed before TearDown
    // makes its own ShowInfoWindow call.
    EXPECT_EQ(window->parentWidget(), &owner);
}

// ---- The message box

TEST_F(Dialogs, QuestionWithCaptionBoldParagraphAndThreeButtons) {
    QString caption;
    QStringList buttons;
    bool questionShown = false;
    bool bold = false;
    // The script must be in place before ShowDlgMessage is called, because that call returns only
    // when the box has been answered. Capturing by reference is sound since the locals outlive the
    // call.
    DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([&](TForm& form) {
                           caption = form.Caption();
                           buttons = Captions(Children<TButton>(form));
                           // The cast to a reference throws if some other form is shown, so the
                           // picture checks cannot run on the wrong dialog.
                           auto& dialog = dynamic_cast<TvDlgForm&>(form);
                           questionShown = dialog.imgQ->isVisible() && !dialog.imgI->isVisible();
                           const auto labels = Children<TvHTMLLabel>(form);
                           // A single label also shows that the ^C entry went to the caption and
                           // left no paragraph behind. The size is tested first, so labels[0] is
                           // read only when it exists.
                           bold = labels.size() == 1 && labels[0]->Font()->Style().testFlag(fsBold) &&
                                  labels[0]->Caption() == "Save the changes?";
                           // Escape ends the box; without an answer from the lambda the checks
                           // below would have no result to look at.
                           QTest::keyClick(&form, Qt::Key_Escape);
                       }));
    EXPECT_EQ(ShowDlgMessage(2, 3, {"^CSave?", "^BSave the changes?"}, true), mrCancel);
    EXPECT_EQ(caption, "Save?");
    EXPECT_EQ(buttons, QStringList({"&Yes", "&No", "&Cancel"}));
    EXPECT_TRUE(questionShown);
    EXPECT_TRUE(bold);
}

// Sets 2 and 4 have no close box, so the answer is one of their buttons; the others close as
// Cancel. No set can be resized, minimised or maximised.
TEST_F(Dialogs, MessageBoxesCloseOnlyWhereTheirSetHasACloseBox) {
    // For each button set: whether the close box is there, and the modal result found right after
    // a close request, where mrNone means that the box is still waiting.
    const struct {
        int buttonSet;
        bool closeBox;
        TModalResult closed;
    } cases[] = {{0, true, mrCancel}, {1, true, mrCancel}, {2, false, mrNone},
                 {3, true, mrCancel}, {4, false, mrNone},  {5, true, mrCancel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttonSet);
        Qt::WindowFlags flags;
        bool fixedSize = false;
        bool closeAccepted = false;
        TModalResult afterClose = mrNone;
        DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([&](TForm& form) {
                               flags = form.windowFlags();
                               fixedSize = form.minimumSize() == form.maximumSize();
                               closeAccepted = CloseFromWindowManager(form);
                               // Read before the fallback below can overwrite it, so it shows the
                               // effect of the close request alone.
                               afterClose = form.ModalResult();
                               // A box that refused the close still needs an answer. For set 2 the
                               // close leaves mrNone, mrYes is set here and the call returns
                               // mrYes; for set 3 the close has already given mrCancel and this
                               // step is passed over.
                               if (!closeAccepted)
                                   form.SetModalResult(mrYes);
                           }));
        const TModalResult result = ShowDlgMessage(2, c.buttonSet, {"Go on?"}, true);
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.closeBox);
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_TRUE(fixedSize);
        EXPECT_EQ(closeAccepted, c.closeBox);
        EXPECT_EQ(afterClose, c.closed);
        EXPECT_EQ(result, c.closeBox ? mrCancel : mrYes);
    }
}

TEST_F(Dialogs, EscapeGivesTheCancelButtonsResultAndEachKindItsCaption) {
    // Set 0 has Ok as its only button, so Escape answers mrOk there; sets 1, 3 and 5 have a
    // cancelling button and give mrCancel. Kinds 1 to 4 bring their own caption when the message
    // has no ^C entry.
    const struct {
        int kind;
        int buttonSet;
        const char* caption;
        TModalResult escaped;
    } cases[] = {{0, 0, "", mrOk},
                 {1, 1, "Information", mrCancel},
                 {2, 3, "Question", mrCancel},
                 {3, 5, "Warning", mrCancel},
                 {4, 0, "Error", mrOk}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        QString caption;
        DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([&](TForm& form) {
                               caption = form.Caption();
                               QTest::keyClick(&form, Qt::Key_Escape);
                           }));
        EXPECT_EQ(ShowDlgMessage(c.kind, c.buttonSet, {"text"}, true), c.escaped);
        EXPECT_EQ(caption, c.caption);
    }
}

// Long captions break into lines beside the glyph, which sits 4 pixels from the left edge.
TEST_F(Dialogs, ButtonCaptionsWrapBesideTheirGlyph) {
    QList<TButton*> buttons;
    QImage shown;
    DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([&](TForm& form) {
                           for (TButton* b : Children<TButton>(form)) {
                               EXPECT_TRUE(b->WordWrap());
                               EXPECT_EQ(b->ImageMargin(), 4);
                           }
                           TButton* first = Children<TButton>(form).value(0);
                           // Renders the button into an image, so the wrapping is judged by the
                           // pixels drawn and not by a property.
                           shown = first->Widget()->grab().toImage();
                           form.SetModalResult(mrOk);
                       }));
    // The @1 prefix gives the text to the first button instead of adding a paragraph; it is long
    // enough to need more than one line.
    ShowDlgMessage(0, 1, {"text", "@1Keep every change made"}, true);
    ASSERT_FALSE(shown.isNull());
    // Rows with dark caption pixels right of the glyph, inside the bevel, form separate bands:
    // one for each line.
    const int glyphRight = 4 + 24;
    int bands = 0;
    bool inBand = false;
    for (int y = 3; y < shown.height() - 3; ++y) {
        bool dark = false;
        // One dark pixel settles a row, so the scan of the row stops there.
        for (int x = glyphRight + 2; x < shown.width() - 4 && !dark; ++x)
            dark = qGray(shown.pixel(x, y)) < 100;
        // A band is counted only at the step from a light row to a dark one: dark rows 8 to 14 and
        // 20 to 26 would give two bands, not fourteen.
        if (dark && !inBand)
            ++bands;
        inBand = dark;
    }
    // The font decides how many lines the caption breaks into, so only the minimum that proves
    // wrapping is asked for.
    EXPECT_GE(bands, 2);
}

// The number of captions is the expected number of buttons for every set, but their texts are
// compared only for sets 4 and 5; width is the expected width of each button.
struct LayoutCase {
    int buttonSet;
    QStringList captions;
    int width;
};

TEST_F(Dialogs, ButtonsAreSpreadEvenlyBelowTheText) {
    const LayoutCase cases[] = {
        {0, {"&Ok"}, 100},
        {1, {"&Ok", "&Cancel"}, 100},
        {2, {"&Yes", "&No"}, 100},
        {4, {"A", "B"}, (400 - 50) / 2},
        {5, {"A", "B", ""}, (400 - 50) / 3},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.buttonSet);
        QList<QRect> rects;
        int clientHeight = 0;
        QStringList captions;
        bool glyphs = false;
        DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([&](TForm& form) {
                               for (TButton* b : Children<TButton>(form))
                                   rects.append(b->BoundsRect());
                               // Sorted from left to right so that rects[k - 1] is the k-th button
                               // in the position formula below.
                               std::sort(rects.begin(), rects.end(),
                                         [](QRect a, QRect b) { return a.left() < b.left(); });
                               captions = Captions(Children<TButton>(form));
                               clientHeight = form.ClientHeight();
                               // Icons are looked up on the Qt buttons inside the form; a single
                               // one with an icon is enough to set the flag.
                               for (QPushButton* push : form.findChildren<QPushButton*>())
                                   glyphs = glyphs || !push->icon().isNull();
                               form.SetModalResult(mrOk);
                           }));
        // The same entries serve every set. @1 occurs twice and the later one wins, so the first
        // button reads A and not Keep, and the prefixed entries may stand on either side of the
        // text.
        ShowDlgMessage(0, c.buttonSet, {"@1Keep", "text", "@1A", "@2B"}, true);
        // Sets 4 and 5 have neither captions nor glyphs of their own.
        EXPECT_EQ(glyphs, c.buttonSet < 4);
        const int n = int(c.captions.size());
        // Stops here on a wrong count, since the loop below indexes rects up to n - 1.
        ASSERT_EQ(rects.size(), n);
        if (c.buttonSet >= 4) {
            EXPECT_EQ(captions, c.captions);
        }
        for (int k = 1; k <= n; ++k) {
            const QRect r = rects[k - 1];
            // Whole-number division comes before the multiplication, and its remainder is dropped.
            // Set 1: (400 - 200 - 20) / 3 = 60, so the buttons start at 70 and 230. Set 5: the
            // width is 350 / 3 = 116 and the gap (400 - 348 - 20) / 4 = 8, so they start at 18,
            // 142 and 266. Reordering the terms would shift some results.
            EXPECT_EQ(r.left(), (400 - c.width * n - 20) / (n + 1) * k + c.width * (k - 1) + 10);
            EXPECT_EQ(r.width(), c.width);
            EXPECT_EQ(r.height(), 38);
            // The form's height follows from the buttons: it ends 10 pixels below their lower
            // edge.
            EXPECT_EQ(clientHeight, r.top() + 38 + 10);
        }
    }
}

TEST_F(Dialogs, ParagraphsStackRightOfThePictureAndLinksReachTheConfiguredHandler) {
    QList<QRect> paragraphs;
    QRect picture;
    DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([&](TForm& form) {
                           for (TvHTMLLabel* label : Children<TvHTMLLabel>(form))
                               paragraphs.append(label->BoundsRect());
                           picture = dynamic_cast<TvDlgForm&>(form).imgW->BoundsRect();
                           auto* link = Children<TvHTMLLabel>(form).value(1);
                           // Draws the label before its anchor list is read, so the rectangle used
                           // for the click belongs to a label that has been laid out and painted.
                           link->grab();
                           ASSERT_EQ(link->AnchorInfoList().size(), 1);
                           const TRect r = link->AnchorInfoList()[0].Rect;
                           const QPoint p((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
                           // The pointer is brought over the link first, as it would be with a
                           // real mouse, and then pressed at the same point.
                           QTest::mouseMove(link, p);
                           QTest::mouseClick(link, Qt::LeftButton, Qt::NoModifier, p);
                           form.SetModalResult(mrOk);
                       }));
    QString clicked;
    // The handler sits in the global configuration and refers to the local clicked, so it is
    // cleared again right after the call, before clicked goes out of scope.
    VemoCompConfig().vDBToolCfg.vDlg_AnchorClick = [&](QObject*, const QString& name) { clicked = name; };
    // Three entries give only two paragraphs: the number 77 is not text and adds none.
    ShowDlgMessage(3, 0, {"first", "see <A NAME=more>more</A>", 77}, true);
    VemoCompConfig().vDBToolCfg.vDlg_AnchorClick = {};
    EXPECT_EQ(picture, QRect(10, 10, 48, 48));
    ASSERT_EQ(paragraphs.size(), 2);
    // The text column starts at 68, which is the picture's left edge of 10, its width of 48 and a
    // gap of 10; it runs to 10 pixels before the right edge of the 400 wide form.
    EXPECT_EQ(paragraphs[0].topLeft(), QPoint(68, 18));
    EXPECT_EQ(paragraphs[0].width(), 400 - 68 - 10);
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach the edge before
    // the gap of 10.
    EXPECT_EQ(paragraphs[1].top(), paragraphs[0].bottom() + 1 + 10);
    EXPECT_EQ(clicked, "more");
}

// Return answers with the set's default button (Ok where there is one), else the first.
TEST_F(Dialogs, ReturnGivesTheDefaultButtonsResult) {
    const struct {
        int buttonSet;
        TModalResult returned;
    } cases[] = {{0, mrOk}, {1, mrOk}, {2, mrYes}, {3, mrYes}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buttonSet);
        DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([](TForm& form) {
                               QTest::keyClick(&form, Qt::Key_Return);
                           }));
        EXPECT_EQ(ShowDlgMessage(2, c.buttonSet, {"Go on?"}, true), c.returned);
    }
}

TEST_F(Dialogs, AnInformationHasItsCaptionAndOneOkButton) {
    QString caption;
    QStringList buttons;
    DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([&](TForm& form) {
                           caption = form.Caption();
                           buttons = Captions(Children<TButton>(form));
                           QTest::keyClick(&form, Qt::Key_Escape);
                       }));
    // The lone Ok button also serves as the cancel button, so Escape gives mrOk.
    EXPECT_EQ(ShowDlgInformation("Done.", true), mrOk);
    EXPECT_EQ(caption, "Information");
    EXPECT_EQ(buttons, QStringList({"&Ok"}));
}

TEST_F(Dialogs, FormattingPrefixesChangeTheFontAndAreRemoved) {
    // Prefixes are taken only from the start of the text, and several may follow each other. The
    // second case goes from size 8 to 10 and loses its outer blanks; a ^B at the end of a text
    // stays as written, and so does a ^ with no letter after it.
    const struct {
        const char* text;
        const char* rest;
        TFontStyles style;
        int sizeDelta;
    } cases[] = {
        {"^B^Ibold italic", "bold italic", TFontStyles(fsBold | fsItalic), 0},
        {"^U^L  big ", "big", TFontStyles(fsUnderline), 2},
        {"^X^Qhuge", "huge", TFontStyles(), 4},
        {"plain ^B", "plain ^B", TFontStyles(), 0},
        {"^B^", "^", TFontStyles(fsBold), 0},
    };
    for (const auto& c : cases) {
        // A fresh font for each case, because the function changes the font it is given and styles
        // would otherwise add up.
        TFont font;
        font.SetSize(8);
        EXPECT_EQ(ApplyFormattingPrefixes(c.text, font), c.rest);
        EXPECT_EQ(font.Style(), c.style) << c.text;
        EXPECT_EQ(font.Size(), 8 + c.sizeDelta) << c.text;
    }
}

// ---- The input box

TEST_F(Dialogs, InputReturnsTheTextOnlyWhenConfirmed) {
    DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([](TForm& form) {
                           TEdit* edit = Children<TEdit>(form).value(0);
                           ASSERT_TRUE(edit);
                           EXPECT_EQ(edit->Text(), "old");
                           // The whole old value is selected on opening, so typing replaces it.
                           EXPECT_EQ(edit->SelLength(), 3);
                           EXPECT_EQ(edit->PasswordChar(), "*");
                           edit->SetText("new");
                           QTest::keyClick(&form, Qt::Key_Return);
                           // Sets the answer only if Return has not done so already. This test is
                           // about the value handed back; that Return itself confirms is checked
                           // in the next test, which has no such fallback.
                           if (form.ModalResult() == mrNone)
                               form.SetModalResult(mrOk);
                       }));
    QString value = "old";
    EXPECT_TRUE(InputDlg("Name", "Your name:", value, false, {}, "*", 300));
    EXPECT_EQ(value, "new");

    DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([](TForm& form) {
                           Children<TEdit>(form).value(0)->SetText("ignored");
                           QTest::keyClick(&form, Qt::Key_Escape);
                       }));
    // The edit held "ignored" when Escape was pressed, yet value keeps "new": the caller's string
    // is written only on confirmation.
    EXPECT_FALSE(InputDlgSimple("Name", "Your name:", value));
    EXPECT_EQ(value, "new");
    // Requests are logged in the order of the calls, and the count of 2 relies on the log starting
    // empty for this test.
    ASSERT_EQ(DialogSeam::Requests().size(), 2u);
    EXPECT_EQ(DialogSeam::Requests()[1].title, "Name");
}

// The form is no Qt dialog, so Return reaches the default button only through the form.
TEST_F(Dialogs, ReturnAndKeypadEnterConfirmTheInput) {
    // The main Return key and Enter on the keypad are different key codes in Qt, and the keypad
    // one carries a modifier, so a check for one of them alone would miss the other.
    for (const auto& [key, modifiers] :
         {std::pair{Qt::Key_Return, Qt::NoModifier}, std::pair{Qt::Key_Enter, Qt::KeypadModifier}}) {
        SCOPED_TRACE(key);
        DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([key, modifiers](TForm& form) {
                               QLineEdit* edit = form.findChild<QLineEdit*>();
                               QTest::keyClicks(edit, "typed");
                               // The key goes to the edit, which has the focus in real use, and
                               // must travel on to the form. No modal result is set here, so the
                               // call returns true only if the default button was reached.
                               QTest::keyClick(edit, key, modifiers);
                           }));
        QString value;
        EXPECT_TRUE(InputDlgSimple("Input", "Find", value));
        EXPECT_EQ(value, "typed");
    }
}

TEST_F(Dialogs, InputFromAListWithoutTheValueSelectsNothing) {
    bool nothingSelected = false;
    DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([&](TForm& form) {
                           TComboBox* combo = Children<TComboBox>(form).value(0);
                           ASSERT_TRUE(combo);
                           // Index -1 is the combo's way of saying that nothing is selected. The
                           // drop-down list style lets the user pick from the items but not type,
                           // so a value outside the list has nowhere to show.
                           nothingSelected = combo->ItemIndex() == -1 && combo->Style() == csDropDownList;
                           form.SetModalResult(mrOk);
                       }));
    QString value = "missing";
    EXPECT_TRUE(InputDlg("Pick", "Which one?", value, true, {"one", "two"}, QString(), 300));
    EXPECT_TRUE(nothingSelected);
    EXPECT_EQ(value, "");
}

TEST_F(Dialogs, InputFromAListWithoutUseListSelectsTheItemAndItsText) {
    // Starts at -2, which is neither an index nor the -1 for no selection, so a lambda that did
    // not run cannot pass for a result.
    int itemIndex = -2;
    QString selected;
    DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([&](TForm& form) {
                           TComboBox* combo = Children<TComboBox>(form).value(0);
                           ASSERT_TRUE(combo);
                           itemIndex = combo->ItemIndex();
                           selected = combo->findChild<QLineEdit*>()->selectedText();
                           // Typed into the combo's inner line edit as a user would; with "two"
                           // still selected, the x takes its place instead of being added to it.
                           QTest::keyClicks(combo->findChild<QLineEdit*>(), "x");
                           form.SetModalResult(mrOk);
                       }));
    QString value = "two";
    EXPECT_TRUE(InputDlg("Pick", "Which one?", value, false, {"one", "two"}, QString(), 300));
    EXPECT_EQ(itemIndex, 1);
    EXPECT_EQ(selected, "two");
    // Typing replaces the selected text.
    EXPECT_EQ(value, "x");
}

TEST_F(Dialogs, InputLaysItsControlsOutBelowThePrompt) {
    QRect prompt, combo, ok, cancel;
    int clientHeight = 0;
    DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([&](TForm& form) {
                           prompt = Children<TvHTMLLabel>(form).value(0)->BoundsRect();
                           combo = Children<TComboBox>(form).value(0)->BoundsRect();
                           QList<TButton*> buttons = Children<TButton>(form);
                           std::sort(buttons.begin(), buttons.end(),
                                     [](TButton* a, TButton* b) { return a->Left() < b->Left(); });
                           ok = buttons[0]->BoundsRect();
                           cancel = buttons[1]->BoundsRect();
                           clientHeight = form.ClientHeight();
                           // Without the list-only style a value missing from the items is still
                           // shown as the combo's text.
                           EXPECT_EQ(Children<TComboBox>(form).value(0)->Text(), "three");
                           EXPECT_EQ(Children<TComboBox>(form).value(0)->DropDownCount(), 12);
                           form.SetModalResult(mrCancel);
                       }));
    QString value = "three";
    EXPECT_FALSE(InputDlg("Pick", "Which one?", value, false, {"one", "two"}, QString(), 300));
    EXPECT_EQ(prompt.topLeft(), QPoint(10, 10));
    // The width of 300 passed to InputDlg less a margin of 10 on either side.
    EXPECT_EQ(prompt.width(), 280);
    EXPECT_EQ(combo.left(), 10);
    EXPECT_EQ(combo.top(), prompt.bottom() + 1 + 10);
    EXPECT_EQ(combo.width(), 280);
    EXPECT_EQ(ok, QRect(10, combo.bottom() + 1 + 10, 100, 38));
    // The second button starts at 10 + 100 + 20 = 130, level with the first.
    EXPECT_EQ(cancel, QRect(130, ok.top(), 100, 38));
    EXPECT_EQ(clientHeight, ok.bottom() + 1 + 10);
}

}  // namespace

namespace {

// Messages asked through the seam by the layers below show in the library's box (Escape:
// the cancel button, the only one of a lone "&Ok").
struct PresentedCase {
    // Names the case in a failure trace. The icon and buttons go into the request, the key is
    // pressed in the box, and the caption, button captions and answer are what must come back.
    const char* what;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    const char* caption;
    QStringList buttonCaptions;
    Qt::Key key;
    QMessageBox::StandardButton answer;
};

// The program's messages are plain text: a path holding markup, an ampersand or what reads as
// a caption or button prefix shows exactly as written, in plain labels drawing it as it is.
TEST_F(Dialogs, ProgramMessagesShowTheirTextExactlyAsWritten) {
    const QStringList lines = {QStringLiteral("Cannot open file \"/tmp/<B>bold</B> & <BR>more.ini\"."),
                               QStringLiteral("^Bnot bold"), QStringLiteral("@1not a button"),
                               QStringLiteral("^Cnot the caption"),
                               QStringLiteral("<VAR>x</VAR> <A x>y</A>")};
    QString caption;
    QStringList buttons;
    QList<QPair<QString, int>> shown;
    int markupLabels = 0;
    DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([&](TForm& form) {
                           caption = form.Caption();
                           buttons = Captions(Children<TButton>(form));
                           // Labels that read markup are counted apart from the plain ones; the
                           // expected 0 shows that no line went through a label that could
                           // interpret its tags.
                           markupLabels = int(Children<TvHTMLLabel>(form).size());
                           for (const TLabel* label : Children<TLabel>(form))
                               shown.append({label->DisplayText(), label->Width()});
                           form.SetModalResult(mrOk);
                       }));
    // One string goes in and is split at the line breaks, giving one label for each of the five
    // lines. The single &Ok shows that the @1 line did not rename the button.
    EXPECT_EQ(ShowDlgLines(4, 0, lines.join(u'\n')), mrOk);
    EXPECT_EQ(caption, "Error");
    EXPECT_EQ(buttons, QStringList{"&Ok"});
    EXPECT_EQ(markupLabels, 0);
    ASSERT_EQ(shown.size(), lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(shown[i].first, lines[i]);
        // Half of the measured width leaves room for a label font other than the application's,
        // while a label sized for much less than the full text still fails.
        EXPECT_GE(shown[i].second, QFontMetrics(QApplication::font()).horizontalAdvance(lines[i]) / 2)
            << "the whole text is laid out, tags and all: " << lines[i].toStdString();
    }
}

TEST_F(Dialogs, SeamMessagesShowInTheMessageBoxOneParagraphALine) {
    const PresentedCase cases[] = {
        {"an error",
         QMessageBox::Critical,
         QMessageBox::Ok,
         "Error",
         {"&Ok"},
         Qt::Key_Escape,
         QMessageBox::Ok},
        {"a question",
         QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
         "Question",
         {"&Yes", "&No", "&Cancel"},
         Qt::Key_Escape,
         QMessageBox::Cancel},
        {"a warning to confirm",
         QMessageBox::Warning,
         QMessageBox::Ok | QMessageBox::Cancel,
         "Warning",
         {"&Ok", "&Cancel"},
         Qt::Key_Escape,
         QMessageBox::Cancel},
        {"no kind: the request's title",
         QMessageBox::NoIcon,
         QMessageBox::Ok,
         "Quorvane",
         {"&Ok"},
         Qt::Key_Escape,
         QMessageBox::Ok},
    };
    // Routes messages asked through the seam to the library's box for the whole program, not just
    // for this test.
    UseDlgMessageForAllMessages();
    // The guard removes the presenter on any way out of the test, including an early return from
    // an assertion; the fixture does not do this.
    const auto restore = qScopeGuard([] { DialogSeam::SetMessagePresenter({}); });
    for (const PresentedCase& c : cases) {
        SCOPED_TRACE(c.what);
        QString caption;
        QStringList buttons;
        QStringList paragraphs;
        // The request below is of kind Message, but the presenter answers it by opening a form, so
        // the script is written for kind Form.
        DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([&](TForm& form) {
                               caption = form.Caption();
                               buttons = Captions(Children<TButton>(form));
                               for (const TCustomLabel* label : Children<TCustomLabel>(form))
                                   paragraphs << label->Caption();
                               QTest::keyClick(&form, c.key);
                           }));
        DialogSeam::Request request;
        request.kind = DialogSeam::Kind::Message;
        // The title is the same in all cases, yet only the one without an icon shows it; the
        // others take the caption of their kind.
        request.title = QStringLiteral("Quorvane");
        request.text = QStringLiteral("First line.\nSecond line.");
        request.icon = c.icon;
        request.buttons = c.buttons;
        // The box ends with a modal result, which has to come back as the matching QMessageBox
        // button: Escape on Yes, No and Cancel returns QMessageBox::Cancel.
        EXPECT_EQ(DialogSeam::Ask(request).button, c.answer);
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(buttons, c.buttonCaptions);
        EXPECT_EQ(paragraphs, QStringList({"First line.", "Second line."}));
    }
}

}  // namespace
