/*
 * Loads one form description that holds the standard controls and checks both the properties it
 * sets and how the controls then behave. The fixture registers the control classes once, then
 * builds a new form from the text for each test, so a test may change or delete controls freely.
 * Tests fetch components by the names in the text and drive them through their own methods or
 * through the Qt widgets inside them. Handlers named in the text end up in the form's list of
 * clicks, and others are set as lambdas on the control.
 */
#include "platform/gui/FormLoader.h"
#include "platform/core/FormReader.h"
#include "platform/gui/StandardControls.h"
#include "platform/gui/StdButtons.h"
#include "platform/gui/StdColorBox.h"
#include "platform/gui/StdComboBox.h"
#include "platform/gui/StdDateTimePicker.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/StdFileDialogs.h"
#include "platform/gui/StdImage.h"
#include "platform/gui/StdLabel.h"
#include "platform/gui/StdListBox.h"
#include "platform/gui/StdMemo.h"
#include "platform/gui/StdMenus.h"
#include "platform/gui/StdPanel.h"
#include "platform/gui/StdProgressBar.h"
#include "platform/gui/StdRadioGroup.h"
#include "platform/gui/StdTabs.h"
#include "platform/gui/StdTimer.h"
#include "platform/gui/TForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The form text names its handlers as plain words, such as OnClick = Clicked, so Clicked is
// Q_INVOKABLE to be found by name at run time. It stores the sender's object name, which lets a
// test check who fired and how often. Q_OBJECT in a .cpp file needs the matching .moc include at
// the end of the file.
class TControlsForm : public TForm {
    Q_OBJECT
public:
    explicit TControlsForm(TComponent* owner) : TForm(owner) {}
    Q_INVOKABLE void Clicked(QObject* sender) { clicks.append(sender->objectName()); }
    QStringList clicks;
};

