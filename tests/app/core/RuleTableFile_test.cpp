/*
 * Checks that rule tables survive being written and read as tab- or comma-separated text, in a
 * settings file and through a spreadsheet. AwkwardRules supplies cells that are hard to quote, and
 * Show turns a table into plain text for comparison. Other tests feed ParseFile with raw bytes in
 * several encodings and layouts, or with damaged tables whose message must name the file and the
 * line.
 */
#include "core/RuleTableFile.h"
#include "core/RunSettings.h"
#include "platform/core/Exception.h"
#include "platform/core/TextEncoding.h"
#include "TestFiles.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using TestFiles::ReadFile;

// Cells that need the table text's quoting, and texts a spreadsheet would love to reinterpret.
RuleTable AwkwardRules() {
    // Among the cells are separators, double quotes, line breaks, Cyrillic letters and 0012, which
    // a spreadsheet would turn into 12 if it took the column for numbers. The blank rule stands
    // before the last one, so a reader that dropped blank rows would fail the comparison.
    return {
        {"*", "Font.Name", "'MS Sans Serif'", "'Tahoma'", false, "", ""},
        {"TLabel", "Caption", "'a, b; c'", "'say \"hi\"'", false, "lbl*", ""},
        {"TMemo", "Lines.Strings", "", "(\r\n  'one'\r\n  'two')", false, "", ""},
        {"T*", "Explicit*", "", "", true, "", ""},
        {"TEdit", "", "", "", false, "ed?", "TMaskEdit"},
        {"TPanel", "Caption", "'Gr\u00fc\u00dfe'", "'\u041f\u0440\u0438\u0432\u0435\u0442'", false, "", ""},
        {"", "", "", "", false, "", ""},
        {"TForm", "Tag", "?", "0012", false, "", ""},
    };
}

// ASSERT_TRUE leaves this function, not the calling test, and needs it to return void. The file is
// closed, and so flushed, on return, before the caller reads it.
void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Gives one line for each rule that has no line breaks in its cells, with the seven cells in the
// column order of the table files, so a failed comparison shows which rules differ.
std::string Show(const RuleTable& rules) {
    QStringList lines;
    for (const UpdateRule& r : rules)
        lines << QStringList{r.ClassMask, r.PropMask, r.OldValueMask, r.NewValue, r.DeleteProp ? "1" : "0",
                             r.CompMask,  r.NewClass}
                     .join(u'|');
    return lines.join(u'\n').toStdString();
}

TEST(RuleTableFile, TablesReadBackAsTheRulesTheyWereWrittenFrom) {
    QTemporaryDir dir;
    for (const char* name : {"rules.tsv", "rules.csv", "RULES.CSV"}) {
        const QString path = dir.filePath(name);
        RuleTableFile::Write(path, AwkwardRules());
        EXPECT_EQ(Show(RuleTableFile::Read(path)), Show(AwkwardRules())) << name;
    }
    // One rule a line: a rule's change is a change to its own line only.
    const QByteArray tsv = ReadFile(dir.filePath("rules.tsv"));
    EXPECT_TRUE(
        tsv.startsWith("Class name\tProperty name\tOld value\tNew value\tDelete\tComponent name\t"
                       "New Class name\r\n*\tFont.Name\t'MS Sans Serif'\t'Tahoma'\t0\t\t\r\n"));
    EXPECT_TRUE(tsv.contains("\r\nTEdit\t\t\t\t0\ted?\tTMaskEdit\r\n"));
    // A cell with a comma is put in double quotes, and a double quote inside it is doubled, so
    // "hi" is written as ""hi"".
    EXPECT_TRUE(ReadFile(dir.filePath("rules.csv"))
                    .contains("\r\nTLabel,Caption,\"'a, b; c'\",\"'say \"\"hi\"\"'\",0,lbl*,\r\n"));
}

// Each example goes from its settings file to a table, from there to a new settings file such as
// fonts.ini-t.tsv.ini, and is read again. A loss in either direction shows up as a difference from
// the first reading.
TEST(RuleTableFile, SettingsFileToTableAndBackGivesTheSameRules) {
    QTemporaryDir dir;
    for (const char* example : {"fonts.ini", "cleanup.ini", "classes.ini"}) {
        const QString settings = QStringLiteral(QUORVANE_EXAMPLES "/rules/") + example;
        RuleTable rules = ReadRunSettings(settings).rules;
        for (const char* table : {"t.tsv", "t.csv"}) {
            WriteRules(dir.filePath(table), rules);
            const QString back = dir.filePath(QStringLiteral("%1-%2.ini").arg(example, table));
            WriteRules(back, ReadRunSettings(dir.filePath(table)).rules);
            RuleTable again = ReadRunSettings(back).rules;
            // The settings file holds the grid's empty new row as its last rule, a table does not.
            ASSERT_TRUE(IsBlank(rules.last()) && IsBlank(again.last()));
            EXPECT_EQ(Show(again), Show(rules)) << example << " through " << table;
        }
    }
}

