/*
 * Checks what a run reports: its exit status, text log, JSON lines and rule statistics. Each test
 * works on a fresh copy of the example forms, made by the fixture, and starts the program on it
 * through Quorvane. The text log serves as the reference for the JSON report, which is turned back
 * into log lines and compared. Most tests use --check, which leaves the folder as it was, so
 * several runs can share one copy; a run with --test or without either option may leave a
 * _backup_log folder.
 */
#include "QuorvaneProcess.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using QuorvaneProcess::Result;
using TestFiles::ReadFile;
using TestFiles::TreeBytes;

Result Quorvane(const QStringList& arguments) {
    return QuorvaneProcess::Run(arguments);
}

QString Example(const char* name) {
    return QStringLiteral(QUORVANE_EXAMPLES "/rules/") + name;
}

// Holds the temporary folder and the copy of the forms below it. The test framework builds a new
// object for each test, so no test sees the files of another. Reports and rule tables go beside
// the forms folder, not into it, which keeps them out of the tree that is compared and updated.
class RunReports : public testing::Test {
protected:
    void SetUp() override {
        forms_ = temp_.filePath("forms");
        TestFiles::CopyTree(QStringLiteral(QUORVANE_EXAMPLES "/forms"), forms_);
        QDir(forms_ + "/_backup_log").removeRecursively();
    }
    // A rule table of its own lines below the titles.
    QString Table(const QString& rules) const {
        // The path is the same for each call, so a second table in one test replaces the first.
        // The file is closed when the function returns, which puts the rows on disk before the
        // program reads them.
        const QString path = temp_.filePath("rules.tsv");
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(
            "Class name\tProperty name\tOld value\tNew value\tDelete\tComponent name\tNew Class name\r\n" +
            rules.toUtf8());
        return path;
    }

    QTemporaryDir temp_;
    QString forms_;
};

TEST_F(RunReports, ACheckWritesNothingAndSaysWhetherAFormWouldChange) {
    const QMap<QString, QByteArray> before = TreeBytes(forms_);
    // Status 3 means that a form would change and 0 that none would. The second table looks for a
    // font value that the forms do not hold, so it is read and applied without a match.
    const struct {
        const char* name;
        QString rules;
        int status;
    } cases[] = {
        {"a form still uses MS Sans Serif", Example("fonts.ini"), 3},
        {"no form would change", Table("*\tFont.Name\t'Wingdings'\t'Tahoma'\t0\t\t\r\n"), 0},
    };
    for (const auto& c : cases) {
        const Result r = Quorvane({"run", forms_, "--rules", c.rules, "--check"});
        EXPECT_EQ(r.status, c.status) << c.name << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.endsWith("FINISHED.\n")) << c.name << ": the log is printed";
        EXPECT_EQ(TreeBytes(forms_), before) << c.name << ": no backup folder, no log file, no form";
    }
    // A check that leaves a form out is no pass.
    ASSERT_TRUE(QFile::link(forms_ + "/MainForm.dfm", forms_ + "/Linked.dfm"));
    const Result r = Quorvane({"run", forms_, "--rules", cases[1].rules, "--check"});
    EXPECT_EQ(r.status, 1) << r.out.toStdString();
}

// The JSON lines are the text log's change lines, field by field, and end with its counts.
TEST_F(RunReports, JsonLinesSayWhatTheTextLogSays) {
    const QString json = temp_.filePath("changes.json");
    for (const char* example : {"fonts.ini", "cleanup.ini", "classes.ini"}) {
        // The report path is the same in each round; the comparison below holds only if a run
        // replaces the report of the round before.
        const Result r = Quorvane({"run", forms_, "--rules", Example(example), "--check", "--json", json});
        ASSERT_EQ(r.status, 3) << r.err.toStdString();
        QStringList fromJson;
        QJsonObject summary;
        QString form;
        // Text that ends in a line break splits into one empty last piece. That piece proves the
        // final line is complete, and is then left out of the loop.
        const QList<QByteArray> lines = ReadFile(json).split('\n');
        ASSERT_TRUE(lines.last().isEmpty()) << "every object ends its line";
        for (const QByteArray& line : lines.mid(0, lines.size() - 1)) {
            QJsonParseError error;
            const QJsonObject o = QJsonDocument::fromJson(line, &error).object();
            ASSERT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
            if (o["type"] == "summary") {
                summary = o;
                continue;
            }
            ASSERT_EQ(o["type"], "change");
            // The text log names a form once, above its changes, while each JSON object carries
            // the form's relative path. The path is therefore added only when it differs from the
            // one before, with the folder put in front as in the log.
            if (o["form"].toString() != form) {
                form = o["form"].toString();
                fromJson << forms_ + u'/' + form;
            }
            // The two strings go into one arg call, which fills %2 and %3 together. In separate
            // calls, a "%3" inside an object name would be taken for a place to fill.
            const QString head = QStringLiteral("Line %1, Object: %2, Class: %3")
                                     .arg(o["line"].toInt())
                                     .arg(o["object"].toString(), o["class"].toString());
            if (o["action"] == "class") {
                // isNull is true for a JSON null but not for a missing key, so the key has to be
                // present even when it has no value. The same goes for "new" on a deletion.
                EXPECT_TRUE(o["property"].isNull());
                EXPECT_EQ(o["old"], o["class"]);
                fromJson << head + "  >> SET NEW CLASS: " + o["new"].toString();
                continue;
            }
            const QString property =
                head + ", Property " + o["property"].toString() + ", Value: " + o["old"].toString();
            if (o["action"] == "delete") {
                EXPECT_TRUE(o["new"].isNull());
                fromJson << property + "  >> DELETED.";
            } else {
                EXPECT_EQ(o["action"], "set");
                fromJson << property + "  >> SET NEW VALUE: " + o["new"].toString() + ".";
            }
            EXPECT_GE(o["rule"].toInt(), 1);
        }
        QStringList fromLog = r.out.split(u'\n', Qt::SkipEmptyParts);
        // The forms' paths and their changes; not the skipped forms and the counts.
        fromLog.removeIf([](const QString& l) {
            return l.contains("  >> SKIPPED") || (!l.contains(" >> ") && !l.startsWith('/'));
        });
        // Two empty lists would compare equal and prove nothing.
        ASSERT_FALSE(fromJson.isEmpty()) << example;
        EXPECT_EQ(fromJson, fromLog) << example;
        EXPECT_TRUE(r.out.contains(QStringLiteral("Files to update: %1; Properties to update: %2\n")
                                       .arg(summary["files"].toInt())
                                       .arg(summary["properties"].toInt())))
            << example;
        // The binary form among the examples is counted on its own, since these runs do not ask
        // for binary forms to be updated; "skipped" stays 0.
        EXPECT_EQ(summary["binarySkipped"], 1);
        EXPECT_EQ(summary["skipped"], 0);
        EXPECT_EQ(summary["end"], "finished");
    }
}