// The tests depend on these names, values and nesting, so a change here usually needs a change in
// the expectations below. Some references point forward: lbDir names eDir, eDir names pmEdit and
// pcPages names tsTwo before those objects appear, so they can be resolved only once the later
// objects exist.
const char* kForm = R"(object ControlsForm: TControlsForm
  Caption = 'Controls'
  ClientWidth = 600
  ClientHeight = 500
  object lbDir: TLabel
    Left = 10
    Top = 8
    Caption = '&Directory:'
    FocusControl = eDir
    Alignment = taRightJustify
    Layout = tlCenter
  end
  object eDir: TEdit
    Left = 8
    Top = 24
    Width = 200
    Height = 21
    Text = 'c:\forms'
    MaxLength = 40
    CharCase = ecUpperCase
    TextHint = 'folder'
    PopupMenu = pmEdit
    OnChange = Clicked
  end
  object m: TMemo
    Left = 8
    Top = 50
    Width = 300
    Height = 100
    Lines.Strings = (
      'first'
      'second')
    ReadOnly = True
    ScrollBars = ssBoth
    WordWrap = False
  end
  object btOk: TButton
    Left = 320
    Top = 20
    Width = 75
    Height = 17
    Caption = '&OK'
    Default = True
    ModalResult = mrOk
    OnClick = Clicked
  end
  object btCancel: TButton
    Left = 400
    Top = 20
    Width = 75
    Height = 17
    Caption = 'Cancel'
    Cancel = True
    ModalResult = 2
  end
  object chBackup: TCheckBox
    Left = 320
    Top = 50
    Width = 75
    Height = 17
    Caption = 'Create backup'
    State = cbChecked
    AllowGrayed = True
    OnClick = Clicked
  end
  object rbOne: TRadioButton
    Left = 320
    Top = 70
    Width = 75
    Height = 17
    Caption = 'One'
    Checked = True
  end
  object rbTwo: TRadioButton
    Left = 320
    Top = 90
    Width = 75
    Height = 17
    Caption = 'Two'
  end
  object rgMode: TRadioGroup
    Left = 320
    Top = 110
    Width = 200
    Height = 80
    Caption = 'Mode'
    Columns = 2
    Items.Strings = (
      'Fast'
      'Safe'
      'Slow')
    ItemIndex = 1
  end
  object lbFiles: TListBox
    Left = 8
    Top = 160
    Items.Strings = (
      'b.dfm'
      'a.dfm'
      'c.dfm')
    Sorted = True
    MultiSelect = True
    ItemIndex = 2
  end
  object clbRules: TCheckListBox
    Left = 150
    Top = 160
    Items.Strings = (
      'rule 1'
      'rule 2')
    AllowGrayed = True
  end
  object cbKind: TComboBox
    Left = 8
    Top = 300
    Style = csDropDownList
    Items.Strings = (
      'Forms'
      'Frames')
    ItemIndex = 1
    DropDownCount = 12
  end
  object cbColor: TColorBox
    Left = 150
    Top = 300
    Selected = clRed
    Style = [cbStandardColors, cbIncludeNone, cbPrettyNames]
  end
  object dtpDay: TDateTimePicker
    Left = 300
    Top = 300
    Date = 45235.000000000000000000
    Time = 0.604166666666666700
    ShowCheckbox = True
    Checked = False
    Format = 'dd.MM.yyyy'
  end
  object tcTabs: TTabControl
    Left = 8
    Top = 330
    Width = 200
    Height = 60
    Tabs.Strings = (
      'All'
      'Changed')
    TabIndex = 1
  end
  object pcPages: TPageControl
    Left = 220
    Top = 330
    Width = 200
    Height = 100
    ActivePage = tsTwo
    object tsOne: TTabSheet
      Caption = 'One'
    end
    object tsTwo: TTabSheet
      Caption = 'Two'
    end
    object tsHidden: TTabSheet
      Caption = 'Hidden'
      TabVisible = False
    end
  end
  object pnBottom: TPanel
    Left = 0
    Top = 440
    Width = 600
    Height = 60
    Caption = 'Status'
    BevelOuter = bvLowered
    BevelInner = bvRaised
    BorderStyle = bsSingle
    Alignment = taLeftJustify
    object pbRun: TProgressBar
      Left = 8
      Top = 8
      Max = 50
      Position = 20
      Step = 5
    end
  end
  object imLogo: TImage
    Left = 500
    Top = 300
    Stretch = True
    Proportional = True
  end
  object pmEdit: TPopupMenu
    object miCopy: TMenuItem
      Caption = '&Copy'
      ShortCut = 16451
      OnClick = Clicked
    end
    object miView: TMenuItem
      Caption = 'View'
      object miSmall: TMenuItem
        Caption = 'Small'
        RadioItem = True
        AutoCheck = True
        GroupIndex = 1
        Checked = True
      end
      object miLarge: TMenuItem
        Caption = 'Large'
        RadioItem = True
        AutoCheck = True
        GroupIndex = 1
      end
    end
  end
  object tmRefresh: TTimer
    Interval = 250
    Enabled = False
  end
  object odRules: TOpenDialog
    DefaultExt = '.ini'
    Filter = 'Rule sets|*.ini|All|*.*'
    Options = [ofHideReadOnly, ofFileMustExist, ofEnableSizing]
    Title = 'Load setting'
  end
  object sdRules: TSaveDialog
    DefaultExt = 'ini'
    FilterIndex = 2
  end
end
)";

class StandardControlsTest : public testing::Test {
protected:
    static void SetUpTestSuite() { RegisterStandardControls(); }

    void SetUp() override {
        form = std::make_unique<TControlsForm>(nullptr);
        LoadFormDescription(form.get(), ReadFormDescriptionText(QString::fromUtf8(kForm), "controls.dfm"),
                            "controls.dfm");
        // Properties set during loading may already fire Clicked, for instance through the
        // OnChange of eDir, so each test starts with an empty list.
        form->clicks.clear();
    }

    // Looks a component up by name and casts it to T. A wrong name or type is reported with the
    // name but does not stop the test, and the result is then null, so both must match the form
    // text before the caller uses the pointer.
    template <class T>
    T* Find(const char* name) const {
        auto* component = dynamic_cast<T*>(form->FindComponent(QString::fromLatin1(name)));
        EXPECT_NE(component, nullptr) << name;
        return component;
    }

    // Follows a dotted path from a component to a property value. The first part names the
    // component, middle parts are properties that hold objects, and the last part is read. For
    // "lbFiles.Items.Strings" the loop runs once, for Items, and Strings is then read from that
    // object; for "eDir.Text" it does not run at all.
    QVariant Read(const QString& path) const {
        const QStringList parts = path.split(u'.');
        QObject* object = form->FindComponent(parts[0])->AsObject();
        for (qsizetype i = 1; i + 1 < parts.size(); ++i)
            object = object->property(parts[i].toLatin1()).value<QObject*>();
        return object->property(parts.last().toLatin1());
    }

