/*
 * Drives the main window through starts, closes, loads and saves, and checks which settings file
 * it reads, which one it writes and which ones it leaves alone. The usual path is to call Open,
 * change controls or type rules into the grid, call Close so that the window writes its state, and
 * then read the file with SettingsCodec or open a second window on it. The path in settings_ is
 * the default file, and it stays in use until a successful load or save puts another in its place.
 * Answers to dialogs and message boxes are scripted before the click that needs them.
 */
#include "MainFixture.h"

#include "gui/SettingsFileCheck.h"
#include "persistence/core/SettingsCodec.h"
#include "persistence/PropSaveFile.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/StdLogView.h"

namespace {

using MainWindowSettings = MainWindowFixture;

// One string per grid column, in the order class, property, old value, new value, delete,
// component, new class. The second row is the one that deletes: its "1" stands at index 4 and
// comes back as Rules()[1].DeleteProp. Tests that type these rows expect 3 rules but 5 grid rows:
// the titles, the three rules and a blank row at the end.
const QList<QStringList> kRules = {
    {"TButton", "Caption", "'OK'", "'Fine'", "", "btOk", ""},
    {"T*Label", "Transparent", "", "", "1", "", "TLabelEx"},
    {"TEdit", "Text", "", "'tab here'", "", "", ""},
};

// The file must not exist beforehand, since Open would load it and hide the design values. A grid
// without rules still has two rows, the titles and a blank one, so the file gets RowCount 2 and
// Column6 lists 2 items.
TEST_F(MainWindowSettings, FirstStartShowsTheDesignValuesAndClosingWritesTheSettingsFile) {
    ASSERT_FALSE(QFileInfo::exists(settings_));
    Open();
    EXPECT_EQ(window_->SettingsFileName(), settings_);
    EXPECT_TRUE(Find<TEdit>("eDir")->Text().isEmpty());
    EXPECT_EQ(Grid().RowCount(), 2);
    Close();
    const auto store = SettingsCodec::ReadSettingsFile(settings_);
    EXPECT_EQ(store->ReadString("Main.chBackup", "State", ""), "1");
    EXPECT_EQ(store->ReadString("Main.chLogFiles", "State", ""), "0");
    EXPECT_EQ(store->ReadString("Main.gr", "RowCount", ""), "2");
    EXPECT_EQ(store->ReadString("Main.gr.Column6", "ItemsCount", ""), "2");
    EXPECT_TRUE(store->SectionExists("Main_XY"));
}

// Two windows run one after the other on the same file. The values are changed away from the
// design before the first Close, so finding them in the second window proves that they went
// through the file.
TEST_F(MainWindowSettings, RestartRestoresDirectoryOptionsRulesWidthsAndPosition) {
    TMain& first = Open();
    Find<TEdit>("eDir")->SetText(forms_);
    Find<TCheckBox>("chBackup")->SetChecked(false);
    Find<TCheckBox>("chLogFiles")->SetChecked(true);
    TypeRules(kRules);
    // A tab cannot be typed into a cell (the key leaves the grid), but a loaded file can hold one.
    QList<QStringList> saved = kRules;
    // kRules is constant, so a copy carries the changed text. Rule index 2 is grid row 3 because
    // row 0 holds the titles, hence Cells(3, 3) for saved[2][3].
    saved[2][3] = QStringLiteral("'tab\there'");
    Grid().SetCells(3, 3, saved[2][3]);
    ASSERT_EQ(Grid().ColWidths(2), 92);
    // Dragging by 48 turns the designed width of 92 into 140. The design has no such width for
    // this column, so 140 after the restart can only come from the file.
    DragTitleBorder(2, 48);
    ASSERT_EQ(Grid().ColWidths(2), 140);
    first.SetBounds(40, 50, 700, 520);  // within the off-screen monitor of 800 x 600
    Close();

    TMain& second = Open();
    EXPECT_EQ(Find<TEdit>("eDir")->Text(), forms_);
    EXPECT_FALSE(Find<TCheckBox>("chBackup")->Checked());
    EXPECT_TRUE(Find<TCheckBox>("chLogFiles")->Checked());
    EXPECT_EQ(Grid().RowCount(), 5);
    for (int r = 0; r < saved.size(); ++r)
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(Grid().Cells(c, r + 1), saved[r].value(c)) << r << "," << c;
    // There are four rows below the titles but three rules: the blank last row does not count as
    // one.
    EXPECT_EQ(second.Rules().size(), 3);
    EXPECT_TRUE(second.Rules()[1].DeleteProp);
    EXPECT_EQ(Grid().ColWidths(2), 140);
    EXPECT_EQ(second.BoundsRect(), QRect(40, 50, 700, 520));
}

// The file is written by hand and claims fewer columns than the grid has. ColCount 5 must not
// shrink the grid, while the widths it does name are taken over: 200 for column 0 and 30 for
// column 4.
TEST_F(MainWindowSettings, OtherWidthsLoadButTheSevenColumnsStay) {
    QFile file(settings_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Item0 belongs to the title row, so Item1 lands in Cells(0, 1). Column4 brings a width and no
    // items, and still has to be accepted.
    file.write(
        "[Main.gr]\r\nColCount=5\r\nRowCount=3\r\n\r\n"
        "[Main.gr.Column0]\r\nWidth=200\r\nItemsCount=3\r\nItem0=Class name\r\nItem1=TPanel\r\n\r\n"
        "[Main.gr.Column4]\r\nWidth=30\r\n\r\n");
    // Closing flushes the buffered bytes; without it Open could find the file still empty.
    file.close();
    Open();
    EXPECT_EQ(Grid().ColCount(), 7);
    EXPECT_EQ(Grid().ColWidths(0), 200);
    EXPECT_EQ(Grid().ColWidths(4), 30);
    EXPECT_EQ(Grid().ColWidths(6), 100) << "a column without a section keeps its designed width";
    EXPECT_EQ(Grid().Cells(0, 1), "TPanel");
}

// The first Open and Close just create the default file, so that there are bytes to compare with
// at the end.
TEST_F(MainWindowSettings, SaveSettingWritesTheChosenFileAndExitSavesThereToo) {
    Open();
    Close();
    const QByteArray defaultBefore = ReadFile(settings_);
    Open();
    Find<TEdit>("eDir")->SetText(QStringLiteral("/saved/dir"));
    TypeRules(kRules);
    const QString chosen = temp_.filePath(QStringLiteral("rules.ini"));
    DialogSeam::Script(DialogSeam::Kind::SaveFile, DialogSeam::Answer::Files({chosen}));
    ClickLink("btSave");
    EXPECT_EQ(SettingsCodec::ReadSettingsFile(chosen)->ReadString("Main.eDir", "Text", ""), "/saved/dir");
    // This edit comes after the save, so finding it in the chosen file shows that Close writes
    // there by itself, without another click on btSave.
    Find<TEdit>("eDir")->SetText(QStringLiteral("/changed/later"));
    Close();
    EXPECT_EQ(SettingsCodec::ReadSettingsFile(chosen)->ReadString("Main.eDir", "Text", ""), "/changed/later");
    EXPECT_EQ(ReadFile(settings_), defaultBefore) << "the default file is left alone this time";
}

TEST_F(MainWindowSettings, LoadSettingTakesACommandLineExampleAndKeepsSevenColumns) {
    Open();
    Find<TEdit>("eDir")->SetText(forms_);
    const QString example = temp_.filePath(QStringLiteral("cleanup.ini"));
    // Loading makes a file the one in use, and closing writes to it. Working on a copy keeps the
    // example itself unchanged.
    QFile::copy(QStringLiteral(QUORVANE_EXAMPLES "/rules/cleanup.ini"), example);
    DialogSeam::Script(DialogSeam::Kind::OpenFile, DialogSeam::Answer::Files({example}));
    ClickLink("btLoad");
    const auto store = SettingsCodec::ReadSettingsFile(example);
    EXPECT_EQ(Grid().ColCount(), 7);
    // The expected values are read from the example, so its rules may change without breaking the
    // test as long as it has at least one.
    EXPECT_EQ(Grid().RowCount(), store->ReadString("Main.gr", "RowCount", "").toInt());
    EXPECT_EQ(Grid().Cells(1, 1), store->ReadString("Main.gr.Column1", "Item1", ""));
    EXPECT_FALSE(window_->Rules().isEmpty());
    EXPECT_EQ(window_->SettingsFileName(), example) << "edits after loading go back to that file";

    DialogSeam::Script(DialogSeam::Kind::OpenFile, DialogSeam::Answer::Cancel());
    ClickLink("btLoad");
    EXPECT_EQ(window_->SettingsFileName(), example) << "cancel changes nothing";
}

// The directory and chLogFiles are moved off their design values first, so that a reset of the
// whole window would be noticed. The file must then hold RowCount 2, where the three typed rules
// would have given 5.
TEST_F(MainWindowSettings, ClearSettingEmptiesTheRulesButKeepsDirectoryAndOptions) {
    Open();
    Find<TEdit>("eDir")->SetText(forms_);
    Find<TCheckBox>("chLogFiles")->SetChecked(true);
    TypeRules(kRules);
    ClickLink("btClear");
    EXPECT_EQ(Grid().RowCount(), 2);
    EXPECT_EQ(Grid().ColCount(), 7);
    EXPECT_TRUE(window_->Rules().isEmpty());
    EXPECT_EQ(Find<TEdit>("eDir")->Text(), forms_);
    EXPECT_TRUE(Find<TCheckBox>("chLogFiles")->Checked());
    Close();
    EXPECT_EQ(SettingsCodec::ReadSettingsFile(settings_)->ReadString("Main.gr", "RowCount", ""), "2");
}

// Both storage forms take the same route: the window writes the file in Close, and the program
// then gets that path as it is. Each of the two new values must show up in the output, which
// proves that both rules were read.
TEST_F(MainWindowSettings, AFileTheWindowWroteRunsUnchangedWithTheCommandLine) {
    for (const bool compressed : {false, true}) {
        SCOPED_TRACE(compressed ? "compressed" : "plain");
        Open();
        Find<TPropSaveFile>("PSFile")->SetCompressFile(compressed);
        Find<TEdit>("eDir")->SetText(forms_);
        TypeRules({{"*", "Font.Name", "", "'Segoe UI'"}, {"TMemo", "Font.Name", "", "'Consolas'"}});
        Close();
        EXPECT_EQ(SettingsCodec::LooksCompressed(ReadFile(settings_)), compressed);
        const auto [status, out] = RunProgram({"run", "--rules", settings_, "--test"});
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(out.contains(QStringLiteral(">> SET NEW VALUE: 'Segoe UI'."))) << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral(">> SET NEW VALUE: 'Consolas'."))) << out.toStdString();
        // Without this the second pass would open with the rules of the first. The log folder goes
        // too, so that both passes find the forms folder alike.
        QFile::remove(settings_);
        QDir(forms_ + QStringLiteral("/_backup_log")).removeRecursively();
    }
}

}  // namespace

