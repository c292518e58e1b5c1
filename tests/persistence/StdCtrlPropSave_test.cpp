/*
 * Saves, reads and deletes the properties of standard controls through a property saver and
 * compares both sides: the section text in the settings file and the state of the live controls.
 * Each test starts from a new form built from kControlsForm, with a few values the fixture sets in
 * code. A run names some components, hands them to the saver with an action and leaves one section
 * per component, "Main." plus its name. The suffix that keeps items from being stored lives in a
 * global configuration, so it has to be put back after a test that changes it.
 */
#include "persistence/StdCtrlPropSave.h"

#include "foundation/gui/VemoCompGlobalCfg.h"
#include "persistence/PropSaveAssertion.h"
#include "platform/gui/StdButtons.h"
#include "platform/gui/StdColorBox.h"
#include "platform/gui/StdComboBox.h"
#include "platform/gui/StdDateTimePicker.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/StdListBox.h"
#include "platform/gui/StdMemo.h"
#include "platform/gui/StdMenus.h"
#include "platform/gui/StdRadioGroup.h"
#include "platform/gui/StdTabs.h"
#include "platform/gui/TStrings.h"
#include "PropSaveMainFixture.h"

namespace {

// One control of every kind the saver stores, plus a few variants; the coordinator runs
// nothing by itself.
const char* kControlsForm = R"(object Main: TForm
  object PSFile: TPropSaveFile
    FileName = '$(SETTINGS)'
  end
  object PSMain: TPropSaveMain
    PropSaveFile = PSFile
    PropSaveEvents = pseNone
    FormSavePos = False
  end
  object mNotes: TMemo
    Lines.Strings = (
      'first'
      'second')
  end
  object lbNames: TListBox
    Items.Strings = (
      'Anna'
      'Bert')
    ItemIndex = 1
  end
  object lbMulti: TListBox
    MultiSelect = True
    Items.Strings = (
      'a'
      'b'
      'c')
  end
  object lbFixed_nostore: TListBox
    Items.Strings = (
      'x'
      'y')
    ItemIndex = 0
  end
  object clbFlags: TCheckListBox
    Items.Strings = (
      'one'
      'two')
  end
  object cbList: TComboBox
    Style = csDropDownList
    Items.Strings = (
      'fast'
      'slow')
    ItemIndex = 1
  end
  object cbFree_nostore: TComboBox
    Items.Strings = (
      'red')
    Text = 'typed'
  end
  object chBackup: TCheckBox
    Checked = True
  end
  object rgSort: TRadioGroup
    Items.Strings = (
      'Name'
      'Date')
    ItemIndex = 1
  end
  object rbFirst: TRadioButton
    Checked = True
  end
  object eDir: TEdit
    Text = 'C:\Forms'
  end
  object pmMain: TPopupMenu
    object miWrap: TMenuItem
      Caption = 'Wrap'
      Checked = True
    end
  end
  object tcView: TTabControl
    Tabs.Strings = (
      'List'
      'Details')
    TabIndex = 1
  end
  object pcPages: TPageControl
    object tsOne: TTabSheet
      Caption = 'One'
    end
    object tsTwo: TTabSheet
      Caption = 'Two'
    end
  end
  object clrMark: TColorBox
    Selected = clRed
  end
  object dtpSince: TDateTimePicker
    ShowCheckbox = True
  end
  object dtpPlain: TDateTimePicker
  end
end
)";