    std::unique_ptr<TControlsForm> form;
};

TEST_F(StandardControlsTest, FormDescriptionSetsTheProperties) {
    const struct {
        const char* property;
        // Some expected values differ from the text on purpose. CharCase turns 'c:\forms' into
        // upper case, Sorted puts a.dfm before b.dfm, mrOk reads back as 1, and the two memo lines
        // come back joined by a line feed.
        QVariant expected;
    } cases[] = {
        {"lbDir.Caption", "&Directory:"},
        {"lbDir.Alignment", int(taRightJustify)},
        {"lbDir.Layout", int(tlCenter)},
        {"eDir.Text", "C:\\FORMS"},
        {"eDir.MaxLength", 40},
        {"eDir.TextHint", "folder"},
        {"m.Text", "first\nsecond"},
        {"m.ReadOnly", true},
        {"m.ScrollBars", int(ssBoth)},
        {"m.WordWrap", false},
        {"btOk.Caption", "&OK"},
        {"btOk.Default", true},
        {"btOk.ModalResult", 1},
        {"btCancel.Cancel", true},
        {"btCancel.ModalResult", 2},
        {"chBackup.State", int(cbChecked)},
        {"chBackup.Checked", true},
        {"chBackup.AllowGrayed", true},
        {"rbOne.Checked", true},
        {"rbTwo.Checked", false},
        {"rgMode.Caption", "Mode"},
        {"rgMode.ItemIndex", 1},
        {"rgMode.Columns", 2},
        {"lbFiles.Items.Strings", QStringList{"a.dfm", "b.dfm", "c.dfm"}},
        {"lbFiles.ItemIndex", 2},
        {"lbFiles.MultiSelect", true},
        {"cbKind.Style", int(csDropDownList)},
        {"cbKind.ItemIndex", 1},
        {"cbKind.Text", "Frames"},
        {"cbKind.DropDownCount", 12},
        {"cbColor.Selected", int(clRed)},
        {"dtpDay.Date", 45235.0},
        {"dtpDay.ShowCheckbox", true},
        {"dtpDay.Checked", false},
        {"dtpDay.Format", "dd.MM.yyyy"},
        {"tcTabs.TabIndex", 1},
        {"pcPages.ActivePageIndex", 1},
        {"tsHidden.TabVisible", false},
        {"tsTwo.PageIndex", 1},
        {"pnBottom.Caption", "Status"},
        {"pnBottom.BevelOuter", int(bvLowered)},
        {"pnBottom.BevelInner", int(bvRaised)},
        {"pnBottom.BorderStyle", int(bsSingle)},
        {"pnBottom.Alignment", int(taLeftJustify)},
        {"pbRun.Max", 50},
        {"pbRun.Position", 20},
        {"pbRun.Step", 5},
        {"imLogo.Stretch", true},
        {"imLogo.Proportional", true},
        {"miCopy.ShortCut", 16451},
        {"miSmall.Checked", true},
        {"miSmall.GroupIndex", 1},
        {"tmRefresh.Interval", 250},
        {"tmRefresh.Enabled", false},
        {"odRules.DefaultExt", ".ini"},
        {"odRules.Options", int(ofHideReadOnly | ofFileMustExist | ofEnableSizing)},
        {"odRules.Title", "Load setting"},
        {"sdRules.FilterIndex", 2},
    };
    for (const auto& c : cases) {
        QVariant actual = Read(c.property);
        // Enum and flag properties arrive in a QVariant of their own type, which would not match
        // the plain int in the table. They are converted only where an int is expected, so text,
        // bool and floating-point values are compared as they are.
        if (c.expected.typeId() == QMetaType::Int && actual.canConvert<int>())
            actual = actual.toInt();
        EXPECT_EQ(actual, c.expected) << c.property;
    }
}

