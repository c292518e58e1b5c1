/*
 * Runs a coordinator's control and position savers against a form built from text and checks what
 * they leave in the settings store. Most tests share one path: a saver gets a list of entries,
 * ProcComps walks it to save, read or delete, and the store's INI text or the control's own values
 * show the result. Form, coordinator and store are built afresh for each test. A separate table
 * checks, without a form, the arithmetic that pulls bounds into a limiting rectangle.
 */
#include "persistence/CustomPropSave.h"

#include "persistence/LimitRect.h"
#include "persistence/PositionPropSave.h"
#include "persistence/PropSaveAssertion.h"
#include "persistence/StdCtrlPropSave.h"
#include "platform/gui/StdButtons.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/StdPanel.h"
#include "platform/gui/TStrings.h"
#include "PropSaveMainFixture.h"

#include <climits>

namespace {

// A form with nested panels, an unnamed panel and a label (a kind no saver stores values of);
// its coordinator runs nothing by itself and stores no form position.
const char* kNestedForm = R"(object Main: TForm
  Left = 100
  Top = 100
  Width = 400
  Height = 300
  object PSFile: TPropSaveFile
    FileName = '$(SETTINGS)'
  end
  object PSMain: TPropSaveMain
    PropSaveFile = PSFile
    PropSaveEvents = pseNone
    FormSavePos = False
  end
  object eDir: TEdit
    Text = 'dir'
  end
  object pnOuter: TPanel
    Left = 10
    Top = 20
    Width = 300
    Height = 200
    object eOuter: TEdit
      Text = 'outer'
    end
    object pnInner: TPanel
      object chInner: TCheckBox
        State = cbGrayed
      end
      object lbInner: TLabel
        Caption = 'label'
      end
    end
    object TPanel
      object eHidden: TEdit
        Text = 'hidden'
      end
    end
  end
end
)";

// main_ and file_ are plain pointers found inside form_, so they hold only while form_ lives. A
// test that deletes main_ must not call StdCtrl() afterwards, since that goes through main_.
class CustomPropSaveTest : public PropSaveFormFixture {
protected:
    void SetUp() override {
        PropSaveFormFixture::SetUp();
        form_ = Create(QString::fromUtf8(kNestedForm));
        main_ = Find<TPropSaveMain>(*form_, "PSMain");
        file_ = Find<TPropSaveFile>(*form_, "PSFile");
    }

    TStdCtrlPropSave& StdCtrl() { return *main_->StdCtrl(); }
    void SetEntries(TCustomPropSave& saver, const QStringList& entries) {
        saver.SetComponents(TStringList(entries));
    }

    std::unique_ptr<TForm> form_;
    TPropSaveMain* main_ = nullptr;
    TPropSaveFile* file_ = nullptr;
};

TEST_F(CustomPropSaveTest, OwnedSaversAreNamedSubComponentsOfTheCoordinator) {
    // The casts give both list elements one type; a braced list of two different pointer types
    // would not compile here.
    for (TCustomPropSave* saver : {static_cast<TCustomPropSave*>(main_->CtrlPosition()),
                                   static_cast<TCustomPropSave*>(main_->StdCtrl())}) {
        EXPECT_EQ(saver->Owner(), main_);
        EXPECT_EQ(saver->PropSaveMain(), main_);
        EXPECT_TRUE(saver->IsSubComponent());
        EXPECT_EQ(form_->FindComponent(saver->Name()), nullptr) << "not among the form's components";
    }
    EXPECT_EQ(main_->CtrlPosition()->Name(), "CtrlPosition");
    EXPECT_EQ(main_->StdCtrl()->Name(), "StdCtrl");
}

TEST_F(CustomPropSaveTest, PanelWithStarSavesEveryNamedControlInsideUnderTheFormKey) {
    SetEntries(StdCtrl(), {"pnOuter.*"});
    // Seeds a section for the label before the pass. The comparison below covers the whole store,
    // so the section would show up there if the saver merely passed the label over.
    file_->WriteString("Main.lbInner", "Stale", "x");
    StdCtrl().ProcComps(psaSave);
    // Nested panels are walked; the unnamed panel is skipped with what it holds; the label only
    // loses its section.
    EXPECT_EQ(IniText(*file_), "[Main.eOuter]\nText=outer\n\n[Main.chInner]\nState=2\n");
}

