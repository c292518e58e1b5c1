/*
 * Tests how the coordinator moves values between a form and its settings file: which form events
 * start a pass, in what order savers and handlers run, and how stored bounds are applied, limited
 * and written. A typical test writes a settings file, builds a form from FormText and then looks
 * at the controls, the journal and the file. Reading may already happen while Create runs, so the
 * file and the form's own handlers have to be in place before it. Saving may happen as late as the
 * form's destruction, so a test resets the form before it checks the text on disk.
 */
#include "persistence/PropSaveMain.h"

#include "foundation/gui/VemoCompGlobalCfg.h"
#include "persistence/PositionPropSave.h"
#include "persistence/PropSaveAssertion.h"
#include "persistence/StdCtrlPropSave.h"
#include "platform/gui/StdButtons.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/StdPanel.h"
#include "platform/gui/TStrings.h"
#include "PropSaveMainFixture.h"

#include <QCoreApplication>

namespace {

// A form at (100, 80) sized 300 x 200 with an edit its coordinator stores. formLines and
// mainLines add properties to the form and to the coordinator, children more components.
QString FormText(const QString& formLines = {}, const QString& mainLines = {}, const QString& children = {}) {
    // The three-argument arg replaces the placeholders in one step, so a "%1" inside an inserted
    // text stays as it is. $(SETTINGS) is left for Load to fill in.
    return QStringLiteral(R"(object Main: TForm
  Left = 100
  Top = 80
  Width = 300
  Height = 200
%1
  object PSFile: TPropSaveFile
    FileName = '$(SETTINGS)'
  end
  object PSMain: TPropSaveMain
    PropSaveFile = PSFile
    StdCtrl.Components.Strings = (
      'eDir')
%2
  end
  object eDir: TEdit
    Text = 'design'
  end
%3
end
)")
        .arg(formLines, mainLines, children);
}

// Holds a value for the edit but no Main_XY section, so the form itself starts without a stored
// position.
const QByteArray kStoredDir = "[Main.eDir]\r\nText=stored\r\n";

// Gives short access to the three components that FormText puts on the form, and a journal in
// which handlers show their order.
class PropSaveMainTest : public PropSaveFormFixture {
protected:
    void TearDown() override {
        // The hook is global and may hold references to locals of the finished test, so it must
        // not outlive that test.
        VemoCompConfig().Global_OnVemoCompGeneralEvent = nullptr;
        PropSaveFormFixture::TearDown();
    }

    static TEdit* Dir(const TForm& form) { return Find<TEdit>(form, "eDir"); }
    static TPropSaveMain* Main(const TForm& form) { return Find<TPropSaveMain>(form, "PSMain"); }
    static TPropSaveFile* File(const TForm& form) { return Find<TPropSaveFile>(form, "PSFile"); }