TEST_F(StandardControlsTest, ReferencesAndNestingAreResolved) {
    EXPECT_EQ(Find<TLabel>("lbDir")->FocusControl(), Find<TEdit>("eDir"));
    EXPECT_EQ(Find<TLabel>("lbDir")->DisplayText(), "Directory:");
    EXPECT_EQ(Find<TEdit>("eDir")->PopupMenu(), Find<TPopupMenu>("pmEdit"));
    auto* pages = Find<TPageControl>("pcPages");
    EXPECT_EQ(pages->PageCount(), 3);
    EXPECT_EQ(pages->ActivePage(), Find<TTabSheet>("tsTwo"));
    // The form is not shown here, so isVisible would be false for any page. isHidden tells whether
    // the page itself was hidden, which is the case for tsOne because tsTwo is active.
    EXPECT_TRUE(Find<TTabSheet>("tsOne")->isHidden());
    auto* menu = Find<TPopupMenu>("pmEdit");
    ASSERT_EQ(menu->Items()->Count(), 2);
    // The popup menu counts only its direct items, miCopy and miView; miSmall and miLarge belong
    // to miView.
    EXPECT_EQ(menu->Items()->Items(1)->Count(), 2);
    EXPECT_EQ(Find<TMenuItem>("miLarge")->Parent(), Find<TMenuItem>("miView"));
    EXPECT_TRUE(Find<TPanel>("pnBottom")->Controls().contains(Find<TProgressBar>("pbRun")));
    EXPECT_FALSE(Find<TTimer>("tmRefresh")->Active());
}

TEST_F(StandardControlsTest, CheckBoxClickCyclesThroughGrayedAndReportsEveryChange) {
    auto* box = Find<TCheckBox>("chBackup");
    // The click goes to the QCheckBox inside the control, since that is the widget that handles
    // the mouse.
    auto* widget = box->findChild<QCheckBox*>();
    // The form text starts the box checked, so this is a real change and adds the first of the
    // four recorded clicks. The three mouse clicks then go from unchecked to grayed, to checked
    // and back to unchecked.
    box->SetState(cbUnchecked);
    QList<TCheckBoxState> seen;
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(widget, Qt::LeftButton);
        seen.append(box->State());
    }
    EXPECT_EQ(seen, (QList<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));
    EXPECT_EQ(form->clicks.size(), 4);  // the state set from code counts too

    // AllowGrayed limits what the user can reach, not what code can set: SetState still makes the
    // box grayed, but a click must leave that state.
    box->SetAllowGrayed(false);
    box->SetState(cbGrayed);
    EXPECT_EQ(box->State(), cbGrayed);
    QTest::mouseClick(widget, Qt::LeftButton);
    EXPECT_NE(box->State(), cbGrayed);
}

TEST_F(StandardControlsTest, RadioButtonsInOneParentExcludeEachOther) {
    auto* one = Find<TRadioButton>("rbOne");
    auto* two = Find<TRadioButton>("rbTwo");
    QTest::mouseClick(two->findChild<QRadioButton*>(), Qt::LeftButton);
    EXPECT_TRUE(two->Checked());
    EXPECT_FALSE(one->Checked());
    QTest::mouseClick(two->findChild<QRadioButton*>(), Qt::LeftButton);
    EXPECT_TRUE(two->Checked()) << "clicking a checked radio button keeps it checked";
    // Code may clear the checked button, which a click cannot do. The other button is not checked
    // in its place, so the group can be left with no choice.
    two->SetChecked(false);
    EXPECT_FALSE(one->Checked() || two->Checked());
}

TEST_F(StandardControlsTest, ButtonWithModalResultSetsItOnItsForm) {
    QTest::mouseClick(Find<TButton>("btOk")->findChild<QPushButton*>(), Qt::LeftButton);
    EXPECT_EQ(form->ModalResult(), mrOk);
    EXPECT_EQ(form->clicks, QStringList{"btOk"});
    // Click called from code sets the form's result just as the mouse does. The text gives this
    // button the number 2, which must equal mrCancel, and the new result replaces the mrOk left by
    // the first button.
    Find<TButton>("btCancel")->Click();
    EXPECT_EQ(form->ModalResult(), mrCancel);
}

// The pixels of a control's picture as dark as black ink.
int InkPixels(QWidget& widget) {
    // Grabbing renders the widget into a pixmap, so the form need not be on the screen.
    const QImage image = widget.grab().toImage();
    int ink = 0;
    // Lightness runs from 0 for black to 255 for white, so the limit of 40 lets in nearly black
    // pixels and leaves out grey ones. The comparison adds 1 or 0 for each pixel.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixelColor(x, y).lightness() < 40;
    return ink;
}