TEST(RuleTableFile, WritingRulesIntoASettingsFileKeepsEverythingElse) {
    QTemporaryDir dir;
    const QString path = dir.filePath("mine.ini");
    QByteArray settings = ReadFile(QUORVANE_EXAMPLES "/rules/fonts.ini");
    // The replaced texts must match the example byte for byte, CRLF included; otherwise replace
    // changes nothing and the values checked below are not the ones set here.
    settings.replace("[Main.eDir]\r\nText=\r\n", "[Main.eDir]\r\nText=/src/forms\r\n");
    settings.replace("[Main.chBackup]\r\nState=1", "[Main.chBackup]\r\nState=0");
    WriteBytes(path, settings);
    WriteRules(path, AwkwardRules());
    const RunSettings read = ReadRunSettings(path);
    EXPECT_EQ(read.directory, "/src/forms");
    EXPECT_FALSE(read.createBackup);
    // Just the first eight rules are compared, because a settings file also holds the grid's empty
    // new row as its last rule.
    EXPECT_EQ(Show(read.rules.mid(0, AwkwardRules().size())), Show(AwkwardRules()));
    const QByteArray written = ReadFile(path);
    EXPECT_TRUE(written.contains("[Main_XY]\r\nWinMinMax=0\r\nLeft=120")) << written.toStdString();
    EXPECT_TRUE(written.contains("[Main.gr.Column3]\r\nWidth=90\r\n")) << written.toStdString();
    EXPECT_FALSE(written.contains("RowHeight3")) << "heights of rows that are gone";

    // A file that is not a settings file is never overwritten.
    const QString other = dir.filePath("other.ini");
    WriteBytes(other, "[Paths]\r\nHome=/x\r\n");
    // The refusal has to come before the first write, since the file must still hold the same
    // bytes afterwards.
    EXPECT_THROW(WriteRules(other, AwkwardRules()), Exception);
    EXPECT_EQ(ReadFile(other), "[Paths]\r\nHome=/x\r\n");
}

TEST(RuleTableFile, ReadsWhatOtherProgramsWrite) {
    const QByteArray titles =
        "Class name,Property name,Old value,New value,Delete,Component name,New Class name";
    // Without a byte-order mark, valid UTF-8 is read as such and other bytes in the ANSI code
    // page: c3 bc c3 9f and fc df both give üß. A .csv may be split at commas or semicolons,
    // missing cells count as empty, and a table of titles alone gives no rules.
    const struct {
        const char* name;
        const char* fileName;
        QByteArray bytes;
        RuleTable rules;
    } cases[] = {
        {"UTF-8 without byte-order mark, LF line ends",
         "a.csv",
         titles + "\n*,Caption,,'Gr\xc3\xbc\xc3\x9f',,,\n",
         {{"*", "Caption", "", "'Gr\u00fc\u00df'", false, "", ""}}},
        {"ANSI code page",
         "a.csv",
         titles + "\r\n*,Caption,,'Gr\xfc\xdf',,,\r\n",
         {{"*", "Caption", "", "'Gr\u00fc\u00df'", false, "", ""}}},
        {"UTF-16 with byte-order mark",
         "a.tsv",
         EncodeText(
             u"Class name\tProperty name\tOld value\tNew value\tDelete\tComponent name\tNew Class name\r\n"
             u"*\tCaption\t\t'\u041f'\t\t\t\r\n",
             TEncoding::Unicode()),
         {{"*", "Caption", "", "'\u041f'", false, "", ""}}},
        {"UTF-8 with byte-order mark, a character beyond the 16-bit range",
         "a.csv",
         "\xef\xbb\xbf" + titles + "\r\n*,Caption,,'\xf0\x9f\x98\x80',,,\r\n",
         {{"*", "Caption", "", "'\U0001F600'", false, "", ""}}},
        {"semicolons, quoted titles, TRUE for a tick",
         "a.csv",
         "\"Class name\";\"Property name\";\"Old value\";\"New value\";\"Delete\";\"Component name\";"
         "\"New Class name\"\r\n\"*\";\"Hint\";\"\";\"\";TRUE;\"\";\"\"\r\n",
         {{"*", "Hint", "", "", true, "", ""}}},
        {"short lines and empty cells after the seventh",
         "a.csv",
         titles + ",,\r\nTEdit,,,,,,TMaskEdit,,\r\nTButton,Hint\r\n",
         {{"TEdit", "", "", "", false, "", "TMaskEdit"}, {"TButton", "Hint", "", "", false, "", ""}}},
        {"title letter case and spaces",
         "a.tsv",
         "class name\tPROPERTY NAME\t Old value \tNew value\tdelete\tComponent name\tNew class name\r\n",
         {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Show(RuleTableFile::ParseFile(c.bytes, c.fileName)), Show(c.rules)) << c.name;
}

TEST(RuleTableFile, WhatCannotBeReadIsNamedWithItsLine) {
    const QByteArray titles =
        "Class name\tProperty name\tOld value\tNew value\tDelete\tComponent name\tNew Class name\r\n";
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"no titles", "*\tFont.Name\t\t'Tahoma'\t\t\t\r\n",
         "rules.tsv, line 1: not a rule table: the first line must hold the column titles \"Class name\", "
         "\"Property name\", \"Old value\", \"New value\", \"Delete\", \"Component name\", \"New Class "
         "name\""},
        {"an empty file", "", "rules.tsv, line 1: not a rule table"},
        {"a mistyped first title", "Class nam" + titles.mid(10), "rules.tsv, line 1: not a rule table"},
        {"comma-separated in a .tsv", QByteArray(titles).replace('\t', ','),
         "rules.tsv, line 1: not a rule table"},
        {"a cell too many", titles + "*\tTag\t\t1\t\t\t\t8\r\n",
         "rules.tsv, line 2: 8 cells, a rule has 7 (\"8\" is one too many)"},
        {"a UTF-8 byte-order mark on bytes that are not",
         "\xef\xbb\xbf" + titles + "*\tTag\t\t'\xff'\t\t\t\r\n",
         "rules.tsv, line 2: not UTF-8 text, though the file starts as UTF-8"},
        {"a Delete that is no tick", titles + "*\tTag\t\t\t1\t\t\r\n*\tTag\t\t\tyes\t\t\r\n",
         "rules.tsv, line 3: Delete must be 1, 0 or empty, not \"yes\""},
    };
    for (const auto& c : cases) {
        try {
            RuleTableFile::ParseFile(c.bytes, "rules.tsv");
            ADD_FAILURE() << c.name << ": read";
        } catch (const Exception& e) {
            // Comparing the start alone lets a case leave out the list of titles that ends the
            // message.
            EXPECT_TRUE(e.Message().startsWith(c.message)) << c.name << ": " << e.Message().toStdString();
        }
    }
}