namespace {

// Files the window must never take for its settings, so never write over.
struct ForeignFile {
    // Shown in the trace of a failed check, to tell which file of the loop it was.
    const char* what;
    const char* name;
    // A byte array instead of a C string, because a zero byte in binary content would end a string
    // early.
    QByteArray bytes;
};

// The text form must stay first, as the save test takes it by index 0. The binary literal is split
// after \x05 because the F of Form1 would otherwise be read as one more hex digit. The last entry
// does have a section named Main, so the section name alone must not be enough to pass.
std::vector<ForeignFile> ForeignFiles() {
    return {
        {"a text form", "MainForm.dfm",
         TestFiles::ReadFile(QStringLiteral(QUORVANE_EXAMPLES "/forms/MainForm.dfm"))},
        {"a binary form", "Binary.dfm",
         QByteArray("TPF0\x06TForm1\x05"
                    "Form1\x04Left\x02\x10\x00\x00",
                    24)},
        {"an empty file", "empty.ini", QByteArray()},
        {"another program's settings", "other.ini", "[General]\r\nSize=3\r\n[Main]\r\nLeft=1\r\n"},
    };
}

TEST_F(MainWindowSettings, LoadSettingRefusesAFileThatIsNotASettingsFileAndNeverWritesIt) {
    for (const ForeignFile& foreign : ForeignFiles()) {
        SCOPED_TRACE(foreign.what);
        // Each pass ends with a Close that writes settings_, so the next window would otherwise
        // start with the rule already in its grid.
        QFile::remove(settings_);
        const QString path = temp_.filePath(QString::fromLatin1(foreign.name));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(foreign.bytes);
        file.close();
        Open();
        TypeRules({{"TButton", "Caption", "", "'Fine'"}});
        DialogSeam::Script(DialogSeam::Kind::OpenFile, DialogSeam::Answer::Files({path}));
        ShownMessage shown;
        // Prepared before the click, since the box comes up while the click is being handled. The
        // result is read from shown afterwards.
        AnswerMessageBox(shown);
        ClickLink("btLoad");
        EXPECT_EQ(shown.caption, "Error") << "the library's message box";
        // The next check reads paragraphs[0], so an empty list has to end the test here.
        ASSERT_FALSE(shown.paragraphs.isEmpty());
        EXPECT_TRUE(shown.paragraphs[0].startsWith(
            QStringLiteral("Cannot open file \"%1\". Not a settings file").arg(path)))
            << shown.paragraphs[0].toStdString();
        EXPECT_EQ(window_->SettingsFileName(), settings_) << "the file in use stays";
        EXPECT_EQ(window_->Caption(), "Quorvane - quorvane.ini");
        EXPECT_EQ(window_->Rules().size(), 1) << "the rules stay";
        Close();
        EXPECT_EQ(ReadFile(path), foreign.bytes);
        EXPECT_EQ(SettingsCodec::ReadSettingsFile(settings_)->ReadString("Main.gr.Column0", "Item1", ""),
                  "TButton")
            << "the state went to the file in use";
    }
}

// The target is a copy of the example that ForeignFiles()[0] also reads, so form.bytes is what
// must still be there after the refused save and after Close.
TEST_F(MainWindowSettings, SaveSettingLeavesAFileThatIsNotASettingsFileAlone) {
    const ForeignFile form = ForeignFiles()[0];
    const QString path = temp_.filePath(QString::fromLatin1(form.name));
    QFile::copy(QStringLiteral(QUORVANE_EXAMPLES "/forms/MainForm.dfm"), path);
    Open();
    DialogSeam::Script(DialogSeam::Kind::SaveFile, DialogSeam::Answer::Files({path}));
    ShownMessage shown;
    AnswerMessageBox(shown);
    ClickLink("btSave");
    EXPECT_EQ(shown.caption, "Error");
    EXPECT_TRUE(shown.paragraphs.value(0).contains(path));
    EXPECT_EQ(window_->SettingsFileName(), settings_);
    Close();
    EXPECT_EQ(ReadFile(path), form.bytes);
}

// A save that fails says why and keeps the file in use, so the state at exit is not lost.
TEST_F(MainWindowSettings, AFailedSaveSaysWhyAndKeepsTheSettingsFileInUse) {
    Open();
    // The folder "missing" is not created, so creating a file inside it has to fail.
    const QString unwritable = temp_.filePath(QStringLiteral("missing/rules.ini"));
    DialogSeam::Script(DialogSeam::Kind::SaveFile, DialogSeam::Answer::Files({unwritable}));
    ShownMessage shown;
    AnswerMessageBox(shown);
    ClickLink("btSave");
    EXPECT_EQ(shown.caption, "Error") << "the library's message box, as for a run's errors";
    ASSERT_EQ(shown.paragraphs.size(), 2);
    EXPECT_EQ(shown.paragraphs[0], QStringLiteral("Error during saving file \"%1\".").arg(unwritable));
    EXPECT_TRUE(shown.paragraphs[1].startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(unwritable)))
        << shown.paragraphs[1].toStdString();
    EXPECT_EQ(window_->SettingsFileName(), settings_);
    EXPECT_EQ(window_->Caption(), "Quorvane - quorvane.ini");
    Find<TEdit>("eDir")->SetText(QStringLiteral("/changed/later"));
    Close();  // no second message: a scripted one would be left over
    EXPECT_EQ(SettingsCodec::ReadSettingsFile(settings_)->ReadString("Main.eDir", "Text", ""),
              "/changed/later");
}