// Disabled, a button's and a check box's caption is greyed, not only their border, also with
// the font colour their form gives them.
TEST_F(StandardControlsTest, DisabledControlsShowTheirCaptionGreyed) {
    for (const char* name : {"btOk", "chBackup"}) {
        SCOPED_TRACE(name);
        // TButtonControl is a common base of the button and the check box, so one loop can test
        // both.
        auto* control = Find<TButtonControl>(name);
        control->Font()->SetColor(clWindowText);
        const int enabled = InkPixels(*control);
        control->SetEnabled(false);
        const int disabled = InkPixels(*control);
        control->SetEnabled(true);
        // The lower bound keeps the next check meaningful, as a caption that was never drawn would
        // give no dark pixels in either state. With 100 dark pixels when enabled, at most 24 may
        // remain when disabled.
        EXPECT_GT(enabled, 20) << "a caption in black";
        EXPECT_LT(disabled, enabled / 4) << "a caption in grey";
    }
}

// An accelerator mark takes no room and "&&" shows one "&"; turning AutoSize on fits the label
// to its text at once, and without ShowAccelChar every "&" shows.
TEST_F(StandardControlsTest, LabelsSizeThemselvesToTheShownCaption) {
    // The form is declared first and so destroyed last; the label is gone before the form that is
    // its owner and parent.
    TForm owner(nullptr);
    TLabel label(&owner);
    label.SetParent(&owner);
    // The expected widths are measured with the label's own font, so the test does not depend on
    // which fonts are installed.
    const QFontMetrics metrics(label.Font()->ToQFont());
    label.SetAutoSize(false);
    label.SetBounds(0, 0, 200, 17);
    label.SetCaption(QStringLiteral("&Save && quit"));
    EXPECT_EQ(label.Width(), 200) << "a label that does not size itself keeps its width";
    // No new caption is set after this call, so the width can change only because turning AutoSize
    // on fits the label itself.
    label.SetAutoSize(true);
    EXPECT_EQ(label.Width(), metrics.horizontalAdvance(QStringLiteral("Save & quit")));
    EXPECT_EQ(label.DisplayText(), "Save & quit");
    label.SetShowAccelChar(false);
    EXPECT_EQ(label.Width(), metrics.horizontalAdvance(QStringLiteral("&Save && quit")));
}

TEST_F(StandardControlsTest, MemoLinesAndTextFollowEachOther) {
    auto* memo = Find<TMemo>("m");
    int changes = 0;
    memo->OnChange = [&](QObject*) { ++changes; };
    memo->Lines()->List().Add("third");
    // Lines added directly to the list reach the editor through Changed. The handler must run once
    // for this, although the text of the editor is replaced from code.
    memo->Lines()->Changed();
    EXPECT_EQ(memo->Text(), "first\nsecond\nthird");
    EXPECT_EQ(changes, 1);

    // The form text makes the memo read-only, which would swallow the typed keys below. The cursor
    // is moved to the end so that Return and "x" form a fourth line instead of splitting the
    // first.
    memo->SetReadOnly(false);
    auto* editor = memo->findChild<QPlainTextEdit*>();
    editor->moveCursor(QTextCursor::End);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClicks(editor, "x");
    EXPECT_EQ(memo->Lines()->Strings(), (QStringList{"first", "second", "third", "x"}));

    // Without WantReturns a plain Return adds no line, so the count stays at 4, while Ctrl+Return
    // still breaks the line. The text then ends in a line feed.
    memo->SetWantReturns(false);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(memo->Lines()->List().Count(), 4);
    QTest::keyClick(editor, Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(memo->Text(), "first\nsecond\nthird\nx\n");
}

TEST_F(StandardControlsTest, MemoAppendsLinesFollowingTheEndUnlessTheReaderScrolledAway) {
    auto* memo = Find<TMemo>("m");
    auto* editor = memo->findChild<QPlainTextEdit*>();
    QScrollBar* bar = editor->verticalScrollBar();
    // The two lines from the form text are removed first, so that the text can be compared with
    // the appended lines alone.
    memo->SetText(QString());
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines << QStringLiteral("line %1").arg(i);
    memo->AppendLines(lines.mid(0, 100));
    // The second append shows that a batch starts on a new line after the previous one and does
    // not run on from its last line.
    memo->AppendLines(lines.mid(100, 50));
    EXPECT_EQ(memo->Text(), lines.mid(0, 150).join(u'\n'));
    EXPECT_EQ(memo->Lines()->Strings(), lines.mid(0, 150));
    // A maximum of 0 would mean that the text fits the view, and the next check would then pass
    // without any scrolling.
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum()) << "the view follows the log";

    // Moving the bar to the top stands for a reader looking at old lines. The last 50 lines must
    // still be added, but the view stays where it is.
    bar->setValue(0);
    memo->AppendLines(lines.mid(150));
    EXPECT_EQ(bar->value(), 0) << "a reader who scrolled up keeps the place";
    EXPECT_EQ(memo->Lines()->Strings(), lines);
}