// Holds the form with its coordinator and settings file, and gives the tests short ways to run an
// action and to write or read a section. form_ is destroyed with the fixture object, so it is
// still alive while TearDown runs.
class StdCtrlPropSaveTest : public PropSaveFormFixture {
protected:
    // The base fixture is set up first, then the form is created, then the controls are found in
    // it. The active page, the dates and the cleared check mark are set here because kControlsForm
    // does not give them; the expected texts of several tests rely on these values.
    void SetUp() override {
        PropSaveFormFixture::SetUp();
        form_ = Create(QString::fromUtf8(kControlsForm));
        main_ = Find<TPropSaveMain>(*form_, "PSMain");
        file_ = Find<TPropSaveFile>(*form_, "PSFile");
        Find<TPageControl>(*form_, "pcPages")->SetActivePageIndex(1);
        // The time of day is set so that the tests can tell a stored date from a stored date and
        // time: 14:30 must not come back after a read.
        Find<TDateTimePicker>(*form_, "dtpSince")
            ->SetDateTime(EncodeDate(2024, 3, 5) + EncodeTime(14, 30, 0, 0));
        Find<TDateTimePicker>(*form_, "dtpSince")->SetChecked(false);
        // Unlike dtpSince this picker shows no check box, so its section is expected to hold a
        // Date and no DateChecked.
        Find<TDateTimePicker>(*form_, "dtpPlain")
            ->SetDateTime(EncodeDate(2020, 1, 2) + EncodeTime(8, 0, 0, 0));
    }
    // The suffix is global, and SuffixedBoxesKeepTheirDesignedItems changes and clears it. Without
    // this line the tests that run after it in the same process would see the items of the
    // _nostore boxes stored.
    void TearDown() override {
        VemoCompConfig().PropSaveCfg.Suffix_BlockSaveItems = QStringLiteral("_nostore");
        PropSaveFormFixture::TearDown();
    }

    // Sets the component list anew before the action, so a run handles the components named in
    // this call and not those of an earlier one.
    void Run(const QStringList& entries, TPropSaveAction action) {
        main_->StdCtrl()->SetComponents(TStringList(entries));
        main_->StdCtrl()->ProcComps(action);
    }
    // The lines are separated by LF with none after the last: split would turn a closing LF into
    // one more, empty line.
    void WriteSection(const QString& name, const QString& lines) {
        file_->WriteSection(name, TStringList(lines.split(u'\n')));
    }
    // The section's lines, LF-terminated.
    QString Section(const QString& name) {
        TStringList lines;
        file_->ReadSection(name, lines);
        QString text;
        for (const QString& line : lines.Lines())
            text += line + u'\n';
        return text;
    }

    // Owns the form; the two pointers below are components looked up in it and must not be used
    // once it is gone.
    std::unique_ptr<TForm> form_;
    TPropSaveMain* main_ = nullptr;
    TPropSaveFile* file_ = nullptr;
};

// Compares the whole section, so a key too many fails as surely as a missing one. The table also
// shows which variant stores what: a multi-select list has a Selected flag per item in place of
// ItemIndex, a _nostore box leaves out ItemsCount and its items, and a radio group or tab control
// stores its index alone.
TEST_F(StdCtrlPropSaveTest, EachKindSavesItsKeys) {
    struct Case {
        const char* name;
        // The expected section in the form Section returns: each line ends with LF, the last one
        // too.
        QString lines;
    };
    // Enumerated and coloured values are stored as numbers: a checked box has State=1, and clRed,
    // whose red part is the low byte of the colour, is written as 255. An unselected check list
    // still writes ItemIndex=-1.
    const Case cases[] = {
        {"mNotes", "ItemsCount=2\nItem0=first\nItem1=second\n"},
        {"lbNames", "ItemsCount=2\nItem0=Anna\nItem1=Bert\nItemIndex=1\n"},
        {"lbMulti", "ItemsCount=3\nItem0=a\nItem1=b\nItem2=c\nSelected0=0\nSelected1=0\nSelected2=0\n"},
        {"lbFixed_nostore", "ItemIndex=0\n"},
        {"clbFlags", "ItemsCount=2\nItem0=one\nItem1=two\nItemIndex=-1\nChecked0=0\nChecked1=0\n"},
        {"cbList", "ItemsCount=2\nItem0=fast\nItem1=slow\nItemIndex=1\n"},
        {"cbFree_nostore", "Text=typed\n"},
        {"chBackup", "State=1\n"},
        {"rgSort", "ItemIndex=1\n"},
        {"rbFirst", "Checked=1\n"},
        {"eDir", "Text=C:\\Forms\n"},
        {"miWrap", "Checked=1\n"},
        {"tcView", "ItemIndex=1\n"},
        {"pcPages", "ItemIndex=1\n"},
        {"clrMark", "Color=255\n"},
        {"dtpSince", "Date=2024-03-05\nDateChecked=0\n"},
        {"dtpPlain", "Date=2020-01-02\n"},
    };
    for (const Case& c : cases) {
        // One control per run, all into the same store. Every case has its own section, so what
        // earlier cases saved cannot show up in the text compared here.
        Run({c.name}, psaSave);
        EXPECT_EQ(Section(QStringLiteral("Main.") + c.name), c.lines) << c.name;
    }
}