// The first Open and Close make sure that the default file exists, because it is loaded again
// further down. The title shows just the file name, while the start folder of the dialogs comes
// from the full path.
TEST_F(MainWindowSettings, TheTitleBarAndTheDialogsFollowTheSettingsFileInUse) {
    Open();
    Close();
    Open();
    EXPECT_EQ(window_->Caption(), "Quorvane - quorvane.ini");
    const QString folder = temp_.filePath(QStringLiteral("sets"));
    QDir().mkpath(folder);
    const QString saved = folder + QStringLiteral("/rules.ini");
    DialogSeam::Script(DialogSeam::Kind::SaveFile, DialogSeam::Answer::Files({saved}));
    ClickLink("btSave");
    EXPECT_EQ(DialogSeam::Requests().back().initialDir, temp_.path()) << "starts beside the file in use";
    EXPECT_EQ(window_->Caption(), "Quorvane - rules.ini");

    DialogSeam::Script(DialogSeam::Kind::OpenFile, DialogSeam::Answer::Files({settings_}));
    ClickLink("btLoad");
    EXPECT_EQ(DialogSeam::Requests().back().initialDir, folder);
    EXPECT_TRUE(DialogSeam::Requests().back().fileName.isEmpty());
    EXPECT_EQ(window_->SettingsFileName(), settings_);
    EXPECT_EQ(window_->Caption(), "Quorvane - quorvane.ini");
}

