/*
 * Shows that values changed in one form are saved when it is destroyed and come back in the next
 * form built from the same description. A table pairs a change with a check for each control; the
 * test runs the changes on the first form and the checks on the second. The settings file is
 * compared with an expected text after each form is gone, which covers the stored format and also
 * that a second save leaves it as it was.
 */
#include "grid/GridComponents.h"
#include "grid/vStringGridEd.h"
#include "grid/vStringGridEdColumn.h"
#include "platform/gui/StdButtons.h"
#include "platform/gui/StdColorBox.h"
#include "platform/gui/StdComboBox.h"
#include "platform/gui/StdDateTimePicker.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/StdListBox.h"
#include "platform/gui/StdMemo.h"
#include "platform/gui/StdMenus.h"
#include "platform/gui/StdPanel.h"
#include "platform/gui/StdRadioGroup.h"
#include "platform/gui/StdTabs.h"
#include "platform/gui/TStrings.h"
#include "PropSaveMainFixture.h"

#include <vector>

namespace {

// The form of tests/data/persistence/roundtrip_form.dfm stores one control of every kind; the
// file it writes is tests/data/persistence/roundtrip_expected.ini. A new kind of saved control
// adds an object (and its saver entry) to the form, its sections to the expected file and one
// row here.
struct StoredValue {
    // Labels a failed check in the trace; the lambdas look up their control by name themselves.
    const char* component;
    // Runs on the loaded form, so the read at creation cannot overwrite the change.
    std::function<void(TForm&)> change;
    std::function<void(const TForm&)> check;
};

// Built once on the first call and handed out by reference, so both loops of the test walk the
// same rows in the same order.
const std::vector<StoredValue>& StoredValues() {
    static const std::vector<StoredValue> values = {
        {"Main", [](TForm& f) { f.SetBounds(150, 100, 500, 400); },
         [](const TForm& f) { EXPECT_EQ(f.BoundsRect(), QRect(150, 100, 500, 400)); }},
        {"pnTools", [](TForm& f) { Find<TPanel>(f, "pnTools")->SetBounds(20, 30, 150, 60); },
         [](const TForm& f) { EXPECT_EQ(Find<TPanel>(f, "pnTools")->BoundsRect(), QRect(20, 30, 150, 60)); }},
        {"mNotes",
         [](TForm& f) {
             // The tab has to come back as part of the second line, not as a break between two
             // lines.
             Find<TMemo>(f, "mNotes")->Lines()->SetStrings({"alpha", "beta\tgamma"});
         },
         [](const TForm& f) {
             EXPECT_EQ(Find<TMemo>(f, "mNotes")->Lines()->Strings(), QStringList({"alpha", "beta\tgamma"}));
         }},
        {"lbNames",
         [](TForm& f) {
             auto& box = *Find<TListBox>(f, "lbNames");
             box.Items()->SetStrings({"Anna", "Bert", "Cleo"});
             // Set after the items, as index 2 exists only once there are three of them.
             box.SetItemIndex(2);
         },
         [](const TForm& f) {
             auto& box = *Find<TListBox>(f, "lbNames");
             EXPECT_EQ(box.Items()->Strings(), QStringList({"Anna", "Bert", "Cleo"}));
             EXPECT_EQ(box.ItemIndex(), 2);
         }},
        {"clbFlags",
         [](TForm& f) {
             auto& box = *Find<TCheckListBox>(f, "clbFlags");
             // Items 0 and 2 are ticked around an unticked item 1, so flags that were shifted or
             // run together would fail the check.
             box.SetChecked(0, true);
             box.SetChecked(2, true);
         },
         [](const TForm& f) {
             auto& box = *Find<TCheckListBox>(f, "clbFlags");
             EXPECT_TRUE(box.Checked(0));
             EXPECT_FALSE(box.Checked(1));
             EXPECT_TRUE(box.Checked(2));
         }},
        {"cbMode", [](TForm& f) { Find<TComboBox>(f, "cbMode")->SetItemIndex(1); },
         [](const TForm& f) { EXPECT_EQ(Find<TComboBox>(f, "cbMode")->ItemIndex(), 1); }},
        {"chBackup", [](TForm& f) { Find<TCheckBox>(f, "chBackup")->SetState(cbGrayed); },
         [](const TForm& f) { EXPECT_EQ(Find<TCheckBox>(f, "chBackup")->State(), cbGrayed); }},
        {"rgSort", [](TForm& f) { Find<TRadioGroup>(f, "rgSort")->SetItemIndex(2); },
         [](const TForm& f) { EXPECT_EQ(Find<TRadioGroup>(f, "rgSort")->ItemIndex(), 2); }},
        {"rbFirst", [](TForm& f) { Find<TRadioButton>(f, "rbFirst")->SetChecked(true); },
         [](const TForm& f) { EXPECT_TRUE(Find<TRadioButton>(f, "rbFirst")->Checked()); }},
        {"eDir", [](TForm& f) { Find<TEdit>(f, "eDir")->SetText("D:\\Work"); },
         [](const TForm& f) { EXPECT_EQ(Find<TEdit>(f, "eDir")->Text(), "D:\\Work"); }},
        {"miWrap", [](TForm& f) { Find<TMenuItem>(f, "miWrap")->SetChecked(true); },
         [](const TForm& f) { EXPECT_TRUE(Find<TMenuItem>(f, "miWrap")->Checked()); }},
        {"tcView", [](TForm& f) { Find<TTabControl>(f, "tcView")->SetTabIndex(1); },
         [](const TForm& f) { EXPECT_EQ(Find<TTabControl>(f, "tcView")->TabIndex(), 1); }},
        {"pcPages", [](TForm& f) { Find<TPageControl>(f, "pcPages")->SetActivePageIndex(1); },
         [](const TForm& f) { EXPECT_EQ(Find<TPageControl>(f, "pcPages")->ActivePageIndex(), 1); }},
        {"clrMark", [](TForm& f) { Find<TColorBox>(f, "clrMark")->SetSelected(clRed); },
         [](const TForm& f) { EXPECT_EQ(Find<TColorBox>(f, "clrMark")->Selected(), clRed); }},
        {"dtpSince",
         [](TForm& f) {
             auto& picker = *Find<TDateTimePicker>(f, "dtpSince");
             // The 18:00 does not come back: the check below expects the bare date, 24 December
             // 2023 at midnight.
             picker.SetDateTime(EncodeDate(2023, 12, 24) + EncodeTime(18, 0, 0, 0));
             picker.SetChecked(false);
         },
         [](const TForm& f) {
             auto& picker = *Find<TDateTimePicker>(f, "dtpSince");
             EXPECT_EQ(picker.DateTime(), EncodeDate(2023, 12, 24));
             EXPECT_FALSE(picker.Checked());
         }},
        // Two rules typed into the rule grid (each adds the next empty row) and a wider column.
        {"gr",
         [](TForm& f) {
             auto& grid = *Find<TvStringGridEd>(f, "gr");
             // Row 0 is left alone. The rules go into rows 1 and 2, and the empty row that follows
             // them brings the count to 4.
             grid.SetStringCells(0, 1, QStringLiteral("TLabel"));
             grid.SetBoolCells(1, 1, true);
             grid.SetStringCells(0, 2, QStringLiteral("TEdit"));
             grid.SetStringCells(2, 2, QStringLiteral("TMemo\twide"));
             grid.SetColWidths(2, 130);
         },
         [](const TForm& f) {
             auto& grid = *Find<TvStringGridEd>(f, "gr");
             EXPECT_EQ(grid.RowCount(), 4);
             EXPECT_EQ(grid.ColCount(), 3);
             EXPECT_EQ(grid.ColWidths(2), 130);
             // The width can be read from the grid and from its column object, and both must agree
             // after reading.
             EXPECT_EQ(grid.Columns()->Item(2)->Width(), 130);
             // The flag set with SetBoolCells appears in the row's text as "1", and a cell that
             // was not filled as an empty string.
             EXPECT_EQ(grid.Rows(1).Lines(), QStringList({"TLabel", "1", ""}));
             EXPECT_EQ(grid.Rows(2).Lines(), QStringList({"TEdit", "", "TMemo\twide"}));
             EXPECT_TRUE(grid.GetBoolCells(1, 1));
         }},
    };
    return values;
}

// A file that cannot be opened fails the test without stopping it, and the returned text is then
// empty. Line ends are kept as they are, while SettingsText drops each CR, so the expected file
// must use LF alone.
QString ReadData(const char* name) {
    QFile file(QStringLiteral(QUORVANE_TEST_DATA "/persistence/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(file.readAll());
}

using PropSaveRoundTrip = PropSaveFormFixture;

TEST_F(PropSaveRoundTrip, ValuesChangedBeforeClosingComeBackAtTheNextStart) {
    // Must come before the first Create: the fixture registers the standard and persistence
    // classes, but not the grid class that the description uses.
    RegisterGridComponents();
    const QString description = ReadData("roundtrip_form.dfm");
    {
        auto form = Create(description);
        for (const StoredValue& value : StoredValues())
            value.change(*form);
    }  // destroying the form saves the values, and the settings file its store
    const QString expected = ReadData("roundtrip_expected.ini");
    // EXPECT rather than ASSERT, so the controls are still checked one by one when the file
    // differs.
    EXPECT_EQ(SettingsText(), expected);

    {
        auto form = Create(description);
        // No change is made to this form, so the checks see what loading and reading gave it.
        for (const StoredValue& value : StoredValues()) {
            SCOPED_TRACE(value.component);
            value.check(*form);
        }
    }
    // The second form has been destroyed by now and has saved once more.
    EXPECT_EQ(SettingsText(), expected) << "reading and saving again changes nothing";
}

}  // namespace
