/*
 * Checks how the main window looks and behaves: the designed layout, the way controls move on a
 * resize, the painted check boxes, the folder dialog, the keyboard and the command line options
 * for pictures. Tests inside the process open the window through the fixture, find controls by
 * name and compare rectangles, properties or pixels. After a SetBounds the layout tests call
 * RefreshAutoPosition on gbClient before they read where its controls are. Two tests start the
 * program as a process of its own and judge it by exit code, error output and files.
 */
#include "MainFixture.h"

#include "display/vGroupBox.h"
#include "display/vHTMLLabel.h"
#include "display/vURLLabel.h"
#include "grid/vStringGridEdColumn.h"
#include "grid/vStringGridEdColumns.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/StdLabel.h"
#include "platform/gui/StdLogView.h"
#include "platform/gui/TCursor.h"

#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace {

using MainWindow = MainWindowFixture;

TEST_F(MainWindow, IsBuiltAsDesigned) {
    TMain& window = Open();
    EXPECT_EQ(window.Caption(), "Quorvane - quorvane.ini") << "the settings file in use";
    EXPECT_EQ(window.Name(), "Main");
    EXPECT_EQ(QSize(window.ClientWidth(), window.ClientHeight()), QSize(728, 593));
    EXPECT_EQ(window.minimumSize(), QSize(600, 500));

    // Rectangles are left, top, width and height inside gbClient. btSelDir, for example, ends at
    // 645 + 75 = 720, which leaves 8 to the right border of the 728 wide window.
    const struct {
        const char* name;
        QRect bounds;
        const char* caption;
    } controls[] = {
        {"Label1", {10, 8, 167, 13}, "Directory with DFM files to update:"},
        {"btSelDir", {645, 20, 75, 25}, "Select"},
        {"btRun", {138, 320, 121, 25}, "Update DFM files"},
        {"btTest", {10, 320, 121, 25}, "Test run"},
        {"chBackup", {278, 316, 101, 17}, "Create backup"},
        {"chLogFiles", {278, 336, 97, 17}, "Log Files"},
        {"btClear", {415, 316, 61, 13}, "Clear setting"},
        {"btLoad", {489, 316, 59, 13}, "Load setting"},
        {"btSave", {564, 316, 60, 13}, "Save setting"},
        {"chExactScope", {415, 336, 130, 17}, "Exact object scope"},
        {"btRestore", {564, 338, 82, 13}, "Restore a run..."},
    };
    // A control without an AutoSize property yields an invalid value that reads as false, so its
    // whole rectangle is compared. The null check ends the test before the pointer is used.
    for (const auto& c : controls) {
        auto* control = Find<TControl>(c.name);
        ASSERT_NE(control, nullptr) << c.name;
        // Labels size themselves to their text in the font at hand.
        if (control->property("AutoSize").toBool())
            EXPECT_EQ(control->BoundsRect().topLeft(), c.bounds.topLeft()) << c.name;
        else
            EXPECT_EQ(control->BoundsRect(), c.bounds) << c.name;
        EXPECT_EQ(control->property("Caption").toString(), c.caption) << c.name;
        EXPECT_EQ(control->Parent(), Find<TControl>("gbClient")) << c.name;
    }
    for (const char* link : {"btClear", "btLoad", "btSave", "btRestore"}) {
        EXPECT_EQ(Find<TvURLLabel>(link)->Cursor(), crHandPoint) << link;
        EXPECT_FALSE(Find<TvURLLabel>(link)->ShowAccelChar()) << link;
    }
    EXPECT_TRUE(Find<TCheckBox>("chBackup")->Checked());
    EXPECT_FALSE(Find<TCheckBox>("chLogFiles")->Checked());
    EXPECT_FALSE(Find<TCheckBox>("chExactScope")->Checked());
    EXPECT_EQ(Find<TvHTMLLabel>("vHTMLLabel1")->CaptionStrings()->List().Count(), 7);
    EXPECT_EQ(Find<TvHTMLLabel>("vHTMLLabel1")->CaptionStrings()->List()[4],
              "- Component name is optional, if used then only comonent with defined name is updated");

    const TvStringGridEd& grid = Grid();
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.FixedRows(), 1);
    EXPECT_EQ(grid.FixedCols(), 0);
    const QStringList titles = {"Class name", "Property name",  "Old value",     "New value",
                                "Delete",     "Component name", "New Class name"};
    const int widths[] = {107, 121, 92, 90, 67, 103, 100};
    // The loop below indexes seven columns, so a different count has to stop the test here.
    ASSERT_EQ(grid.ColCount(), 7);
    for (int c = 0; c < 7; ++c) {
        auto* column = qobject_cast<TvStringGridEdColumn*>(grid.Columns()->Items(c));
        EXPECT_EQ(column->TitleCaption(), titles[c]);
        EXPECT_EQ(grid.ColWidths(c), widths[c]) << c;
        // Compares two conditions, so the test fails both when column 4 lacks the check box and
        // when another column has one.
        EXPECT_EQ(column->ButtonStyle() == sgbCheckbox, c == 4) << c;
    }
}