    // Shows the form and lets the platform activate it.
    static bool Activate(TForm& form) {
        form.Show();
        form.activateWindow();
        // At most 100 rounds of about 10 ms, so a platform that does not activate the window
        // yields false rather than a hang.
        for (int i = 0; i < 100 && !form.isActiveWindow(); ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return form.isActiveWindow();
    }

    // Google Test builds a new fixture object for each test, so the journal starts empty.
    QStringList journal_;
};

TEST_F(PropSaveMainTest, ReadsBeforeTheFormsOwnCreationAndSavesAfterItsDestruction) {
    WriteSettings(kStoredDir);
    auto form = Create(FormText(), [&](TForm& f) {
        // Set before loading, so the coordinator finds the handler in place and can run its read
        // ahead of it.
        f.OnCreate = [&](QObject* sender) {
            EXPECT_EQ(sender, &f);
            journal_ << "OnCreate " + Dir(f)->Text();
        };
        f.OnDestroy = [&](QObject*) {
            journal_ << "OnDestroy";
            // Changed in the form's own handler and yet expected in the file, because the save
            // pass comes after it.
            Dir(f)->SetText("set on destroy");
        };
    });
    EXPECT_EQ(journal_, QStringList{"OnCreate stored"});
    form.reset();
    EXPECT_EQ(journal_, QStringList({"OnCreate stored", "OnDestroy"}));
    // The form's section is new and comes after the stored one; the edit's section is written anew.
    EXPECT_EQ(SettingsText(),
              "[Main_XY]\nWinMinMax=0\nLeft=100\nRight=400\nTop=80\nBottom=280\n\n"
              "[Main.eDir]\nText=set on destroy\n\n");
}

TEST_F(PropSaveMainTest, ShowHideEventsReadOnceUntilTheFormIsHidden) {
    WriteSettings(kStoredDir);
    auto form = Create(FormText({}, "    PropSaveEvents = pseFormShowHide"), [&](TForm& f) {
        f.OnShow = [&](QObject*) { journal_ << "OnShow " + Dir(f)->Text(); };
        f.OnHide = [&](QObject*) { journal_ << "OnHide"; };
    });
    TEdit* dir = Dir(*form);
    EXPECT_EQ(dir->Text(), "design") << "creation reads nothing";
    form->Show();
    EXPECT_EQ(journal_, QStringList{"OnShow stored"});

    dir->SetText("edited");
    // Control and store now differ, so the text tells what happened: "edited" means that no read
    // took place.
    File(*form)->WriteString("Main.eDir", "Text", "changed behind");
    // Calling the event directly stands for a second show while the form is still visible.
    form->OnShow(form.get());
    EXPECT_EQ(dir->Text(), "edited") << "no second read without a hide";

    form->Hide();
    // The hide has saved the edit's text over "changed behind".
    EXPECT_EQ(File(*form)->ReadString("Main.eDir", "Text", ""), "edited");
    File(*form)->WriteString("Main.eDir", "Text", "changed behind");
    form->Show();
    EXPECT_EQ(dir->Text(), "changed behind");
    EXPECT_EQ(journal_, QStringList({"OnShow stored", "OnShow edited", "OnHide", "OnShow changed behind"}));
}

TEST_F(PropSaveMainTest, WithoutEventsOnlyExplicitCallsMoveValues) {
    WriteSettings(kStoredDir);
    auto form = Create(FormText({}, "    PropSaveEvents = pseNone"));
    TEdit* dir = Dir(*form);
    EXPECT_EQ(dir->Text(), "design");
    // The test gave the form no handlers, so one found here could only come from the coordinator.
    EXPECT_FALSE(form->OnCreate || form->OnDestroy || form->OnActivate) << "nothing hooked";
    Main(*form)->ReadProperties();
    EXPECT_EQ(dir->Text(), "stored");
    dir->SetText("not saved");
    // Destruction must not save either, or the file would hold "not saved".
    form.reset();
    EXPECT_EQ(SettingsText(), "[Main.eDir]\nText=stored\n\n");
}

TEST_F(PropSaveMainTest, PassRunsFormPositionBoundsValuesOtherSaversThenTheEvent) {
    // Saver2 is a separate saver that joins the passes through its PropSaveMain property. Unlinked
    // has no such link, and its list names a component that does not exist, so a pass that ran it
    // would throw.
    auto form = Create(FormText({},
                                "    PropSaveEvents = pseNone\n"
                                "    CtrlPosition.Components.Strings = (\n"
                                "      'pnTools')",
                                R"(  object pnTools: TPanel
    Left = 5
    Top = 6
    Width = 50
    Height = 20
  end
  object chOpt: TCheckBox
  end
  object Saver2: TStdCtrlPropSave
    PropSaveMain = PSMain
    Components.Strings = (
      'chOpt')
  end
  object Unlinked: TStdCtrlPropSave
    Components.Strings = (
      'nothing')
  end)"));
    TPropSaveMain* main = Main(*form);
    TPropSaveFile* file = File(*form);
    // Shared by the three savers, so one journal shows their order. The numbers are 0 for reading,
    // 1 for saving and 2 for deleting.
    const auto note = [&](TCustomPropSave* saver, TPropSaveAction action) {
        journal_ << saver->Name() + u' ' + QString::number(int(action));
    };
    main->CtrlPosition()->OnProcComponents = note;
    main->StdCtrl()->OnProcComponents = note;
    Find<TStdCtrlPropSave>(*form, "Saver2")->OnProcComponents = note;
    main->OnSaveProperties = [&](TPropSaveFile* psFile, const QString& key) {
        EXPECT_EQ(psFile, file);
        journal_ << "saved " + key;
        // A value of the application under the same form key; no saver lists it, so the delete
        // pass leaves it in the file.
        psFile->WriteBool(key + ".App", "Done", true);
    };
    main->OnReadProperties = [&](TPropSaveFile*, const QString& key) { journal_ << "read " + key; };

    main->SaveProperties();
    // Sections appear in the order of the pass. Right and Bottom are stored as edges: for the
    // panel 5 + 50 = 55 and 6 + 20 = 26.
    EXPECT_EQ(IniText(*file),
              "[Main_XY]\nWinMinMax=0\nLeft=100\nRight=400\nTop=80\nBottom=280\n\n"
              "[Main.pnTools_XY]\nLeft=5\nRight=55\nTop=6\nBottom=26\n\n"
              "[Main.eDir]\nText=design\n\n[Main.chOpt]\nState=0\n\n[Main.App]\nDone=1\n");
    main->ReadProperties();
    main->DeleteProperties();
    // Saving and reading end with their event. Neither handler runs for the delete pass, so the
    // list ends with "Saver2 2".
    EXPECT_EQ(journal_,
              QStringList({"CtrlPosition 1", "StdCtrl 1", "Saver2 1", "saved Main", "CtrlPosition 0",
                           "StdCtrl 0", "Saver2 0", "read Main", "CtrlPosition 2", "StdCtrl 2", "Saver2 2"}));
    EXPECT_EQ(IniText(*file), "[Main_XY]\n\n[Main.pnTools_XY]\n\n[Main.App]\nDone=1\n")
        << "the position sections stay, emptied; the application's own values stay";
}

TEST_F(PropSaveMainTest, FormKeyPrefixesEverySection) {
    auto form = Create(FormText({}, "    FormKey = 'Editor'"));
    EXPECT_EQ(Main(*form)->GetFormKey(), "Editor");
    Main(*form)->SaveProperties();
    EXPECT_TRUE(File(*form)->SectionExists("Editor_XY"));
    EXPECT_TRUE(File(*form)->SectionExists("Editor.eDir"));
    EXPECT_FALSE(File(*form)->SectionExists("Main_XY"));
    // An empty key falls back to the form's name.
    Main(*form)->SetFormKey({});
    EXPECT_EQ(Main(*form)->GetFormKey(), "Main");
}

TEST_F(PropSaveMainTest, WithoutFormSavePosThePositionIsNeitherReadNorWritten) {
    // Differs from the design in bounds and in window state, so a read of this section would show
    // in the checks below.
    WriteSettings("[Main_XY]\r\nWinMinMax=2\r\nLeft=10\r\nRight=110\r\nTop=10\r\nBottom=110\r\n");
    auto form = Create(FormText({}, "    FormSavePos = False"));
    EXPECT_EQ(form->BoundsRect(), QRect(100, 80, 300, 200));
    EXPECT_FALSE(Main(*form)->IsMaximized);
    // Erased first, so a section found after the save could only be newly written.
    File(*form)->EraseSection("Main_XY");
    Main(*form)->SaveProperties();
    EXPECT_FALSE(File(*form)->SectionExists("Main_XY"));
}

TEST_F(PropSaveMainTest, MaximisedFormOpensWithItsNormalBoundsAndMaximisesWhenActivated) {
    // The values are edges, not sizes: 450 - 50 gives the width 400 and 340 - 40 the height 300.
    // WinMinMax=2 asks for a maximised window, which is put off until the form is activated.
    WriteSettings("[Main_XY]\r\nWinMinMax=2\r\nLeft=50\r\nRight=450\r\nTop=40\r\nBottom=340\r\n");
    auto form = Create(FormText(), [&](TForm& f) {
        f.OnActivate = [&](QObject*) { journal_ << "OnActivate " + QString::number(int(f.WindowState())); };
    });
    TPropSaveMain* main = Main(*form);
    EXPECT_TRUE(main->FormIsSaved());
    EXPECT_EQ(form->BoundsRect(), QRect(50, 40, 400, 300));
    EXPECT_EQ(form->WindowState(), wsNormal);
    EXPECT_EQ(form->Position(), poDesigned) << "the platform must not move it";
    // Marks the maximising as still to be done; activation carries it out and clears the mark.
    EXPECT_TRUE(main->IsMaximized);

    ASSERT_TRUE(Activate(*form));
    EXPECT_EQ(form->WindowState(), wsMaximized);
    EXPECT_FALSE(main->IsMaximized);
    ASSERT_FALSE(journal_.isEmpty());
    // The 2 is the number of wsMaximized. Only the first entry is compared, so further activations
    // would not matter.
    EXPECT_EQ(journal_.first(), "OnActivate 2") << "the form's own handler runs after maximising";

    // Saved maximised: the normal bounds stored before stay.
    form.reset();
    EXPECT_EQ(SettingsText(),
              "[Main_XY]\nWinMinMax=2\nLeft=50\nRight=450\nTop=40\nBottom=340\n\n"
              "[Main.eDir]\nText=design\n\n");
}

// Moved, then maximised or minimised: the place the form comes back to is what is stored, so
// the next start restores it there.
TEST_F(PropSaveMainTest, AMaximisedOrMinimisedFormStoresThePlaceItIsRestoredTo) {
    for (const TWindowState state : {wsMaximized, wsMinimized}) {
        // Written anew in each round, as destroying the form of the round before has changed the
        // file.
        WriteSettings("[Main_XY]\r\nWinMinMax=0\r\nLeft=50\r\nRight=450\r\nTop=40\r\nBottom=340\r\n");
        auto form = Create(FormText());
        ASSERT_TRUE(Activate(*form));
        // Gives the edges 70, 90, 450 and 350; the bounds of the maximised or minimised window
        // must not take their place in the file.
        form->SetBounds(70, 90, 380, 260);
        form->SetWindowState(state);
        ASSERT_EQ(form->WindowState(), state);
        form.reset();
        // Compared by its start, since the edit's section follows.
        EXPECT_TRUE(SettingsText().startsWith(
            QStringLiteral("[Main_XY]\nWinMinMax=%1\nLeft=70\nRight=450\nTop=90\nBottom=350\n\n")
                .arg(int(state))))
            << SettingsText().toStdString();
    }
}

TEST_F(PropSaveMainTest, FirstActivationPutsBackTheBoundsRead) {
    WriteSettings("[Main_XY]\r\nWinMinMax=0\r\nLeft=60\r\nRight=360\r\nTop=70\r\nBottom=270\r\n");
    auto form = Create(FormText());
    // As if the platform had placed the new window elsewhere.
    form->SetBounds(0, 0, 100, 100);
    // Activation applies the bounds read at creation once more: 60 to 360 and 70 to 270 give 300 x
    // 200.
    ASSERT_TRUE(Activate(*form));
    EXPECT_EQ(form->BoundsRect(), QRect(60, 70, 300, 200));
    EXPECT_EQ(form->WindowState(), wsNormal);
}

TEST_F(PropSaveMainTest, FirstStartKeepsTheDesignedBoundsPulledIntoTheDesktop) {
    const QRect desktop = DesktopRect();
    // The cases are computed from the desktop, so an empty one would make them meaningless.
    ASSERT_FALSE(desktop.isEmpty());
    struct Case {
        const char* limit;
        QRect expected;
    };
    // The designed 50 x 60 lies outside the desktop, to the upper left. With the limit it moves to
    // the corner and grows to 120 x 120; without the limit it stays as designed.
    const Case cases[] = {
        {"True", QRect(desktop.left(), desktop.top(), 120, 120)},
        {"False", QRect(desktop.left() - 500, desktop.top() - 100, 50, 60)},
    };
    for (const Case& c : cases) {
        const QString formLines = QStringLiteral("  Left = %1\n  Top = %2\n  Width = 50\n  Height = 60")
                                      .arg(desktop.left() - 500)
                                      .arg(desktop.top() - 100);
        auto form = Create(FormText(formLines, QStringLiteral("    FormLimitToScreen = %1").arg(c.limit)));
        EXPECT_EQ(form->BoundsRect(), c.expected) << c.limit;
        EXPECT_FALSE(Main(*form)->FormIsSaved());
        form.reset();
        // The destroyed form has saved its position; with the file left in place the next case
        // would not be a first start.
        QFile::remove(SettingsPath());
    }
}

TEST_F(PropSaveMainTest, PositionOnAMissingMonitorComesBackIntoTheDesktop) {
    const QRect desktop = DesktopRect();
    // QRect::right() is left + width - 1, so the edge is computed from the width instead. On a
    // desktop from 0 to 1920, far is 4920 and the form comes back at 1920 - 400 = 1520.
    const int far = desktop.left() + desktop.width() + 3000;
    WriteSettings(QStringLiteral("[Main_XY]\r\nWinMinMax=0\r\nLeft=%1\r\nRight=%2\r\nTop=%3\r\nBottom=%4\r\n")
                      .arg(far)
                      .arg(far + 400)
                      .arg(desktop.top() + 10)
                      .arg(desktop.top() + 310)
                      .toLatin1());
    auto form = Create(FormText());
    // Size and top are kept; only the left edge moves, just far enough for the form to end at the
    // desktop's right edge.
    EXPECT_EQ(form->BoundsRect(),
              QRect(desktop.left() + desktop.width() - 400, desktop.top() + 10, 400, 300));
}

TEST_F(PropSaveMainTest, FormsThatCannotBeResizedReadOnlyTheirPosition) {
    struct Case {
        const char* borderStyle;
        QSize expected;
    };
    // The stored size is 500 x 400 and the designed one 300 x 200, so the result tells which was
    // used. The stored position is expected in all five cases.
    const Case cases[] = {
        {"bsDialog", QSize(300, 200)},   {"bsSingle", QSize(300, 200)},      {"bsNone", QSize(300, 200)},
        {"bsSizeable", QSize(500, 400)}, {"bsSizeToolWin", QSize(500, 400)},
    };
    for (const Case& c : cases) {
        // Needed in each round, because the form of the round before saved its own bounds when it
        // was destroyed.
        WriteSettings("[Main_XY]\r\nWinMinMax=0\r\nLeft=20\r\nRight=520\r\nTop=30\r\nBottom=430\r\n");
        auto form = Create(FormText(QStringLiteral("  BorderStyle = %1").arg(c.borderStyle)));
        EXPECT_EQ(form->BoundsRect(), QRect(QPoint(20, 30), c.expected)) << c.borderStyle;
        form.reset();
    }
}

TEST_F(PropSaveMainTest, DisableAllStopsOnlyTheAutomaticPasses) {
    WriteSettings("[Main_XY]\r\nWinMinMax=0\r\nLeft=20\r\nRight=520\r\nTop=30\r\nBottom=430\r\n" +
                  kStoredDir);
    // DisableAll belongs to the settings file component, so it is added right after that
    // component's FileName line.
    auto form = Create(
        FormText().replace("FileName = '$(SETTINGS)'", "FileName = '$(SETTINGS)'\n    DisableAll = True"));
    TPropSaveMain* main = Main(*form);
    EXPECT_EQ(Dir(*form)->Text(), "design");
    EXPECT_FALSE(main->FormIsSaved());
    // An explicit call works in spite of DisableAll and brings in both the edit's text and the
    // bounds.
    main->ReadProperties();
    EXPECT_EQ(Dir(*form)->Text(), "stored");
    EXPECT_EQ(form->BoundsRect(), QRect(20, 30, 500, 400));
}

TEST_F(PropSaveMainTest, GeneralEventsMarkConstructionAndLoading) {
    std::vector<std::pair<QObject*, int>> events;
    // Set before Create, or the events of construction would be missed. Only pointers and numbers
    // are kept; the senders are matched once the form is loaded and its components can be found.
    VemoCompConfig().Global_OnVemoCompGeneralEvent = [&](QObject* sender, int id, QObject*, QObject*,
                                                         QVariant&) { events.emplace_back(sender, id); };
    auto form = Create(FormText({}, "    PropSaveEvents = pseNone"));
    TPropSaveMain* main = Main(*form);
    QStringList seen;
    // Events of other senders are dropped, while the order of the rest is kept.
    for (const auto& [sender, id] : events)
        for (QObject* object : {static_cast<QObject*>(main), static_cast<QObject*>(main->CtrlPosition()),
                                static_cast<QObject*>(main->StdCtrl())})
            if (sender == object)
                seen << object->objectName() + u' ' + QString::number(id);
    // In both phases the two built-in savers report ahead of their coordinator: 1101 for
    // construction, then 1102 for loading.
    EXPECT_EQ(seen, QStringList({"CtrlPosition 1101", "StdCtrl 1101", "PSMain 1101", "CtrlPosition 1102",
                                 "StdCtrl 1102", "PSMain 1102"}));
}

TEST_F(PropSaveMainTest, AssertionInTheReadHookSkipsTheFormsHandlerAndReadsAgainNextTime) {
    WriteSettings(kStoredDir);
    // Not built with Create, where the exception would destroy the form; the test goes on using
    // it.
    auto form = std::make_unique<TForm>(nullptr);
    form->OnCreate = [&](QObject*) { journal_ << "OnCreate " + Dir(*form)->Text(); };
    QString text = FormText();
    // Names a component that the form does not have, which makes the read pass throw.
    text.replace("'eDir')", "'nothing')");
    try {
        Load(*form, text);
        ADD_FAILURE() << "no error";
    } catch (const EPropSaveAssertion& e) {
        EXPECT_EQ(e.Message(), "CustomPropSave: component \"nothing\" not found. (PropSaveMain)");
    }
    EXPECT_TRUE(journal_.isEmpty());

    // With the list put right, raising the event again starts a new read, because the failed one
    // does not count as done.
    Main(*form)->StdCtrl()->SetComponents(TStringList(QStringList{"eDir"}));
    form->OnCreate(form.get());
    EXPECT_EQ(journal_, QStringList{"OnCreate stored"});

    // Destroying a form whose save pass fails must not throw out of its destructor.
    Main(*form)->StdCtrl()->SetComponents(TStringList(QStringList{"nothing"}));
    form.reset();
}

TEST_F(PropSaveMainTest, RemovedComponentsAreForgotten) {
    int ownDestroy = 0;
    auto form = Create(FormText(), [&](TForm& f) { f.OnDestroy = [&](QObject*) { ++ownDestroy; }; });
    TPropSaveMain* main = Main(*form);
    // The form owns this component, but the coordinator points to it and has to drop that pointer.
    delete File(*form);
    EXPECT_EQ(main->PropSaveFile(), nullptr);
    bool handlerRan = false;
    main->OnSaveProperties = [&](TPropSaveFile*, const QString&) { handlerRan = true; };
    // This list would make the saver throw if it ran, so a quiet save shows that the pass stopped
    // before it.
    main->StdCtrl()->SetComponents(TStringList(QStringList{"nothing"}));
    // Without a settings file the pass does nothing: no saver looks for its components.
    EXPECT_NO_THROW(main->SaveProperties());
    EXPECT_FALSE(handlerRan);

    // The form gets its own handlers back.
    delete main;
    form.reset();
    // One call shows that the form's own handler is back in place and runs once, although the
    // coordinator is gone.
    EXPECT_EQ(ownDestroy, 1);
}

TEST_F(PropSaveMainTest, DeleteOfAMaximisedFormLeavesTheStoredBounds) {
    WriteSettings("[Main_XY]\r\nWinMinMax=0\r\nLeft=20\r\nRight=520\r\nTop=30\r\nBottom=430\r\n");
    auto form = Create(FormText({}, "    PropSaveEvents = pseNone"));
    // The window state decides what is deleted: while maximised only WinMinMax goes, and in the
    // normal state the four edges go as well, leaving the section empty.
    form->SetWindowState(wsMaximized);
    Main(*form)->DeleteProperties();
    EXPECT_EQ(IniText(*File(*form)), "[Main_XY]\nLeft=20\nRight=520\nTop=30\nBottom=430\n");
    form->SetWindowState(wsNormal);
    Main(*form)->DeleteProperties();
    EXPECT_EQ(IniText(*File(*form)), "[Main_XY]\n");
}

}  // namespace