TEST_F(RunReports, JsonOnStandardOutputMovesOrDropsTheLog) {
    const Result moved = Quorvane({"run", forms_, "--rules", Example("fonts.ini"), "--check", "--json", "-"});
    const Result only =
        Quorvane({"run", forms_, "--rules", Example("fonts.ini"), "--check", "--format", "json"});
    EXPECT_EQ(moved.out, only.out);
    // Keys are written in alphabetical order, which is why "type" closes the summary line.
    EXPECT_TRUE(only.out.startsWith("{") && only.out.endsWith("\"type\":\"summary\"}\n"))
        << only.out.toStdString();
    EXPECT_TRUE(moved.err.endsWith("FINISHED.\n")) << "the log goes to standard error";
    EXPECT_TRUE(only.err.isEmpty()) << only.err.toStdString();
    // Each of these is refused as wrong use: JSON and the diff both sent to standard output, JSON
    // asked for in two places, an unknown format, and --json with its file name left out or empty.
    EXPECT_EQ(Quorvane({"run", forms_, "--format=json", "--diff", "-"}).status, 2);
    EXPECT_EQ(Quorvane({"run", forms_, "--format", "json", "--json", "x"}).status, 2);
    EXPECT_EQ(Quorvane({"run", forms_, "--format", "xml"}).status, 2);
    EXPECT_EQ(Quorvane({"run", forms_, "--json"}).status, 2);
    EXPECT_EQ(Quorvane({"run", forms_, "--json="}).status, 2);
}

TEST_F(RunReports, JsonOfARunStoppedByAnErrorEndsWithTheError) {
    // A plain file takes the name of the backup folder, so the run cannot create its files below
    // it and stops with an error.
    QFile blocker(forms_ + "/_backup_log");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Result r = Quorvane({"run", forms_, "--rules", Example("fonts.ini"), "--format", "json"});
    EXPECT_EQ(r.status, 1);
    // The text is trimmed first; otherwise the last piece of the split would be the empty one
    // after the final line break.
    const QJsonObject last = QJsonDocument::fromJson(r.out.trimmed().split(u'\n').last().toUtf8()).object();
    EXPECT_EQ(last["end"], "error");
    EXPECT_TRUE(last["error"].toString().startsWith("Cannot create file")) << r.out.toStdString();
}

TEST_F(RunReports, StatsNameTheRulesThatMatchedNothing) {
    // One rule for each outcome: the first changes values, the second names a class that no form
    // has, and the third changes a class. In the expected text the counts by class add up to the
    // rule's total: 1 + 1 + 2 = 4 changes.
    const QString rules = Table(
        "*\tFont.Name\t'MS Sans Serif'\t'Tahoma'\t0\t\t\r\n"
        "TLabl\tCaption\t\t'x'\t0\t\t\r\n"
        "TEdit\t\t\t\t0\t\tTMaskEdit\r\n");
    const Result r = Quorvane({"run", forms_, "--rules", rules, "--check", "--stats"});
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.out.endsWith(
        "FINISHED.\n"
        "Rule 1: Class *, Property Font.Name, Value 'MS Sans Serif'  >> SET NEW VALUE: 'Tahoma'\n"
        "    4 changes in 3 forms; properties: Font.Name 4; classes: TAddressFrame 1, TBaseDialog 1, "
        "TMainForm 2\n"
        "Rule 2: Class TLabl, Property Caption  >> SET NEW VALUE: 'x'\n"
        "    MATCHED NOTHING: no object's class matches \"TLabl\"\n"
        "Rule 3: Class TEdit  >> SET NEW CLASS: TMaskEdit\n"
        "    3 changes in 2 forms; classes: TEdit 3\n"
        "Rules that matched nothing: 1 of 3\n"))
        << r.out.toStdString();
    // The run's log file is the log alone.
    const Result test = Quorvane({"run", forms_, "--rules", rules, "--test", "--stats", "--format", "json"});
    const QString log = QString::fromUtf8(ReadFile(TestFiles::OnlyLogFolder(forms_) + "/_log.txt"));
    EXPECT_TRUE(log.endsWith("FINISHED.\r\n")) << log.toStdString();
    EXPECT_TRUE(
        test.out.contains("{\"changes\":0,\"classes\":{},\"forms\":0,\"matchedNothing\":\"no object's class "
                          "matches \\\"TLabl\\\"\","
                          "\"properties\":{},\"rule\":2,\"type\":\"rule\"}\n"))
        << test.out.toStdString();
}

}  // namespace