// Goes through the coordinator, after which not even an empty section header may be left in the
// settings text.
TEST_F(StdCtrlPropSaveTest, EachKindIsDeletedWithItsSection) {
    // A control added to the form has to be named here and in the list of the next test as well,
    // or its deletion goes unchecked.
    const QStringList all = {"mNotes",         "lbNames",  "lbMulti", "lbFixed_nostore", "clbFlags", "cbList",
                             "cbFree_nostore", "chBackup", "rgSort",  "rbFirst",         "eDir",     "miWrap",
                             "tcView",         "pcPages",  "clrMark", "dtpSince",        "dtpPlain"};
    Run(all, psaSave);
    Run(all, psaDelete);
    EXPECT_EQ(IniText(*file_), "");
}

TEST_F(StdCtrlPropSaveTest, EachKindDeletesItsOwnKeysAndNoOthers) {
    const QStringList all = {"mNotes",         "lbNames",  "lbMulti", "lbFixed_nostore", "clbFlags", "cbList",
                             "cbFree_nostore", "chBackup", "rgSort",  "rbFirst",         "eDir",     "miWrap",
                             "tcView",         "pcPages",  "clrMark", "dtpSince",        "dtpPlain"};
    Run(all, psaSave);
    // Each section gets a key the saver does not know before the deletion. For dtpSince, Date and
    // DateChecked must go while Foreign=stays remains; a saver that forgets one of its keys leaves
    // it in the text, and one that erases too much loses Foreign.
    for (const QString& name : all) {
        const QString section = QStringLiteral("Main.") + name;
        file_->WriteString(section, QStringLiteral("Foreign"), QStringLiteral("stays"));
        // The saver itself, not the coordinator's erasing of the whole section.
        main_->StdCtrl()->ProcCompProps(psaDelete, file_, form_->FindComponent(name), section);
        EXPECT_EQ(Section(section), "Foreign=stays\n") << name.toStdString();
    }
}