TEST_F(CustomPropSaveTest, FormNameWithStarProcessesTheFormAndAllItsControls) {
    // The entry is in lower case while the form is named Main, so names match without regard to
    // case. The sections come out in the order the controls have in the form text.
    SetEntries(StdCtrl(), {"main.*"});
    StdCtrl().ProcComps(psaSave);
    EXPECT_EQ(IniText(*file_),
              "[Main.eDir]\nText=dir\n\n[Main.eOuter]\nText=outer\n\n"
              "[Main.chInner]\nState=2\n");

    SetEntries(*main_->CtrlPosition(), {"Main.*"});
    // Drops the value sections of the first pass, so that what is checked next can come only from
    // the position saver.
    file_->Clear();
    main_->CtrlPosition()->ProcComps(psaSave);
    // The form itself has no owner, so its section is the form key and its own name.
    EXPECT_TRUE(file_->SectionExists("Main.Main_XY"));
    // Right is the far edge, not the width: Left 10 plus Width 300 gives 310.
    EXPECT_EQ(file_->ReadInteger("Main.pnOuter_XY", "Right", 0), 310);
}

TEST_F(CustomPropSaveTest, WrongEntriesRaiseAssertionsNamingTheUnit) {
    struct Case {
        QString entry;
        QString message;
    };
    // The first three entries are not found: the form's own name counts only with a star, and a
    // dotted entry needs both parts to exist. The last two are found, but this saver has no values
    // to store for a panel or a label, which gives the other message. Under a star the same label
    // raises nothing.
    const Case cases[] = {
        {"nothing", "CustomPropSave: component \"nothing\" not found. (PropSaveMain)"},
        {"Main", "CustomPropSave: component \"Main\" not found. (PropSaveMain)"},
        {"pnOuter.nothing", "CustomPropSave: component \"pnOuter.nothing\" not found. (PropSaveMain)"},
        {"pnOuter", "CustomPropSave: cannot save component \"pnOuter\". (PropSaveMain)"},
        {"lbInner", "CustomPropSave: cannot save component \"lbInner\". (PropSaveMain)"},
    };
    for (const Case& c : cases) {
        SetEntries(StdCtrl(), {c.entry});
        try {
            StdCtrl().ProcComps(psaSave);
            // Reached only when no exception came; it records the failure and lets the loop go on
            // to the remaining entries.
            ADD_FAILURE() << "no error for " << c.entry.toStdString();
        } catch (const EPropSaveAssertion& e) {
            EXPECT_EQ(e.Message(), c.message);
            EXPECT_EQ(EPropSaveAssertion::SourceUnit(), "PropSaveMain");
        }
    }
}

TEST_F(CustomPropSaveTest, AnErrorEndsThePassAndAMissingStarEntryIsSkipped) {
    int passes = 0;
    StdCtrl().OnProcComponents = [&](TCustomPropSave*, TPropSaveAction) { ++passes; };
    // The four entries are taken in order: the star entry finds nothing and is passed over, eDir
    // is saved, "nothing" throws, and eOuter is never reached. What was written before the error
    // stays in the store, and the event that reports a pass is not raised.
    SetEntries(StdCtrl(), {"gone.*", "eDir", "nothing", "eOuter"});
    EXPECT_THROW(StdCtrl().ProcComps(psaSave), EPropSaveAssertion);
    EXPECT_EQ(IniText(*file_), "[Main.eDir]\nText=dir\n");
    EXPECT_EQ(passes, 0);
}