TEST_F(MainWindowSettings, ACompressedSettingsFileIsReadAndWrittenBackCompressed) {
    Open();
    Find<TPropSaveFile>("PSFile")->SetCompressFile(true);
    TypeRules(kRules);
    Close();
    const QString packed = temp_.filePath(QStringLiteral("packed.ini"));
    // Moving the file away lets the next window start without rules, so the three rules seen later
    // can only come from the loaded file. Compression is not switched on again either: it has to
    // be taken over from that file for Close to write it packed.
    ASSERT_TRUE(QFile::rename(settings_, packed));
    Open();
    DialogSeam::Script(DialogSeam::Kind::OpenFile, DialogSeam::Answer::Files({packed}));
    ClickLink("btLoad");
    EXPECT_EQ(window_->Rules().size(), 3);
    Find<TEdit>("eDir")->SetText(QStringLiteral("/after/loading"));
    Close();
    EXPECT_TRUE(SettingsCodec::LooksCompressed(ReadFile(packed)));
    const auto store = SettingsCodec::ReadSettingsFile(packed);
    EXPECT_EQ(store->ReadString("Main.eDir", "Text", ""), "/after/loading");
    EXPECT_EQ(store->ReadString("Main.gr", "RowCount", ""), "5");

    Open(packed);  // named at the start, too
    EXPECT_EQ(window_->Rules().size(), 3);
}