// The file is named as every message names files: a line break or a backslash in its name
// cannot forge a line.
TEST(RuleTableFile, ADamagedTableIsNamedEscaped) {
    try {
        RuleTableFile::ParseFile("", "old\\rules\nFINISHED.tsv");
        ADD_FAILURE() << "read";
    } catch (const Exception& e) {
        // The backslash comes out as two and the line break as a backslash and an n, so the name
        // stays on one line.
        EXPECT_TRUE(e.Message().startsWith("old\\\\rules\\nFINISHED.tsv, line 1: not a rule table"))
            << e.Message().toStdString();
    }
}

// LibreOffice reads a table this program wrote and writes it again as a spreadsheet does.
TEST(RuleTableFile, ATableWrittenByASpreadsheetReadsAsTheSameRules) {
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed; scripts/bootstrap libreoffice-calc-nogui";
    QTemporaryDir dir;
    RuleTable rules = AwkwardRules();
    RuleTableFile::Write(dir.filePath("ours.csv"), rules);
    // Runs one conversion in the temporary folder and waits up to 180000 ms, which is three
    // minutes. A failed assertion leaves the lambda, not the test, so the steps after it still
    // run.
    const auto convert = [&](const QString& from, const QString& to, const QString& filter) {
        QProcess process;
        process.setWorkingDirectory(dir.path());
        // A profile of its own: a user's running office is never asked to do the work.
        process.start(office, {"-env:UserInstallation=file://" + dir.filePath("profile"), "--headless",
                               // UTF-8, every column text, as a user opens a rule table
                               "--infilter=CSV:44,34,76,1,1/2/2/2/3/2/4/2/5/2/6/2/7/2", "--convert-to",
                               filter, "--outdir", dir.filePath(to), dir.filePath(from)});
        ASSERT_TRUE(process.waitForFinished(180000));
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    };
    // Into a spreadsheet, then out of it as comma- and tab-separated text.
    convert("ours.csv", "ods", "ods");
    // The two exports differ in the first number, the character code of the separator: 44 is the
    // comma, 9 the tab. Both files are called ours.csv, so each needs its own output folder, and
    // the second is renamed to .tsv before it is read.
    convert("ods/ours.ods", "csv", "csv:Text - txt - csv (StarCalc):44,34,76,1");
    convert("ods/ours.ods", "tsv", "csv:Text - txt - csv (StarCalc):9,34,76,1");
    EXPECT_EQ(Show(RuleTableFile::Read(dir.filePath("csv/ours.csv"))), Show(rules));
    QFile::rename(dir.filePath("tsv/ours.csv"), dir.filePath("tsv/ours.tsv"));
    EXPECT_EQ(Show(RuleTableFile::Read(dir.filePath("tsv/ours.tsv"))), Show(rules));
}

}  // namespace