// The index in the list is the expected TabOrder, so a control added in the middle moves the
// number of each one after it.
TEST_F(MainWindow, TabOrderRunsThroughTheControlsAsDesigned) {
    Open();
    const char* order[] = {"eDir", "btSelDir", "gr", "m", "btRun", "chBackup", "btTest", "chLogFiles"};
    for (int i = 0; i < int(std::size(order)); ++i)
        EXPECT_EQ(Find<TWinControl>(order[i])->TabOrder(), i) << order[i];
}

TEST_F(MainWindow, LayoutFollowsTheWindowSize) {
    TMain& window = Open();
    window.SetBounds(window.Left(), window.Top(), 900, 700);
    // Places the controls for the new size right away, so that the rectangles read next are not
    // those of the old one.
    Find<TvGroupBox>("gbClient")->RefreshAutoPosition();
    const QRect edit = Find<TControl>("eDir")->BoundsRect();
    const QRect select = Find<TControl>("btSelDir")->BoundsRect();
    const QRect grid = Grid().BoundsRect();
    const QRect memo = Find<TControl>("m")->BoundsRect();
    // QRect::right() is left + width - 1, so + 1 gives the true edge, here 892. The edit has to
    // stop 88 before that, at 804, which leaves room for the button of width 75 and a gap of 13.
    EXPECT_EQ(select.right() + 1, 900 - 8) << "the button keeps to the right border";
    EXPECT_EQ(edit.left(), 8);
    EXPECT_EQ(900 - 8 - (edit.right() + 1), 88) << "the edit leaves room for the button";
    EXPECT_EQ(grid.width(), 900 - 16);
    EXPECT_EQ(memo.width(), 900 - 16);
    EXPECT_EQ(memo.bottom() + 1, 700 - 8) << "the memo reaches down to the bottom border";
    EXPECT_EQ(memo.top(), 364) << "top edges stay";

    // A size below the minimum is raised to it in both directions, not refused.
    window.SetBounds(window.Left(), window.Top(), 300, 200);
    EXPECT_EQ(QSize(window.Width(), window.Height()), QSize(600, 500));
}

// At the least width the window takes every control is whole and none covers another: the
// controls beside each other make room from the right and the help text wraps; back at the
// designed width all are where they were designed.
TEST_F(MainWindow, EveryControlIsWholeAtTheLeastWidthAndAsDesignedAgainAtItsWidth) {
    TMain& window = Open();
    auto* box = Find<TvGroupBox>("gbClient");
    // Keyed by name, so that the rectangles can be compared again after the resizes below.
    QMap<QString, QRect> designed;
    for (const TControl* control : box->Controls())
        designed.insert(control->Name(), control->BoundsRect());

    const auto* help = Find<TvHTMLLabel>("vHTMLLabel1");
    // Goes down in steps and ends at the minimum width, because the check for wrapped help text
    // after the loop relies on 600 being the last size set.
    for (const int width : {690, 640, 600}) {
        window.SetBounds(window.Left(), window.Top(), width, 500);
        box->RefreshAutoPosition();
        const QList<TControl*> controls = box->Controls();
        for (const TControl* control : controls) {
            const std::string name = control->Name().toStdString() + " at " + std::to_string(width);
            const QRect bounds = control->BoundsRect();
            EXPECT_GE(bounds.left(), 8) << name;
            EXPECT_LE(bounds.right() + 1, width - 8) << name << " reaches past the border";
            if (const auto* check = dynamic_cast<const TCheckBox*>(control)) {
                // The style's size hint covers the box and its caption, so a narrower control
                // would cut the text off.
                EXPECT_GE(bounds.width(), check->Widget()->sizeHint().width()) << name << " cuts its caption";
            }
            for (const TControl* other : controls) {
                // Comparing the names takes each pair once and keeps a control from being tested
                // against itself. Controls that merely touch do not count as intersecting.
                if (control->Name() < other->Name()) {
                    EXPECT_FALSE(bounds.intersects(other->BoundsRect()))
                        << name << " covers " << other->Name().toStdString();
                }
            }
        }
    }
    EXPECT_TRUE(help->WordWrap()) << "at 600 the help text wraps in the room it has";

    // Returns to the designed size after the narrow ones, which shows that the shifts made for
    // lack of room are not kept.
    window.SetBounds(window.Left(), window.Top(), 728, 593);
    box->RefreshAutoPosition();
    for (const TControl* control : box->Controls())
        EXPECT_EQ(control->BoundsRect(), designed.value(control->Name())) << control->Name().toStdString();
    EXPECT_FALSE(help->WordWrap());
}