TEST_F(CustomPropSaveTest, DottedEntryNamesAComponentOwnedByAnother) {
    // A component that owns others, as a frame does.
    auto* frame = new TPanel(form_.get());
    frame->SetName("frPaths");
    frame->SetParent(form_.get());
    // The frame is both owner and parent of this edit. The owner is what counts for the look-up
    // and the key: the form owns frPaths but not ePath, so the entry has to name both.
    auto* edit = new TEdit(frame);
    edit->SetName("ePath");
    edit->SetParent(frame);
    edit->SetText("p");
    SetEntries(StdCtrl(), {"frPaths.ePath"});
    StdCtrl().ProcComps(psaSave);
    EXPECT_EQ(IniText(*file_), "[Main.frPaths.ePath]\nText=p\n");
    EXPECT_EQ(StdCtrl().GetKey(edit), "Main.frPaths.ePath");

    SetEntries(StdCtrl(), {"ePath"});
    EXPECT_THROW(StdCtrl().ProcComps(psaSave), EPropSaveAssertion) << "not owned by the form";
}

TEST_F(CustomPropSaveTest, SectionNamesFollowFormKeyAndKeyHandler) {
    auto* edit = Find<TEdit>(*form_, "eOuter");
    EXPECT_EQ(StdCtrl().GetKey(edit), "Main.eOuter") << "ownership, not the parent chain";
    // The key is built at each call, so a new form key shows at once, without a pass.
    main_->SetFormKey("Custom");
    EXPECT_EQ(StdCtrl().GetKey(edit), "Custom.eOuter");
    // The handler receives the form key alone, here Custom, and adds the rest itself, which gives
    // Custom/eOuter. If the component's name were already in the key, it would appear twice.
    StdCtrl().OnGetKeyString = [](TComponent* comp, QString& key) { key = key + u'/' + comp->Name(); };
    EXPECT_EQ(StdCtrl().GetKey(edit), "Custom/eOuter");
    // The handler is still set, yet the key is empty; the handler's text would have held at least
    // the slash.
    TEdit unnamed(nullptr);
    EXPECT_EQ(StdCtrl().GetKey(&unnamed), "");
}

TEST_F(CustomPropSaveTest, DisabledComponentsLoseTheirSectionsEvenWhenRead) {
    SetEntries(StdCtrl(), {"eDir", "eOuter"});
    StdCtrl().ProcComps(psaSave);
    auto* edit = Find<TEdit>(*form_, "eDir");
    // Differs from the stored text, so a read that reached this edit would be seen: it would turn
    // the text back to "dir".
    edit->SetText("changed");
    StdCtrl().DisableComponents().append(edit);
    StdCtrl().ProcComps(psaRead);
    EXPECT_EQ(edit->Text(), "changed");
    EXPECT_EQ(IniText(*file_), "[Main.eOuter]\nText=outer\n");

    // The list holds guarded references. Destroying the component turns its entry to null but does
    // not remove it, so code that walks the list has to expect nulls.
    delete edit;
    ASSERT_EQ(StdCtrl().DisableComponents().size(), 1);
    EXPECT_TRUE(StdCtrl().DisableComponents().first().isNull()) << "a destroyed component drops out";
}

TEST_F(CustomPropSaveTest, ChildrenOfADisabledPanelKeepThePassAction) {
    SetEntries(StdCtrl(), {"pnOuter.*"});
    StdCtrl().ProcComps(psaSave);
    // Disabling applies to the panel itself and is not passed down. The check box inside is still
    // read, going from cbUnchecked back to the stored cbGrayed, and it keeps its section.
    StdCtrl().DisableComponents().append(Find<TPanel>(*form_, "pnInner"));
    auto* check = Find<TCheckBox>(*form_, "chInner");
    check->SetState(cbUnchecked);
    StdCtrl().ProcComps(psaRead);
    EXPECT_EQ(check->State(), cbGrayed);
    EXPECT_TRUE(file_->SectionExists("Main.chInner"));
}

