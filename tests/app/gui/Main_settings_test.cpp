#include "MainFixture.h"

#include "persistence/core/SettingsCodec.h"
#include "persistence/PropSaveFile.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/StdMemo.h"

namespace {

using MainWindowSettings = MainWindowFixture;

const QList<QStringList> kRules = {
    {"TButton", "Caption", "'OK'", "'Fine'", "", "btOk", ""},
    {"T*Label", "Transparent", "", "", "1", "", "TLabelEx"},
    {"TEdit", "Text", "", "'tab here'", "", "", ""},
};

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

TEST_F(MainWindowSettings, RestartRestoresDirectoryOptionsRulesWidthsAndPosition) {
    TMain& first = Open();
    Find<TEdit>("eDir")->SetText(forms_);
    Find<TCheckBox>("chBackup")->SetChecked(false);
    Find<TCheckBox>("chLogFiles")->SetChecked(true);
    TypeRules(kRules);
    // A tab cannot be typed into a cell (the key leaves the grid), but a loaded file can hold one.
    QList<QStringList> saved = kRules;
    saved[2][3] = QStringLiteral("'tab\there'");
    Grid().SetCells(3, 3, saved[2][3]);
    ASSERT_EQ(Grid().ColWidths(2), 92);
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
    EXPECT_EQ(second.Rules().size(), 3);
    EXPECT_TRUE(second.Rules()[1].DeleteProp);
    EXPECT_EQ(Grid().ColWidths(2), 140);
    EXPECT_EQ(second.BoundsRect(), QRect(40, 50, 700, 520));
}

TEST_F(MainWindowSettings, OtherWidthsLoadButTheSevenColumnsStay) {
    QFile file(settings_);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "[Main.gr]\r\nColCount=5\r\nRowCount=3\r\n\r\n"
        "[Main.gr.Column0]\r\nWidth=200\r\nItemsCount=3\r\nItem0=Class name\r\nItem1=TPanel\r\n\r\n"
        "[Main.gr.Column4]\r\nWidth=30\r\n\r\n");
    file.close();
    Open();
    EXPECT_EQ(Grid().ColCount(), 7);
    EXPECT_EQ(Grid().ColWidths(0), 200);
    EXPECT_EQ(Grid().ColWidths(4), 30);
    EXPECT_EQ(Grid().ColWidths(6), 100) << "a column without a section keeps its designed width";
    EXPECT_EQ(Grid().Cells(0, 1), "TPanel");
}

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
    Find<TEdit>("eDir")->SetText(QStringLiteral("/changed/later"));
    Close();
    EXPECT_EQ(SettingsCodec::ReadSettingsFile(chosen)->ReadString("Main.eDir", "Text", ""), "/changed/later");
    EXPECT_EQ(ReadFile(settings_), defaultBefore) << "the default file is left alone this time";
}

TEST_F(MainWindowSettings, LoadSettingTakesACommandLineExampleAndKeepsSevenColumns) {
    Open();
    Find<TEdit>("eDir")->SetText(forms_);
    const QString example = temp_.filePath(QStringLiteral("cleanup.ini"));
    QFile::copy(QStringLiteral(QUORVANE_EXAMPLES "/rules/cleanup.ini"), example);
    DialogSeam::Script(DialogSeam::Kind::OpenFile, DialogSeam::Answer::Files({example}));
    ClickLink("btLoad");
    const auto store = SettingsCodec::ReadSettingsFile(example);
    EXPECT_EQ(Grid().ColCount(), 7);
    EXPECT_EQ(Grid().RowCount(), store->ReadString("Main.gr", "RowCount", "").toInt());
    EXPECT_EQ(Grid().Cells(1, 1), store->ReadString("Main.gr.Column1", "Item1", ""));
    EXPECT_FALSE(window_->Rules().isEmpty());
    EXPECT_EQ(window_->SettingsFileName(), example) << "edits after loading go back to that file";

    DialogSeam::Script(DialogSeam::Kind::OpenFile, DialogSeam::Answer::Cancel());
    ClickLink("btLoad");
    EXPECT_EQ(window_->SettingsFileName(), example) << "cancel changes nothing";
}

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
        QFile::remove(settings_);
        QDir(forms_ + QStringLiteral("/_backup_log")).removeRecursively();
    }
}

}  // namespace