TEST_F(StandardControlsTest, EditAppliesCharCaseAndReportsChanges) {
    auto* edit = Find<TEdit>("eDir");
    auto* line = edit->findChild<QLineEdit*>();
    edit->Clear();
    // Clearing the text is itself a change that calls Clicked, so the list is emptied after it.
    // Typing "ab" then gives exactly two reports, one for each key.
    form->clicks.clear();
    QTest::keyClicks(line, "ab");
    EXPECT_EQ(edit->Text(), "AB");
    EXPECT_EQ(form->clicks.size(), 2);
    edit->SelectAll();
    EXPECT_EQ(edit->SelLength(), 2);
    // Setting a password character must switch the inner line edit to hidden input.
    edit->SetPasswordChar("*");
    EXPECT_EQ(line->echoMode(), QLineEdit::Password);
}

TEST_F(StandardControlsTest, ComboBoxStyleDecidesWhatTextMeans) {
    auto* combo = Find<TComboBox>("cbKind");
    int changes = 0;
    combo->OnChange = [&](QObject*) { ++changes; };
    // In a csDropDownList box SetText only picks an item: "Forms" selects index 0, and a text that
    // is not in the list clears the selection.
    combo->SetText("Forms");
    EXPECT_EQ(combo->ItemIndex(), 0);
    combo->SetText("Other");
    EXPECT_EQ(combo->ItemIndex(), -1) << "a list-only box has no free text";
    EXPECT_EQ(changes, 0) << "changes from code are not reported";

    // The style must change before the typing below, as a QComboBox has a line edit only while it
    // is editable. The text "Other" is now kept although no item matches it.
    combo->SetStyle(csDropDown);
    combo->SetText("Other");
    EXPECT_EQ(combo->Text(), "Other");
    EXPECT_EQ(combo->ItemIndex(), -1);
    QTest::keyClicks(combo->findChild<QComboBox*>()->lineEdit(), "s");
    EXPECT_EQ(combo->Text(), "Others");
    // Only the typed "s" is counted; the calls to SetText and SetStyle before it left the counter
    // at 0.
    EXPECT_EQ(changes, 1);
}

TEST_F(StandardControlsTest, ListBoxesKeepSelectionAndCheckMarks) {
    auto* list = Find<TListBox>("lbFiles");
    // Item 2 is already selected through ItemIndex in the form text. With MultiSelect on,
    // selecting item 0 adds to it, which makes two.
    list->SetSelected(0, true);
    EXPECT_TRUE(list->Selected(0));
    EXPECT_TRUE(list->Selected(2));
    EXPECT_EQ(list->SelCount(), 2);
    list->SetItemIndex(-1);
    EXPECT_EQ(list->ItemIndex(), -1);

    auto* checks = Find<TCheckListBox>("clbRules");
    checks->SetState(1, cbGrayed);
    checks->SetChecked(0, true);
    EXPECT_EQ(checks->State(1), cbGrayed);
    EXPECT_TRUE(checks->Checked(0));
    // The first two names are the same as before, yet replacing the list drops the check marks.
    // Marks belong to the old items and are not carried over by name.
    checks->Items()->SetStrings({"rule 1", "rule 2", "rule 3"});
    EXPECT_FALSE(checks->Checked(0)) << "new items start unchecked";
}

TEST_F(StandardControlsTest, RadioGroupItemIndexFollowsItems) {
    auto* group = Find<TRadioGroup>("rgMode");
    group->SetItemIndex(-1);
    EXPECT_EQ(group->ItemIndex(), -1);
    group->SetItemIndex(2);
    // The chosen index 2 no longer exists in a list of one item, so the group falls back to no
    // selection instead of moving to the item that is left.
    group->Items()->SetStrings({"Only"});
    EXPECT_EQ(group->ItemIndex(), -1);
}

