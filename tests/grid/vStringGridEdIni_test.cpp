/*
 * Exchanges a grid's rows with INI text and checks what arrives on either side. LoadFromIniFile
 * turns each line of the text into a row below the fixed one, SaveToIniFile writes the rows back,
 * and LoadValuesFromIniFile only refreshes rows whose key is already there. Keys are matched
 * without regard to case, so the tests look them up in another case than they were stored in.
 */
#include "vStringGridEdFixture.h"

#include "platform/core/Exception.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// Keys in column 0, values in column 1, one fixed row, no fixed column.
class IniRows : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        grid->SetFixedCols(0);
        grid->SetColCount(2);
        grid->SetRowCount(2);
        grid->SetOptions(grid->Options() | goEditing);
    }
};

TEST_F(IniRows, LoadsGroupsKeysAndValues) {
    // Six lines and the fixed row make seven rows: the line without an equals sign still takes row
    // 5, and "a=b=c" is split at its first equals sign only. Blanks around the brackets are
    // dropped, those inside them belong to the group's name.
    grid->LoadFromIniFile(QString(), "[Main]\r\nx=5\r\n  [ Spaced ]  \r\nempty=\r\nno equals\r\na=b=c",
                          std::nullopt);
    EXPECT_EQ(grid->RowCount(), 7);
    const QStringList keys = {"Main", "x", " Spaced ", "empty", "", "a"};
    const QStringList values = {"", "5", "", "", "", "b=c"};
    for (int i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(grid->Cells(0, i + 1), keys[i]) << i;
        EXPECT_EQ(grid->Cells(1, i + 1), values[i]) << i;
    }
    EXPECT_TRUE(grid->IsIniGroupRow(1));
    EXPECT_TRUE(grid->IsIniGroupRow(3));
    EXPECT_FALSE(grid->IsIniGroupRow(2));
    EXPECT_FALSE(grid->IsIniGroupRow(5));
    EXPECT_EQ(grid->GetIniValue("X"), "5");
    EXPECT_EQ(grid->IniValues("a"), "b=c");
    EXPECT_EQ(grid->FindIniRow("missing"), -1);
}

TEST_F(IniRows, SavesGroupsAndKeyedRowsOnly) {
    grid->SetRowCount(5);
    grid->LoadFromIniFile(QString(), "[General]", std::nullopt);
    grid->SetCells(0, 2, "a");
    grid->SetCells(1, 2, "1");
    // Row 3 has a value but no key and is left out of the text; row 4 has a key but no value and
    // is still written, as "b=".
    grid->SetCells(1, 3, "no key");
    grid->SetCells(0, 4, "b");
    EXPECT_EQ(grid->SaveToIniFile(QString(), std::nullopt), "[General]\r\na=1\r\nb=\r\n");
}

TEST_F(IniRows, ValuesOfKeysInFixedRowsOrMissingAreNotTouched) {
    grid->SetCells(0, 0, "title");
    grid->SetRowCount(3);
    grid->SetCells(0, 1, "k");
    EXPECT_EQ(grid->FindIniRow("TITLE"), 0);
    // FindIniRow does find the title in row 0, but reading and writing values pass fixed rows by.
    grid->SetIniValue("title", "x");
    grid->SetIniValue("missing", "x");
    grid->SetIniValue("K", "v");
    EXPECT_EQ(grid->Cells(1, 0), "");
    EXPECT_EQ(grid->GetIniValue("title"), "");
    EXPECT_EQ(grid->GetIniValue("k"), "v");
}

TEST_F(IniRows, LoadingValuesUpdatesExistingKeysOnly) {
    grid->LoadFromIniFile(QString(), "a=1\r\nb=2\r\nc=3", std::nullopt);
    // "c" comes twice and its first value, 30, wins; "new" has no row and gets none.
    grid->LoadValuesFromIniFile(QString(), "B=20\r\nnew=9\r\nc=30\r\nc=31", std::nullopt);
    EXPECT_EQ(grid->RowCount(), 4);
    EXPECT_EQ(grid->GetIniValue("a"), "1");
    EXPECT_EQ(grid->GetIniValue("b"), "20");
    EXPECT_EQ(grid->GetIniValue("c"), "30");
    EXPECT_EQ(grid->FindIniRow("new"), -1);
}

TEST_F(IniRows, GoesThroughFilesInTheirEncoding) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("values.ini");
    grid->LoadFromIniFile(QString(), "[Größe]\r\nname=Jürgen", std::nullopt);
    grid->SaveToIniFile(path, TEncoding::UTF8());
    TTestGrid other(nullptr);
    other.SetFixedCols(0);
    other.SetColCount(2);
    // No encoding is given here, so the load has to recognise the UTF-8 of the saved file by
    // itself for the umlaut to survive.
    other.LoadFromIniFile(path, QString(), std::nullopt);
    EXPECT_EQ(other.GetIniValue("name"), "Jürgen");
    EXPECT_TRUE(other.IsIniGroupRow(1));
    EXPECT_THROW(other.LoadFromIniFile(QDir(dir.path()).filePath("missing.ini"), QString(), std::nullopt),
                 Exception);
}

TEST_F(IniRows, GroupRowsRefuseEditing) {
    grid->LoadFromIniFile(QString(), "[Main]\r\nx=5", std::nullopt);
    grid->SetCol(1);
    grid->SetRow(1);
    EXPECT_FALSE(grid->CanEditModify());
    grid->SetRow(2);
    EXPECT_TRUE(grid->CanEditModify());
}

TEST_F(IniRows, KeyColumnsOutsideTheGridAreAnError) {
    // The column number itself is accepted; the load is what fails, as the grid has columns 0 and
    // 1 only.
    grid->SetIniValueColumn(5);
    EXPECT_THROW(grid->LoadFromIniFile(QString(), "a=1", std::nullopt), Exception);
}

}  // namespace