// Runs the program as a process, where the refusal shows as exit code 1 and a line on the error
// output. No picture may be written, and the form must keep its bytes.
TEST_F(MainWindowSettings, TheProgramRefusesToOpenWithAFileThatIsNotASettingsFile) {
    const QString form = temp_.filePath(QStringLiteral("MainForm.dfm"));
    QFile::copy(QStringLiteral(QUORVANE_EXAMPLES "/forms/MainForm.dfm"), form);
    const QByteArray before = ReadFile(form);
    QProcess program;
    program.start(QStringLiteral(QUORVANE_CLI_PATH),
                  {"--settings", form, "--screenshot", temp_.filePath(QStringLiteral("w.png"))});
    ASSERT_TRUE(program.waitForFinished(60000));
    EXPECT_EQ(program.exitCode(), 1);
    EXPECT_TRUE(
        QString::fromUtf8(program.readAllStandardError())
            .contains(QStringLiteral("quorvane: Cannot open file \"%1\". Not a settings file").arg(form)));
    EXPECT_EQ(ReadFile(form), before);
    EXPECT_FALSE(QFileInfo::exists(temp_.filePath(QStringLiteral("w.png"))));
}

TEST_F(MainWindowSettings, ADamagedSettingsFileIsKeptAsideUnderAFreeName) {
    QFile file(settings_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\x78\x9c garbage");
    file.close();
    const SettingsFileCheck check = CheckSettingsFile(settings_, QStringLiteral("Main"));
    EXPECT_TRUE(check.problem.startsWith(QStringLiteral("Cannot open file \"%1\".").arg(settings_)))
        << check.problem.toStdString();
    // Takes the first free name on purpose, so KeepAside has to move on to ".damaged-2". It moves
    // the file instead of copying it, which is why settings_ is gone afterwards and passes the
    // check as a missing file.
    QFile::copy(settings_, settings_ + QStringLiteral(".damaged"));
    EXPECT_EQ(KeepAside(settings_), settings_ + QStringLiteral(".damaged-2"));
    EXPECT_FALSE(QFileInfo::exists(settings_));
    EXPECT_EQ(ReadFile(settings_ + QStringLiteral(".damaged-2")), "\x78\x9c garbage");
    EXPECT_TRUE(CheckSettingsFile(settings_, QStringLiteral("Main")).problem.isEmpty())
        << "a missing file is made";
}

}  // namespace
