/*
 * Runs the program with the "rules show", "rules convert" and "run" commands and checks its exit
 * status, output and error text. Each call goes through Quorvane, which hands back status, out and
 * err in one Result. The tests check how rules are printed, that a converted table stands for the
 * settings file it came from, and how wrong calls are refused. Files they write go to a temporary
 * folder of their own, so the examples are only read.
 */
#include "QuorvaneProcess.h"
#include "TestFiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using QuorvaneProcess::Result;

Result Quorvane(const QStringList& arguments) {
    return QuorvaneProcess::Run(arguments);
}
using TestFiles::ReadFile;

// QUORVANE_EXAMPLES has to be a string literal, as the compiler joins it to the rest of the path.
QString Example(const char* name) {
    return QStringLiteral(QUORVANE_EXAMPLES "/rules/") + name;
}

TEST(RulesCommand, ShowPrintsEachRuleOnItsLine) {
    const Result r = Quorvane({"rules", "show", Example("cleanup.ini")});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out,
              "Rule 1: Class *, Property OldCreateOrder  >> DELETE\n"
              "Rule 2: Class *, Property Explicit*  >> DELETE\n"
              "Rule 3: Class TButton, Object btClose, Property Hint  >> DELETE\n");
}

TEST(RulesCommand, ConvertedTablesShowAndRunAsTheSettingsFile) {
    QTemporaryDir temp;
    const QString forms = temp.filePath("forms");
    TestFiles::CopyTree(QStringLiteral(QUORVANE_EXAMPLES "/forms"), forms);
    QDir(forms + "/_backup_log").removeRecursively();
    for (const char* example : {"fonts.ini", "cleanup.ini", "classes.ini"}) {
        const QString table = temp.filePath(QStringLiteral("%1.tsv").arg(example));
        ASSERT_EQ(Quorvane({"rules", "convert", Example(example), table}).status, 0);
        EXPECT_EQ(Quorvane({"rules", "show", table}).out, Quorvane({"rules", "show", Example(example)}).out)
            << example;
        // Each call removes the log folder behind it, so the next run starts from the same tree. A
        // --test run leaves the forms as they are, so one copy serves all rounds.
        const auto log = [&](const QString& rules) {
            QString out = Quorvane({"run", forms, "--rules", rules, "--test"}).out;
            QDir(forms + "/_backup_log").removeRecursively();
            return out;
        };
        // The order in which the two calls are made is not fixed; either order works because each
        // cleans up after itself.
        EXPECT_EQ(log(table), log(Example(example))) << example;
    }
}

TEST(RulesCommand, WrongUseAndUnreadableFilesAreRefused) {
    QTemporaryDir temp;
    const QString broken = temp.filePath("broken.csv");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("Class,Property\r\n");
    file.close();
    // err is the start of the expected message, not all of it. The same broken table ends "rules"
    // with status 1 but "run" with 2, where it counts as a wrong argument.
    const struct {
        QStringList arguments;
        int status;
        QString err;
    } cases[] = {
        {{"rules"}, 2, "quorvane: rules needs \"convert IN OUT\" or \"show FILE\" (see quorvane --help)\n"},
        {{"rules", "convert", "a.ini"},
         2,
         "quorvane: rules convert needs two files: IN OUT (see quorvane --help)\n"},
        {{"rules", "show", "a", "b"}, 2, "quorvane: rules show needs one file (see quorvane --help)\n"},
        {{"rules", "show", temp.filePath("none.tsv")},
         1,
         "quorvane: cannot read rules file \"" + temp.filePath("none.tsv") + "\": no such file\n"},
        {{"rules", "show", broken}, 1, "quorvane: " + broken + ", line 1: not a rule table"},
        {{"run", temp.path(), "--rules", broken},
         2,
         "quorvane: cannot read rules file: " + broken + ", line 1"},
        {{"rules", "convert", broken, temp.filePath("out.ini")}, 1, "quorvane: " + broken + ", line 1"},
    };
    for (const auto& c : cases) {
        const Result r = Quorvane(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments.join(' ').toStdString();
        EXPECT_TRUE(r.err.startsWith(c.err)) << r.err.toStdString();
    }
    // The refused conversion in the last case must not leave an output file behind.
    EXPECT_FALSE(QFile::exists(temp.filePath("out.ini")));
}

}  // namespace