// The "Delete" column shows the platform's check box, as beside the grid, drawn by the style at
// the screen's resolution: at 200 % it is what the style draws at 200 %, not a picture of
// 100 % made larger.
TEST_F(MainWindow, TheDeleteColumnShowsThePlatformsCheckBoxCrispAtEveryScale) {
    Open();
    // Row 1 has the delete mark and row 2 has none, so the checked and the unchecked box are both
    // painted.
    TypeRules({{"TButton", "Caption", "", "", "1"}, {"TLabel", "Caption", "", "'x'"}});
    TvStringGridEd& grid = Grid();
    const int side = grid.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &grid);
    for (const int scale : {1, 2}) {
        // The image has scale times the pixels in each direction, and the device pixel ratio lets
        // the grid still paint in its own units. At scale 2 the style therefore draws with real
        // extra pixels.
        QImage image(grid.size() * scale, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        grid.render(&image);
        for (const int row : {1, 2}) {
            const QRect cell = grid.CellRect(kDeleteColumn, row).ToQRect();
            // The box is expected in the middle of the cell. With a cell 67 wide and an indicator
            // of 13, for example, it starts (67 - 13) / 2 = 27 from the left.
            const QRect box(cell.left() + (cell.width() - side) / 2, cell.top() + (cell.height() - side) / 2,
                            side, side);
            QImage expected(box.size() * scale, QImage::Format_ARGB32_Premultiplied);
            expected.setDevicePixelRatio(scale);
            // The background is sampled two units inside the cell corner, away from the centred
            // box. pixelColor counts real pixels, hence the factor scale.
            expected.fill(image.pixelColor((cell.left() + 2) * scale, (cell.top() + 2) * scale));
            QPainter painter(&expected);
            QStyleOptionButton option;
            option.initFrom(&grid);
            option.rect = QRect(QPoint(), box.size());
            option.state = QStyle::State_Enabled | (row == 1 ? QStyle::State_On : QStyle::State_Off);
            grid.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, &grid);
            // The painter has to finish before its image is read.
            painter.end();
            // copy() also works in real pixels, so position and size are both multiplied by the
            // scale.
            const QImage shown = image.copy(QRect(box.topLeft() * scale, box.size() * scale));
            EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32),
                      expected.convertToFormat(QImage::Format_RGB32))
                << "row " << row << " at " << scale * 100 << " %";
        }
    }
}

TEST_F(MainWindow, SelectPutsThePickedFolderIntoTheDirectoryAndCancelKeepsIt) {
    Open();
    auto* dir = Find<TEdit>("eDir");
    // Cancel is tried with an empty and with a filled field. The second pass leaves
    // "/typed/before" in the field, and the start folder checked at the end depends on that order.
    for (const QString& before : {QString(), QStringLiteral("/typed/before")}) {
        dir->SetText(before);
        DialogSeam::Script(DialogSeam::Kind::Folder, DialogSeam::Answer::Cancel());
        ClickButton("btSelDir");
        EXPECT_EQ(dir->Text(), before);
    }
    DialogSeam::Script(DialogSeam::Kind::Folder, DialogSeam::Answer::Text(forms_));
    ClickButton("btSelDir");
    EXPECT_EQ(dir->Text(), forms_);
    EXPECT_EQ(DialogSeam::Requests().back().initialDir, "/typed/before") << "starts at the typed folder";
}