TEST_F(CustomPropSaveTest, DisabledSaverDoesNothingAndOthersReportEachPass) {
    std::vector<TPropSaveAction> passes;
    StdCtrl().OnProcComponents = [&](TCustomPropSave* sender, TPropSaveAction action) {
        EXPECT_EQ(sender, &StdCtrl());
        passes.push_back(action);
    };
    SetEntries(StdCtrl(), {"eDir"});
    // A disabled saver leaves ProcComps before it touches the store, and it does not raise the
    // event either.
    StdCtrl().SetDisable(true);
    StdCtrl().ProcComps(psaSave);
    EXPECT_TRUE(passes.empty());
    EXPECT_FALSE(file_->SectionExists("Main.eDir"));

    StdCtrl().SetDisable(false);
    // Each of the three actions raises the event once, in the order the passes ran.
    for (TPropSaveAction action : {psaSave, psaRead, psaDelete})
        StdCtrl().ProcComps(action);
    EXPECT_EQ(passes, (std::vector<TPropSaveAction>{psaSave, psaRead, psaDelete}));
}

TEST_F(CustomPropSaveTest, PropsIsStoredTellsWhetherTheSectionHoldsLines) {
    auto* edit = Find<TEdit>(*form_, "eDir");
    // Asked before any entry is set: the answer comes from the store and does not depend on the
    // entry list.
    EXPECT_FALSE(StdCtrl().PropsIsStored(edit));
    SetEntries(StdCtrl(), {"eDir"});
    StdCtrl().ProcComps(psaSave);
    EXPECT_TRUE(StdCtrl().PropsIsStored(edit));
    StdCtrl().ProcComps(psaDelete);
    EXPECT_FALSE(StdCtrl().PropsIsStored(edit));
}

TEST_F(CustomPropSaveTest, SaverForgetsItsCoordinatorWhenItGoes) {
    // The saver is a local object owned by the form. It goes at the end of the test body, while
    // form_ is still there.
    TStdCtrlPropSave saver(form_.get());
    saver.SetPropSaveMain(main_);
    SetEntries(saver, {"eDir"});
    // Only the coordinator goes; the form and file_ stay valid for the checks below. The saver
    // must drop its pointer here, or ProcComps would use a destroyed object.
    delete main_;
    EXPECT_EQ(saver.PropSaveMain(), nullptr);
    saver.ProcComps(psaSave);  // without a coordinator: nothing to do
    EXPECT_FALSE(file_->SectionExists("Main.eDir"));
}

TEST(TLimitRect, PullsBoundsIntoTheRectangle) {
    struct Case {
        QRect limit;
        int min;
        int in[4];
        int out[4];
    };
    // Bounds are moved before they are cut. In the first row the right edge 900 is 100 past 800,
    // so both sides move left by 100 and the width stays 200. In the second row the width 5 is
    // below the minimum 30, so the right edge becomes 10 + 30 = 40. With the limit starting at
    // -1920 the right edge is -1920 + 3840 = 1920, so 5000 to 5400 moves to 1520 to 1920.
    const Case cases[] = {
        {QRect(0, 0, 800, 600), 30, {700, 100, 900, 300}, {600, 100, 800, 300}},
        {QRect(0, 0, 800, 600), 30, {10, 10, 15, 15}, {10, 10, 40, 40}},
        {QRect(0, 0, 800, 600), 30, {100, 100, 200, 200}, {100, 100, 200, 200}},
        // Wider and higher than the limit: ends at its edges.
        {QRect(0, 0, 800, 600), 30, {-100, -50, 1000, 700}, {0, 0, 800, 600}},
        {QRect(0, 0, 800, 600), 30, {-50, -20, 50, 80}, {0, 0, 50, 80}},
        // Too narrow at the right edge: grows past it.
        {QRect(0, 0, 800, 600), 30, {790, 590, 795, 595}, {790, 590, 820, 620}},
        {QRect(-1920, 0, 3840, 1080), 120, {5000, 100, 5400, 400}, {1520, 100, 1920, 400}},
        // Bounds as far apart as integers go, as a damaged settings file may hold them.
        {QRect(0, 0, 800, 600), 30, {-32000, 10, INT_MAX, 20}, {0, 10, 800, 40}},
        {QRect(0, 0, 800, 600), 30, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 800, 600}},
    };
    for (const Case& c : cases) {
        TLimitRect limit;
        limit.SetRect(c.limit);
        limit.SetMinWidthHeight(c.min);
        // LimitBounds changes its four arguments in place, so it works on copies and the table row
        // stays as it was for the failure text.
        int l = c.in[0], t = c.in[1], r = c.in[2], b = c.in[3];
        limit.LimitBounds(l, t, r, b);
        // The rectangles only bundle four numbers for one comparison. QRect counts its bottom
        // right point as inside, which makes both sides one wider and higher alike.
        EXPECT_EQ(QRect(QPoint(l, t), QPoint(r, b)),
                  QRect(QPoint(c.out[0], c.out[1]), QPoint(c.out[2], c.out[3])))
            << c.in[0] << "," << c.in[1] << "," << c.in[2] << "," << c.in[3];
    }
}