// Every stored value differs from the state the form starts with, so a control that is not read at
// all fails its check.
TEST_F(StdCtrlPropSaveTest, ReadingSetsEveryKindFromTheStore) {
    // The count of 1 replaces both designed lines, and _#9_ is the escaped tab that must come back
    // as a real one.
    WriteSection("Main.mNotes", "ItemsCount=1\nItem0=new_#9_line");
    // The designed list has two items, so index 2 exists only once the three stored items are in
    // place: items have to be read before the index.
    WriteSection("Main.lbNames", "ItemsCount=3\nItem0=A\nItem1=B\nItem2=C\nItemIndex=2");
    // No count and no Selected1 here: the three designed items stay, and the item without a flag
    // stays unselected.
    WriteSection("Main.lbMulti", "Selected0=1\nSelected2=1");
    WriteSection("Main.clbFlags", "Checked1=1");
    WriteSection("Main.cbList", "ItemIndex=0");
    WriteSection("Main.chBackup", "State=2");
    WriteSection("Main.rgSort", "ItemIndex=0");
    WriteSection("Main.rbFirst", "Checked=0");
    WriteSection("Main.eDir", "Text=D:\\Work");
    WriteSection("Main.miWrap", "Checked=0");
    WriteSection("Main.tcView", "ItemIndex=0");
    WriteSection("Main.pcPages", "ItemIndex=0");
    // 65280 is 0x00FF00, the green part in the second byte; the check below compares with that
    // value.
    WriteSection("Main.clrMark", "Color=65280");
    WriteSection("Main.dtpSince", "Date=2022-11-30\nDateChecked=1");
    Run({"mNotes", "lbNames", "lbMulti", "clbFlags", "cbList", "chBackup", "rgSort", "rbFirst", "eDir",
         "miWrap", "tcView", "pcPages", "clrMark", "dtpSince"},
        psaRead);
    EXPECT_EQ(Find<TMemo>(*form_, "mNotes")->Lines()->Strings(), QStringList{"new\tline"});
    auto* names = Find<TListBox>(*form_, "lbNames");
    EXPECT_EQ(names->Items()->Strings(), QStringList({"A", "B", "C"}));
    EXPECT_EQ(names->ItemIndex(), 2);
    auto* multi = Find<TListBox>(*form_, "lbMulti");
    EXPECT_TRUE(multi->Selected(0));
    EXPECT_FALSE(multi->Selected(1));
    EXPECT_TRUE(multi->Selected(2));
    auto* flags = Find<TCheckListBox>(*form_, "clbFlags");
    EXPECT_FALSE(flags->Checked(0));
    EXPECT_TRUE(flags->Checked(1));
    EXPECT_EQ(Find<TComboBox>(*form_, "cbList")->ItemIndex(), 0);
    EXPECT_EQ(Find<TCheckBox>(*form_, "chBackup")->State(), cbGrayed);
    EXPECT_EQ(Find<TRadioGroup>(*form_, "rgSort")->ItemIndex(), 0);
    EXPECT_FALSE(Find<TRadioButton>(*form_, "rbFirst")->Checked());
    EXPECT_EQ(Find<TEdit>(*form_, "eDir")->Text(), "D:\\Work");
    EXPECT_FALSE(Find<TMenuItem>(*form_, "miWrap")->Checked());
    EXPECT_EQ(Find<TTabControl>(*form_, "tcView")->TabIndex(), 0);
    EXPECT_EQ(Find<TPageControl>(*form_, "pcPages")->ActivePageIndex(), 0);
    EXPECT_EQ(Find<TColorBox>(*form_, "clrMark")->Selected(), TColor(0x00FF00));
    auto* since = Find<TDateTimePicker>(*form_, "dtpSince");
    // The picker held 14:30 before the read. Equality with the bare date shows that reading
    // replaces the time of day by midnight instead of keeping the old one.
    EXPECT_EQ(since->DateTime(), EncodeDate(2022, 11, 30));
    EXPECT_TRUE(since->Checked());
}

// Nothing is written before the read, so each key is missing. For these controls a missing key
// means "keep what is there", except for Date, which has a default of its own.
TEST_F(StdCtrlPropSaveTest, MissingKeysLeaveTheDesignExceptTheDate) {
    Run({"mNotes", "lbNames", "clbFlags", "cbList", "chBackup", "rgSort", "eDir", "dtpSince", "dtpPlain"},
        psaRead);
    EXPECT_EQ(Find<TMemo>(*form_, "mNotes")->Lines()->Strings(), QStringList({"first", "second"}));
    EXPECT_EQ(Find<TListBox>(*form_, "lbNames")->ItemIndex(), 1);
    EXPECT_EQ(Find<TComboBox>(*form_, "cbList")->ItemIndex(), 1);
    EXPECT_EQ(Find<TCheckBox>(*form_, "chBackup")->State(), cbChecked);
    EXPECT_EQ(Find<TRadioGroup>(*form_, "rgSort")->ItemIndex(), 1);
    EXPECT_EQ(Find<TEdit>(*form_, "eDir")->Text(), "C:\\Forms");
    // Without a stored date a picker shows today, without time of day; its check box stays.
    auto* since = Find<TDateTimePicker>(*form_, "dtpSince");
    // Today is expected to be 1 June 2024, so this check depends on the clock being held at that
    // day. Neither designed date, 5 March 2024 nor 2 January 2020, may survive.
    EXPECT_EQ(since->DateTime(), EncodeDate(2024, 6, 1));
    EXPECT_FALSE(since->Checked());
    EXPECT_EQ(Find<TDateTimePicker>(*form_, "dtpPlain")->DateTime(), EncodeDate(2024, 6, 1));
}