// The window is closed first, so that the file holds the directory and the program can show it in
// the picture. Its bytes are compared afterwards because making a picture must not save anything.
TEST_F(MainWindow, ScreenshotRendersTheRestoredWindowAndLeavesTheSettingsAlone) {
    Open();
    Find<TEdit>("eDir")->SetText(forms_);
    Close();
    const QByteArray settings = ReadFile(settings_);
    const QString png = temp_.filePath(QStringLiteral("window.png"));
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With neither variable set, the program has to manage without a display and choose a platform
    // by itself.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(QUORVANE_CLI_PATH),
                  {"--screenshot", png, "--settings", settings_, "--size", "800x600"});
    ASSERT_TRUE(program.waitForFinished(120000));
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    EXPECT_EQ(ReadFile(settings_), settings);

    const QImage image(png);
    ASSERT_EQ(image.size(), QSize(800, 600));
    // The memo reaches to the bottom right and is white; the directory field shows its text.
    EXPECT_EQ(image.pixelColor(400, 560), QColor(Qt::white));
    // This point is still left of the border at 792 but above the memo, whose top stays at 364.
    const QColor face = image.pixelColor(790, 330);
    EXPECT_NE(face, QColor(Qt::white)) << "the window's face, not the memo";
    bool textInTheField = false;
    // Where the letters fall depends on the font, so a row of pixels is searched for a dark one
    // instead of testing a fixed point. It begins at 12 to stay clear of the field's own frame at
    // 8.
    for (int x = 12; x < 200 && !textInTheField; ++x)
        textInTheField = image.pixelColor(x, 34).lightness() < 100;
    EXPECT_TRUE(textInTheField);
}

// Each argument list must end with exit code 2 and exactly one line of error text. The sizes
// refused with --screenshot include 599x600, one below the minimum width of 600, and 7681x600,
// whose height alone would be fine.
TEST_F(MainWindow, WindowOptionsNeedTheirValues) {
    for (const QStringList& arguments :
         {QStringList{"--settings"}, QStringList{"--screenshot", "x.png", "--size", "big"},
          QStringList{"--size", "10x10"}, QStringList{"--size", "800x600"},
          QStringList{"--settings", "a.ini", "--frobnicate", "1"},
          QStringList{"--screenshot", "x.png", "--size", "30000x30000"},
          QStringList{"--screenshot", "x.png", "--size", "7681x600"},
          QStringList{"--screenshot", "x.png", "--size", "599x600"}}) {
        QProcess program;
        program.start(QStringLiteral(QUORVANE_CLI_PATH), arguments);
        ASSERT_TRUE(program.waitForFinished(60000));
        EXPECT_EQ(program.exitCode(), 2) << arguments.join(u' ').toStdString();
        const QString error = QString::fromUtf8(program.readAllStandardError());
        EXPECT_EQ(error.count(u'\n'), 1) << error.toStdString();
        if (arguments == QStringList{"--size", "800x600"}) {
            EXPECT_EQ(error, "quorvane: --size goes with --screenshot\n");
        }
        // Applies to the lists with a size as fourth argument. value(3) gives an empty string for
        // shorter lists, so they are skipped without an index error. For "7681x600" the two
        // sections are "7681" and "600", and the message has to name both.
        if (arguments.value(3).contains(u'x') && arguments.value(3) != "big") {
            EXPECT_TRUE(
                error.startsWith(QStringLiteral("quorvane: cannot make a picture of %1 × %2")
                                     .arg(arguments[3].section(u'x', 0, 0), arguments[3].section(u'x', 1))))
                << error.toStdString();
        }
    }
}

}  // namespace

namespace {

// The link labels take the keyboard focus in turn, and Enter or Space clicks them.
TEST_F(MainWindowFixture, LinkLabelsAreReachedAndClickedWithTheKeyboard) {
    TMain& window = Open();
    // Gives "Clear setting" something to remove; with an empty grid the last check would pass even
    // if the key did nothing.
    TypeRules({{"TButton", "Caption", "", "'Fine'"}});
    // A widget has the keyboard focus only while its window is active, so without this hasFocus()
    // would stay false.
    QApplication::setActiveWindow(&window);
    auto* clear = Find<TvURLLabel>("btClear");
    clear->setFocus();
    ASSERT_TRUE(clear->hasFocus());
    QTest::keyClick(clear, Qt::Key_Tab);
    EXPECT_TRUE(Find<TvURLLabel>("btLoad")->hasFocus()) << "the next link in the tab order";
    // The answer must be waiting before the key is pressed, as Space opens the dialog at once.
    // Cancel leaves the typed rule in place for the last step.
    DialogSeam::Script(DialogSeam::Kind::OpenFile, DialogSeam::Answer::Cancel());
    QTest::keyClick(Find<TvURLLabel>("btLoad"), Qt::Key_Space);
    EXPECT_EQ(DialogSeam::Requests().back().kind, DialogSeam::Kind::OpenFile);
    clear->setFocus();
    QTest::keyClick(clear, Qt::Key_Return);
    EXPECT_TRUE(window.Rules().isEmpty()) << "Enter clicked \"Clear setting\"";
}

}  // namespace