TEST_F(CustomPropSaveTest, PositionSaverStoresBoundsInItsOwnSection) {
    TPositionPropSave& positions = *main_->CtrlPosition();
    SetEntries(positions, {"pnOuter"});
    positions.ProcComps(psaSave);
    EXPECT_EQ(IniText(*file_), "[Main.pnOuter_XY]\nLeft=10\nRight=310\nTop=20\nBottom=220\n");

    auto* panel = Find<TPanel>(*form_, "pnOuter");
    // Left 5 and the stored Right 310 give a width of 305. With Top gone, the panel's present top
    // of 50 is used, and the stored Bottom 220 then gives a height of 170.
    file_->WriteInteger("Main.pnOuter_XY", "Left", 5);
    file_->DeleteKey("Main.pnOuter_XY", "Top");
    panel->SetBounds(0, 50, 10, 10);
    positions.ProcComps(psaRead);
    EXPECT_EQ(panel->BoundsRect(), QRect(5, 50, 305, 170)) << "as stored, the missing top kept";

    positions.SetLimitToRect(true);
    positions.LimitRect()->SetRect(QRect(0, 0, 800, 600));
    // The stored edges 5 and 1000 are 995 apart, wider than the limit of 800, so the panel ends at
    // both edges of the limit. The vertical bounds 50 to 220 already fit and stay.
    file_->WriteInteger("Main.pnOuter_XY", "Right", 1000);
    positions.ProcComps(psaRead);
    EXPECT_EQ(panel->BoundsRect(), QRect(0, 50, 800, 170));

    positions.ProcComps(psaDelete);
    EXPECT_EQ(IniText(*file_), "[Main.pnOuter_XY]\n") << "the keys go, the section stays";
}

TEST_F(CustomPropSaveTest, PositionSaverKeepsStoredBoundsWithinWindowCoordinates) {
    TPositionPropSave& positions = *main_->CtrlPosition();
    SetEntries(positions, {"pnOuter"});
    // Each edge is held within plus or minus QWIDGETSIZE_MAX before the size is taken; INT_MAX
    // minus INT_MIN would not fit an int. A top of -32000 is inside that range and stays, so the
    // height becomes QWIDGETSIZE_MAX + 32000.
    file_->WriteInteger("Main.pnOuter_XY", "Left", INT_MIN);
    file_->WriteInteger("Main.pnOuter_XY", "Right", INT_MAX);
    file_->WriteInteger("Main.pnOuter_XY", "Top", -32000);
    file_->WriteInteger("Main.pnOuter_XY", "Bottom", 0x7FFFFFF0);
    positions.ProcComps(psaRead);
    auto* panel = Find<TPanel>(*form_, "pnOuter");
    EXPECT_EQ(panel->Left(), -QWIDGETSIZE_MAX);
    EXPECT_EQ(panel->Width(), 2 * QWIDGETSIZE_MAX);
    EXPECT_EQ(panel->Top(), -32000);
    EXPECT_EQ(panel->Height(), QWIDGETSIZE_MAX + 32000);
}

}  // namespace