// An empty text is a value and not the absence of one: it is written as a key with nothing after
// the equals sign. Were the key left out, the read would take it as missing and "typed later"
// would stay in the edit.
TEST_F(StdCtrlPropSaveTest, EmptyEditTextIsStoredAndRestored) {
    auto* edit = Find<TEdit>(*form_, "eDir");
    edit->SetText("");
    Run({"eDir"}, psaSave);
    EXPECT_EQ(Section("Main.eDir"), "Text=\n");
    edit->SetText("typed later");
    Run({"eDir"}, psaRead);
    EXPECT_EQ(edit->Text(), "");
}

TEST_F(StdCtrlPropSaveTest, DateTimePickerKeepsOnlyTheDate) {
    auto* since = Find<TDateTimePicker>(*form_, "dtpSince");
    Run({"dtpSince"}, psaSave);
    EXPECT_EQ(Section("Main.dtpSince"), "Date=2024-03-05\nDateChecked=0\n");
    // Date, time and check mark are all moved away from what was saved, so each of them has to
    // come from the store to pass the checks below.
    since->SetDateTime(EncodeDate(2000, 1, 1) + EncodeTime(11, 0, 0, 0));
    since->SetChecked(true);
    Run({"dtpSince"}, psaRead);
    EXPECT_EQ(since->DateTime(), EncodeDate(2024, 3, 5)) << "midnight of the stored date";
    EXPECT_FALSE(since->Checked());
}

// The suffix works in both directions: when reading, stored items are passed over, and when
// saving, they are not written. The index or text of the box is still stored and restored.
TEST_F(StdCtrlPropSaveTest, SuffixedBoxesKeepTheirDesignedItems) {
    auto* fixed = Find<TListBox>(*form_, "lbFixed_nostore");
    // Index 1 fits the two designed items but not the single stored one, so it can be set only if
    // the stored list is ignored.
    WriteSection("Main.lbFixed_nostore", "ItemsCount=1\nItem0=stored\nItemIndex=1");
    Run({"lbFixed_nostore"}, psaRead);
    EXPECT_EQ(fixed->Items()->Strings(), QStringList({"x", "y"}));
    EXPECT_EQ(fixed->ItemIndex(), 1);

    auto* free = Find<TComboBox>(*form_, "cbFree_nostore");
    // The text "green" is no item of the box. It is restored although Item0=blue from the same
    // section is not.
    WriteSection("Main.cbFree_nostore", "ItemsCount=1\nItem0=blue\nText=green");
    Run({"cbFree_nostore"}, psaRead);
    EXPECT_EQ(free->Items()->Strings(), QStringList{"red"});
    EXPECT_EQ(free->Text(), "green");

    // Compared with regard to case; an empty suffix never matches.
    VemoCompConfig().PropSaveCfg.Suffix_BlockSaveItems = QStringLiteral("_NOSTORE");
    Run({"lbFixed_nostore"}, psaSave);
    EXPECT_EQ(Section("Main.lbFixed_nostore"), "ItemsCount=2\nItem0=x\nItem1=y\nItemIndex=1\n");
    // Every name ends in an empty string, so a plain comparison of name ends would block the items
    // of all boxes; the empty suffix has to be handled apart.
    VemoCompConfig().PropSaveCfg.Suffix_BlockSaveItems.clear();
    Run({"cbFree_nostore"}, psaSave);
    EXPECT_EQ(Section("Main.cbFree_nostore"), "ItemsCount=1\nItem0=red\nText=green\n");
}