TEST_F(StandardControlsTest, ColorBoxListsTheChosenFamiliesAndAnyOtherSelectedColour) {
    auto* box = Find<TColorBox>("cbColor");
    // The selected clRed is one of the standard colours, so it adds no entry of its own.
    ASSERT_EQ(box->Count(), 17);  // none, then the sixteen standard colours
    EXPECT_EQ(box->Colors(0), clNone);
    EXPECT_EQ(box->ColorNames(1), "Black");
    // This colour is in none of the listed families, so it gets an extra entry and the count goes
    // from 17 to 18. The next such colour takes over that entry instead of adding a nineteenth.
    box->SetSelected(0x123456);
    EXPECT_EQ(box->Selected(), 0x123456);
    EXPECT_EQ(box->Count(), 18);
    box->SetSelected(0x654321);
    EXPECT_EQ(box->Count(), 18) << "one entry for the colour outside the lists";
}

TEST_F(StandardControlsTest, DateTimePickerKeepsDateAndTimeApart) {
    auto* picker = Find<TDateTimePicker>("dtpDay");
    // The text gives the time as 0.604166..., a fraction of a day: 14.5 of 24 hours is 14:30.
    EXPECT_NEAR(picker->Time(), 14.5 / 24, 1e-9);
    // Only the whole days of 45300.75 are taken as the date. The .75, which would be 18:00, must
    // not replace the stored time.
    picker->SetDate(45300.75);
    EXPECT_EQ(picker->Date(), 45300.0);
    EXPECT_NEAR(picker->Time(), 14.5 / 24, 1e-9);
    // Day 0 is 30 December 1899, which makes day 45235 the 5th of November 2023, and the fraction
    // gives 14:30.
    EXPECT_EQ(QDateTimeFromDateTime(45235.604166666667),
              QDateTime(QDate(2023, 11, 5), QTime(14, 30), Qt::UTC));
}

TEST_F(StandardControlsTest, PageControlShowsOnlyTheActivePage) {
    auto* pages = Find<TPageControl>("pcPages");
    pages->SetActivePageIndex(0);
    EXPECT_FALSE(Find<TTabSheet>("tsOne")->isHidden());
    EXPECT_TRUE(Find<TTabSheet>("tsTwo")->isHidden());
    // Moving the hidden page to the front gives the order tsHidden, tsOne, tsTwo. The active page
    // is still tsOne, but its index is now 1, since pages without a visible tab count too.
    Find<TTabSheet>("tsHidden")->SetPageIndex(0);
    EXPECT_EQ(pages->Pages(0), Find<TTabSheet>("tsHidden"));
    EXPECT_EQ(pages->ActivePageIndex(), 1);
}

TEST_F(StandardControlsTest, ProgressBarStepsAndWraps) {
    auto* bar = Find<TProgressBar>("pbRun");
    // With Max 50 and Step 5 from the form text, 48 + 5 passes the end, and the bar restarts at 0
    // and not at the surplus of 3. A position set directly is cut to Max instead, so 99 becomes
    // 50.
    bar->SetPosition(48);
    bar->StepIt();
    EXPECT_EQ(bar->Position(), 0);
    bar->SetPosition(99);
    EXPECT_EQ(bar->Position(), 50);
}

