/*
 * Checks a TForm's size, window flags, showing, closing and destruction against the QWidget state
 * behind it. Tests that show a form set WA_DontShowOnScreen first, so the show and modal paths run
 * without a window appearing. Handlers are function members such as OnShow and OnDestroy, assigned
 * before the step that raises them.
 */
#include "platform/gui/TForm.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace {

TEST(TForm, ClientSizeFollowsTheConstraints) {
    TForm form(nullptr);
    form.Constraints()->SetMinWidth(600);
    form.Constraints()->SetMinHeight(500);
    // 728 × 593 lies above the minimum and is kept, while the later 300 × 200 is raised to 600 ×
    // 500.
    form.SetClientWidth(728);
    form.SetClientHeight(593);
    EXPECT_EQ(QSize(form.ClientWidth(), form.ClientHeight()), QSize(728, 593));
    form.SetBounds(form.Left(), form.Top(), 300, 200);
    EXPECT_EQ(QSize(form.Width(), form.Height()), QSize(600, 500));
    EXPECT_EQ(form.minimumSize(), QSize(600, 500));
}

// The title bar's buttons follow BorderStyle and BorderIcons; only sizeable windows resize.
TEST(TForm, BorderStyleAndIconsDecideTheTitleBarAndTheSize) {
    // A border style can withhold buttons the icons ask for: with all three icons, bsSizeable
    // shows three buttons, bsSingle loses maximise and bsDialog keeps only close.
    const struct {
        TFormBorderStyle style;
        TBorderIcons icons;
        bool close, minimise, maximise, fixed;
    } cases[] = {
        {bsSizeable, biSystemMenu | biMinimize | biMaximize, true, true, true, false},
        {bsSizeable, {}, false, false, false, false},
        {bsSingle, biSystemMenu | biMinimize | biMaximize, true, true, false, true},
        {bsDialog, biSystemMenu | biMinimize | biMaximize, true, false, false, true},
        {bsDialog, {}, false, false, false, true},
        {bsToolWindow, {}, false, false, false, true},
        {bsSizeToolWin, biSystemMenu, true, false, false, false},
    };
    for (const auto& c : cases) {
        // The cases share the same assertion lines, so the trace tells which style failed.
        SCOPED_TRACE(int(c.style));
        TForm form(nullptr);
        form.SetBorderStyle(c.style);
        form.SetBorderIcons(c.icons);
        form.SetBounds(0, 0, 300, 200);
        const Qt::WindowFlags flags = form.windowFlags();
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.close);
        EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimise);
        EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), c.maximise);
        // A fixed form has its minimum and maximum both equal to its current size, which leaves Qt
        // nothing to resize.
        EXPECT_EQ(form.minimumSize() == QSize(300, 200) && form.maximumSize() == QSize(300, 200), c.fixed);
    }
}

TEST(TForm, ScreenCentredPositionIsAppliedOnFirstShow) {
    TForm form(nullptr);
    form.SetPosition(poScreenCenter);
    // The size is set after the position, so centring must use the size at the time of showing. In
    // an available area of 800 × 600 at (0, 0) the form would land at (300, 250).
    form.SetClientWidth(200);
    form.SetClientHeight(100);
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.Show();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(form.pos(),
              QPoint(screen.left() + (screen.width() - 200) / 2, screen.top() + (screen.height() - 100) / 2));
}

TEST(TForm, ShowAndHideEventsAndModalResult) {
    TForm form(nullptr);
    form.setAttribute(Qt::WA_DontShowOnScreen);
    QStringList events;
    form.OnShow = [&](QObject*) { events << "show"; };
    form.OnHide = [&](QObject*) { events << "hide"; };
    // The modal loop ends as soon as a modal result is set; nothing waits for a person.
    QTimer::singleShot(0, &form, [&] { form.SetModalResult(1); });
    EXPECT_EQ(form.ShowModal(), 1);
    EXPECT_EQ(events, QStringList({"show", "hide"}));
    EXPECT_FALSE(form.isVisible());
}

TEST(TForm, CloseActionNoneKeepsTheFormOpen) {
    TForm form(nullptr);
    form.setAttribute(Qt::WA_DontShowOnScreen);
    // The action is passed by reference, and caNone overrides what Close would otherwise do.
    form.OnClose = [](QObject*, TForm::TCloseAction& action) { action = TForm::caNone; };
    form.Show();
    form.Close();
    EXPECT_TRUE(form.isVisible());
}

}  // namespace

namespace {

TEST(TForm, MaximisedKeepsItsRestoredBounds) {
    TForm form(nullptr);
    form.setAttribute(Qt::WA_DontShowOnScreen);
    form.SetBounds(10, 20, 300, 200);
    form.Show();
    form.SetWindowState(wsMaximized);
    EXPECT_EQ(form.WindowState(), wsMaximized);
    // While maximised, the form must still report the bounds it had before, or returning to normal
    // could not restore them.
    EXPECT_EQ(form.RestoredBounds(), QRect(10, 20, 300, 200)) << "the frame's place and the client's size";
    form.SetWindowState(wsNormal);
    EXPECT_EQ(form.WindowState(), wsNormal);
    EXPECT_EQ(form.BoundsRect(), QRect(10, 20, 300, 200));
}

}  // namespace

namespace {

// A form whose own state is gone once its destructor has run.
class TJournalForm : public TForm {
public:
    // The journal is held by reference and must outlive the form, since the destructor still
    // writes to it.
    explicit TJournalForm(QStringList& journal) : TForm(nullptr), journal_(journal) {
        OnDestroy = [this](QObject*) { journal_ << "OnDestroy sees " + state_; };
    }
    ~TJournalForm() override {
        // An OnDestroy raised after this point would journal "destroyed" instead of "the whole
        // form", which is how a late event shows up.
        state_ = "destroyed";
        journal_ << "~TJournalForm";
    }

private:
    QStringList& journal_;
    QString state_ = "the whole form";
};

TEST(TForm, OnDestroyRunsBeforeAnyDestructorHoweverTheFormIsDeleted) {
    const struct {
        const char* how;
        std::function<void(TJournalForm*)> remove;
    } cases[] = {
        {"delete", [](TJournalForm* form) { delete form; }},
        {"delete through a QObject pointer", [](TJournalForm* form) { delete static_cast<QObject*>(form); }},
        {"deleteLater",
         [](TJournalForm* form) {
             form->deleteLater();
             // deleteLater merely posts an event, and no event loop runs here, so the deferred
             // deletes are sent by hand; a null receiver means all objects.
             QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         }},
        {"its Qt parent",
         [](TJournalForm* form) {
             auto* parent = new QWidget;
             form->setParent(parent);
             // A QWidget deletes its children, so the form goes without being deleted by name.
             delete parent;
         }},
    };
    for (const auto& c : cases) {
        QStringList journal;
        c.remove(new TJournalForm(journal));
        EXPECT_EQ(journal, QStringList({"OnDestroy sees the whole form", "~TJournalForm"})) << c.how;
    }
}

TEST(TForm, FormOnTheStackRaisesOnDestroyOnce) {
    int raised = 0;
    {
        // No delete expression takes part here, yet the event must come, and not twice. The
        // counter lives outside the block so it can be read afterwards.
        TForm form(nullptr);
        form.OnDestroy = [&](QObject*) { ++raised; };
    }
    EXPECT_EQ(raised, 1);
}

}  // namespace