// A drop-down list can show only one of its items, so its index is stored; a box with a free edit
// part may hold a text that is no item, so the text is stored instead.
TEST_F(StdCtrlPropSaveTest, ComboBoxStyleChoosesIndexOrText) {
    auto* combo = Find<TComboBox>(*form_, "cbList");
    // The style has to change before the text is set: "own text" is not among the items, and a
    // drop-down list could not hold it.
    combo->SetStyle(csDropDown);
    combo->SetText("own text");
    Run({"cbList"}, psaSave);
    EXPECT_EQ(Section("Main.cbList"), "ItemsCount=2\nItem0=fast\nItem1=slow\nText=own text\n");
    combo->SetStyle(csDropDownList);
    combo->SetItemIndex(0);
    Run({"cbList"}, psaSave);
    // The Text line of the first save is gone: saving also removes the key that belongs to the
    // other style, so the section never holds both.
    EXPECT_EQ(Section("Main.cbList"), "ItemsCount=2\nItem0=fast\nItem1=slow\nItemIndex=0\n");
}

// Values that are missing or cannot be used leave the control as it is, item by item, even if
// other keys of the same section are read.
TEST_F(StdCtrlPropSaveTest, CheckMarksAndStatesKeepWhatIsNotStored) {
    auto* flags = Find<TCheckListBox>(*form_, "clbFlags");
    // Grayed is neither checked nor unchecked. If a missing Checked0 were read as a default of 0
    // or 1, this third state would be lost.
    flags->SetState(0, cbGrayed);
    WriteSection("Main.clbFlags", "Checked1=1");
    Run({"clbFlags"}, psaRead);
    EXPECT_EQ(flags->State(0), cbGrayed);
    EXPECT_EQ(flags->State(1), cbChecked);

    // A state out of range is no state.
    auto* check = Find<TCheckBox>(*form_, "chBackup");
    // The stored states run from 0 to 2, where 1 is checked and 2 is grayed, so 7 is passed over
    // and the designed check mark stays.
    WriteSection("Main.chBackup", "State=7");
    Run({"chBackup"}, psaRead);
    EXPECT_EQ(check->State(), cbChecked);
}

// The count decides whether there is a stored list at all. Without it Item0 is ignored; with a
// count of 0 the list is known to be empty, and the memo is cleared.
TEST_F(StdCtrlPropSaveTest, MemoLinesChangeOnlyWithAStoredCount) {
    auto* memo = Find<TMemo>(*form_, "mNotes");
    WriteSection("Main.mNotes", "Item0=orphan");
    Run({"mNotes"}, psaRead);
    EXPECT_EQ(memo->Lines()->Strings(), QStringList({"first", "second"}));
    WriteSection("Main.mNotes", "ItemsCount=0");
    Run({"mNotes"}, psaRead);
    EXPECT_TRUE(memo->Lines()->Strings().isEmpty());
}

// CanSave answers false for a component it has no keys for, while a run over such a component
// throws. A menu item can be saved but its popup menu cannot, and a page control can but not its
// single sheet.
TEST_F(StdCtrlPropSaveTest, OnlyTheTwelveKindsCanBeSaved) {
    TStdCtrlPropSave& saver = *main_->StdCtrl();
    EXPECT_TRUE(saver.CanSave(Find<TMemo>(*form_, "mNotes")));
    EXPECT_TRUE(saver.CanSave(Find<TMenuItem>(*form_, "miWrap")));
    EXPECT_FALSE(saver.CanSave(Find<TPopupMenu>(*form_, "pmMain")));
    EXPECT_FALSE(saver.CanSave(Find<TTabSheet>(*form_, "tsOne")));
    EXPECT_FALSE(saver.CanSave(form_.get()));
    EXPECT_THROW(Run({"tsOne"}, psaSave), EPropSaveAssertion);
}

}  // namespace