TEST_F(StandardControlsTest, MenuItemsCheckRadioGroupsAndConvertShortcuts) {
    auto* small = Find<TMenuItem>("miSmall");
    auto* large = Find<TMenuItem>("miLarge");
    // Triggering the action does what a user's click on the item does. Both items are radio items
    // with AutoCheck and GroupIndex 1, so checking one clears the other.
    large->Action()->trigger();
    EXPECT_TRUE(large->Checked());
    EXPECT_FALSE(small->Checked());
    large->Action()->trigger();
    EXPECT_TRUE(large->Checked()) << "a radio item stays checked";

    Find<TMenuItem>("miCopy")->Action()->trigger();
    EXPECT_EQ(form->clicks, QStringList{"miCopy"});
    // The text stores the shortcut as 16451, which is 16384 for Ctrl plus 67, the code of 'C'.
    EXPECT_EQ(Find<TMenuItem>("miCopy")->Action()->shortcut(), QKeySequence("Ctrl+C"));

    const struct {
        TShortCut shortCut;
        QKeySequence sequence;
    } cases[] = {
        {scCtrl | 'S', QKeySequence("Ctrl+S")},
        {scShift | scAlt | VK_F5, QKeySequence("Shift+Alt+F5")},
        {VK_DELETE, QKeySequence(Qt::Key_Delete)},
        {scCtrl | VK_RETURN, QKeySequence("Ctrl+Return")},
        {scCtrl | scShift | VK_OEM_COMMA, QKeySequence("Ctrl+Shift+,")},
        {scCtrl | scShift | VK_OEM_PERIOD, QKeySequence("Ctrl+Shift+.")},
        {scNone, QKeySequence()},
    };
    // Each pair is converted in both directions, so a shortcut written back to a form keeps its
    // number. With Shift, the comma stays a comma and does not become the character that Shift
    // would type.
    for (const auto& c : cases) {
        EXPECT_EQ(ShortCutToKeySequence(c.shortCut), c.sequence) << c.shortCut;
        EXPECT_EQ(KeySequenceToShortCut(c.sequence), c.shortCut) << c.shortCut;
    }
    // Modifiers alone are no shortcut: none could be written back.
    for (const char* modifiers : {"Ctrl+Shift", "Shift", "Alt+Ctrl"})
        EXPECT_EQ(KeySequenceToShortCut(QKeySequence::fromString(modifiers)), scNone) << modifiers;
}

TEST_F(StandardControlsTest, RightClickShowsTheControlsPopupMenu) {
    auto* edit = Find<TEdit>("eDir");
    auto* menu = Find<TPopupMenu>("pmEdit");
    int popups = 0;
    menu->OnPopup = [&](QObject*) { ++popups; };
    // The event goes to the inner QLineEdit, which has a context menu of its own in Qt. The
    // control's menu must open in its place, once, and name the TEdit as the component it was
    // opened for, not the inner widget.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(edit->findChild<QLineEdit*>(), &event);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(menu->PopupComponent(), edit);
    EXPECT_TRUE(menu->Menu()->isVisible());
    // Opening the menu does not wait for it to close, so the test has to hide it itself.
    menu->Menu()->hide();
}

// A popup menu's shortcuts work while the focus is in a control that uses it, not elsewhere in
// the window; when it is taken away, they no longer work there.
TEST_F(StandardControlsTest, PopupMenuShortcutsWorkInTheControlsThatUseIt) {
    auto* copy = Find<TMenuItem>("miCopy");
    // Qt's edit widgets already use Ctrl+C to copy, so the item gets another shortcut for this
    // test.
    copy->SetShortCut(scCtrl | 'K');
    // Qt treats the form as shown, and focus and shortcuts work, but no window appears. The form
    // must also be the active window, or its controls would not get the keyboard focus.
    form->setAttribute(Qt::WA_DontShowOnScreen);
    form->Show();
    QApplication::setActiveWindow(form.get());
    auto* edit = Find<TEdit>("eDir");
    auto* memo = Find<TMemo>("m");
    memo->SetFocus();
    // The key goes to whichever widget holds the focus, which may be the editor inside the control
    // and not the control itself.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_TRUE(form->clicks.isEmpty()) << "the memo has no popup menu";
    edit->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(form->clicks, QStringList{"miCopy"});
    // After the menu is taken away the same key adds nothing, so the list still holds the one
    // click from before.
    edit->SetPopupMenu(nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(form->clicks, QStringList{"miCopy"});
}

TEST_F(StandardControlsTest, PopupMenuSaysWhenItCloses) {
    auto* menu = Find<TPopupMenu>("pmEdit");
    int closes = 0;
    menu->OnClose = [&](QObject* sender) {
        // The sender is the menu component, not the QMenu inside it.
        EXPECT_EQ(sender, menu);
        ++closes;
    };
    menu->Popup(QPoint(10, 10));
    // Popup returns while the menu is still open, so nothing has been reported yet; hiding the
    // inner menu then reports the close once.
    EXPECT_EQ(closes, 0);
    menu->Menu()->hide();
    EXPECT_EQ(closes, 1);
}

TEST_F(StandardControlsTest, FreedPopupMenuIsForgotten) {
    // The edit still refers to this menu when it is deleted. The reference must turn null by
    // itself, otherwise a later right click would use a deleted object.
    delete Find<TPopupMenu>("pmEdit");
    EXPECT_EQ(Find<TEdit>("eDir")->PopupMenu(), nullptr);
}

}  // namespace

#include "StandardControls_test.moc"
