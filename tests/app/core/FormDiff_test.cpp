/*
 * Checks the diffs reported for rewritten form files, from the grouping of hunks up to whole
 * patches run through real tools. Rewrite applies rules to a form in memory and returns the bytes
 * to write together with the diff, so a test can hold one against the other. The UnifiedDiff tests
 * feed the hunk builder with same, removed and added lines directly, without forms or rules. The
 * table of round trips drives the last test, where patch and git apply must turn the old file into
 * exactly the bytes of the rewrite.
 */
#include "core/FormDiff.h"
#include "core/FormFileBytes.h"
#include "core/RuleRewriter.h"
#include "core/UnifiedDiff.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The defaults make a rule that sets a value. With del the matching property is deleted, and the
// cases that rename a class leave prop and value empty and pass newClass.
UpdateRule Rule(QString cls, QString prop, QString value, bool del = false, QString newClass = {}) {
    UpdateRule rule;
    rule.ClassMask = cls;
    rule.PropMask = prop;
    rule.NewValue = value;
    rule.DeleteProp = del;
    rule.NewClass = newClass;
    return rule;
}

// What a run does to one form file: the bytes it writes and the diff it reports.
struct Rewritten {
    QByteArray bytes;
    FormDiff diff;
};

// Applies the rules in their order to the same lines, so a later rule works on what the earlier
// ones left. The bytes and the diff are both made from these final lines with the encoding found
// in the old bytes; that makes them two accounts of one rewrite.
Rewritten Rewrite(const QByteArray& before, const QList<UpdateRule>& rules) {
    const DecodedText decoded = DecodeText(before);
    FormLines lines;
    lines.SetText(decoded.text);
    int changes = 0;
    for (const UpdateRule& rule : rules)
        changes += ApplyRuleToLines(lines, CompiledRule(rule), [](const QString&) {});
    // A case whose rules match nothing would test no rule at all, so it fails here instead of
    // passing unnoticed.
    EXPECT_GT(changes, 0);
    Rewritten result;
    result.bytes = FormFileBytes(lines, decoded.encoding);
    // The old side is taken from the raw bytes, the new side from the edited lines.
    result.diff = DiffForm(before, decoded.encoding, lines);
    return result;
}

TEST(FormDiff, ShowsTheChangedLinesWithTheirContextAndLineEnds) {
    const QByteArray before =
        "object F: TForm\r\n  Left = 1\r\n  Top = 2\r\n\r\n  Width = 3\r\n  Height = 4\r\n  Tag = 5\r\n"
        "  Hint = ''\r\n  Color = clRed\r\n  Cursor = crDefault\r\n  Align = alNone\r\n  Visible = True\r\n"
        "  Enabled = True\r\n  TabOrder = 0\r\n  Tag = 6\r\nend";
    const Rewritten r = Rewrite(before, {Rule("TForm", "Tag", "7")});
    // The empty fourth line goes, the last line gains its line end, and the changes are further
    // apart than twice the context, so they make two hunks.
    EXPECT_EQ(r.diff.hunks.toStdString(),
              "@@ -1,10 +1,9 @@\n"
              " object F: TForm\r\n"
              "   Left = 1\r\n"
              "   Top = 2\r\n"
              "-\r\n"
              "   Width = 3\r\n"
              "   Height = 4\r\n"
              "-  Tag = 5\r\n"
              "+Tag = 7\r\n"
              "   Hint = ''\r\n"
              "   Color = clRed\r\n"
              "   Cursor = crDefault\r\n"
              "@@ -12,5 +11,5 @@\n"
              "   Visible = True\r\n"
              "   Enabled = True\r\n"
              "   TabOrder = 0\r\n"
              "-  Tag = 6\r\n"
              "-end\n"
              "\\ No newline at end of file\n"
              "+Tag = 7\r\n"
              "+end\r\n");
    // Each of the two header lines takes 16 bytes, so 34 bytes reach just to the first @@ and show
    // that the hunks follow the headers directly.
    EXPECT_EQ(r.diff.PatchSection("sub/F.dfm").left(34), "--- a/sub/F.dfm\n+++ b/sub/F.dfm\n@@");
}

// A blank needs no quotes, only a tab after the path to mark where the name ends. A control
// character, a quote or a backslash puts the whole path in quotes with C escapes, while the bytes
// of a UTF-8 letter stay as they are.
TEST(FormDiff, PathsThatPatchToolsWouldMisreadAreQuoted) {
    const struct {
        QByteArray path;
        QByteArray header;
    } cases[] = {
        {"a/plain/Form.dfm", "a/plain/Form.dfm"},
        {"a/with blank.dfm", "a/with blank.dfm\t"},
        {"a/tab\there.dfm", "\"a/tab\\there.dfm\""},
        {"a/quote\"back\\.dfm", "\"a/quote\\\"back\\\\.dfm\""},
        {"a/\x01\xC3\xA4.dfm", "\"a/\\001\xC3\xA4.dfm\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DiffHeaderPath(c.path), c.header) << c.path.toStdString();
}

TEST(UnifiedDiff, ChangesCloserThanTwiceTheContextShareAHunk) {
    const struct {
        const char* name;
        QByteArray pattern;  // per old line: '=' same, 'x' replaced by one line, '-' removed, '+' added
        // The @@ lines alone, each with its line end; empty where no hunk may appear.
        QByteArray headers;
    } cases[] = {
        {"gap of six joins", "x======x", "@@ -1,8 +1,8 @@\n"},
        {"gap of seven splits", "x=======x", "@@ -1,4 +1,4 @@\n@@ -6,4 +6,4 @@\n"},
        {"context stops at the ends", "==x==", "@@ -1,5 +1,5 @@\n"},
        {"pure insertion", "=====+=====", "@@ -3,6 +3,7 @@\n"},
        {"pure removal at the start", "-=====", "@@ -1,4 +1,3 @@\n"},
        {"everything removed", "--", "@@ -1,2 +0,0 @@\n"},
        {"nothing changed", "====", ""},
    };
    for (const auto& c : cases) {
        UnifiedDiff diff;
        // Old and new lines hold the same text, so an x counts as a change because of the calls
        // made, not because contents were compared.
        const QByteArray line = "line\n";
        // For an x the old line is removed before the new one is added, the order in which a diff
        // shows a replacement.
        for (const char op : c.pattern) {
            if (op == '=')
                diff.Same(line);
            if (op == 'x' || op == '-')
                diff.Removed(line);
            if (op == 'x' || op == '+')
                diff.Added(line);
        }
        // The header of a side without lines starts at 0: two lines removed from a text of two
        // give -1,2 +0,0.
        QByteArray headers;
        for (const QByteArray& hunkLine : diff.Hunks().split('\n'))
            if (hunkLine.startsWith("@@"))
                headers += hunkLine + '\n';
        EXPECT_EQ(headers.toStdString(), c.headers.toStdString()) << c.name;
        EXPECT_EQ(diff.HasChanges(), !c.headers.isEmpty()) << c.name;
    }
}

// Runs of same lines given at once give the hunks that the lines give one by one: the ends of
// open hunks, the context that leads the next, and the line numbers after a long run.
TEST(UnifiedDiff, RunsOfSameLinesGiveWhatLinesOneByOneGive) {
    // The runs stand before, between and after changes. The longest ones exceed twice the largest
    // context tried, so a part of them must be skipped while the line numbers still advance.
    const QByteArray patterns[] = {"x======x",     "x=======x",    "==x==",
                                   "===========x", "x===========", "x=x",
                                   "=====",        "-==========+", "x" + QByteArray(20, '=') + "x",
                                   "=x===x======x"};
    // With a context of 0 the hunks hold changed lines only.
    for (const int context : {0, 1, 3}) {
        for (const QByteArray& pattern : patterns) {
            // The diff keeps views of the lines until it writes their hunk.
            std::vector<QByteArray> lines;
            std::vector<QByteArray> newLines;
            for (qsizetype i = 0; i < pattern.size(); ++i) {
                // The number in each line makes a hunk that shows the wrong line differ, which
                // equal lines would hide.
                lines.push_back("line " + QByteArray::number(i) + '\n');
                newLines.push_back("new " + lines.back());
            }
            UnifiedDiff single(context);
            UnifiedDiff runs(context);
            for (qsizetype i = 0; i < pattern.size();) {
                if (pattern[i] == '=') {
                    const qsizetype start = i;
                    while (i < pattern.size() && pattern[i] == '=')
                        single.Same(lines[size_t(i++)]);
                    // The callback counts from zero within the run, so start is added. In
                    // "=x===x======x" the second run has start 2 and length 3.
                    runs.SameLines(size_t(i - start),
                                   [&](size_t k) { return QByteArrayView(lines[size_t(start) + k]); });
                    continue;
                }
                // Same lines were dealt with above, so what is not '+' here is an 'x' or a '-',
                // and has an old line to remove.
                for (UnifiedDiff* diff : {&single, &runs}) {
                    if (pattern[i] != '+')
                        diff->Removed(lines[size_t(i)]);
                    if (pattern[i] != '-')
                        diff->Added(newLines[size_t(i)]);
                }
                ++i;
            }
            EXPECT_EQ(runs.Hunks().toStdString(), single.Hunks().toStdString())
                << pattern.toStdString() << " context " << context;
        }
    }
}

// The diff is UTF-8 while the file holds UTF-16, so its lines could not match the file's bytes.
// Text still shows the hunks for reading, but PatchSection puts "# " before them, which keeps
// patch tools from applying them.
TEST(FormDiff, Utf16FormsAreShownInUtf8AndCommentedOut) {
    const QString text = QStringLiteral("object F: TForm\r\n  Caption = '\u0436'\r\n  Tag = 1\r\nend\r\n");
    const Rewritten r = Rewrite(EncodeText(text, TEncoding::Unicode()), {Rule("TForm", "Tag", "2")});
    EXPECT_FALSE(r.diff.appliesToFile);
    EXPECT_EQ(
        r.diff.Text().toStdString(),
        "@@ -1,4 +1,4 @@\n object F: TForm\r\n   Caption = '\u0436'\r\n-  Tag = 1\r\n+Tag = 2\r\n end\r\n");
    const QByteArray section = r.diff.PatchSection("U.dfm");
    EXPECT_TRUE(section.startsWith("# a/U.dfm is UTF-16 text")) << section.toStdString();
    for (const QByteArray& line : section.split('\n'))
        EXPECT_TRUE(line.isEmpty() || line.startsWith("# ")) << line.toStdString();
}

// Each case: a form file, the rules, and the patch of its diff applied by a patch tool must give
// exactly the bytes the run writes.
struct RoundTripCase {
    const char* name;
    QByteArray before;
    QList<UpdateRule> rules;
};

// Line ends, byte-order marks and bytes that are invalid in the encoding matter here as much as
// the rules, since a patch has to match the old file byte by byte.
const RoundTripCase kRoundTrips[] = {
    {"crlf with empty lines",
     "object F: TForm\r\n\r\n  Tag = 1\r\n\r\n  object B: TButton\r\n    Tag = 1\r\n  end\r\nend\r\n",
     {Rule("T*", "Tag", "2")}},
    {"lf only", "object F: TForm\n  Left = 1\n  Tag = 1\nend\n", {Rule("TForm", "Tag", "2")}},
    // Same lines far more than the context apart, between and after the changes.
    {"changes far apart",
     "object F: TForm\r\n  Tag = 1\r\n" + QByteArray("  Left = 1\r\n").repeated(25) + "  Tag = 1\r\n" +
         QByteArray("  Top = 1\r\n").repeated(9) + "end\r\n",
     {Rule("TForm", "Tag", "2")}},
    {"cr only", "object F: TForm\r  Left = 1\r  Tag = 1\rend\r", {Rule("TForm", "Tag", "2")}},
    {"mixed ends, no final line end",
     "object F: TForm\r\n  Left = 1\r  Tag = 1\nend",
     {Rule("TForm", "Left", "", true)}},
    {"multi-line values deleted",
     "object F: TForm\r\n  Items.Strings = (\r\n    'a'\r\n    'b')\r\n  Hint = \r\n    'x' +\r\n"
     "    'y'\r\n  Tag = 1\r\nend\r\n",
     {Rule("TForm", "Items.Strings", "", true), Rule("TForm", "Hint", "", true)}},
    {"classes renamed",
     "object F: TForm\r\n  object P: TPanel\r\n  end\r\n  inherited Q: TPanel [1]\r\n  end\r\nend\r\n",
     {Rule("TPanel", "", "", false, "TMyPanel")}},
    {"ansi bytes and character codes",
     "object F: TForm\r\n  Caption = 'Gr\xFC\xDF \x80\x81'\r\n  Hint = 'x'\r\nend\r\n",
     {Rule("TForm", "Hint", QStringLiteral("'\u041F\xE9'"))}},
    {"utf-8 with invalid bytes",
     "\xEF\xBB\xBFobject F: TForm\r\n  Caption = '\xC3\xA4 \xFF\xE2\x82'\r\n  Tag = 1\r\nend\r\n",
     {Rule("TForm", "Tag", QStringLiteral("'\u20AC'"))}},
    // The byte-order mark stays where the form has it: before the first line, also when that
    // line changes or goes.
    {"utf-8 byte-order mark, first line changed",
     "\xEF\xBB\xBFobject F: TForm\r\n  Tag = 1\r\nend\r\n",
     {Rule("TForm", "", "", false, "TMyForm")}},
    {"utf-8 byte-order mark, first lines removed",
     "\xEF\xBB\xBF\r\n\r\nobject F: TForm\r\n  Tag = 1\r\n  Left = 1\r\n  Top = 1\r\n  Width = 1\r\nend\r\n",
     {Rule("TForm", "Width", "2")}},
    {"utf-8 byte-order mark, first line ends in a lone CR",
     "\xEF\xBB\xBFobject F: TForm\r  Tag = 1\r\nend\r\n",
     {Rule("TForm", "Tag", "2")}},
};

// Gives an empty string when the program is not found, which the test below treats as a failure
// and not as a reason to skip.
QString PatchTool() {
    return QStandardPaths::findExecutable(QStringLiteral("patch"));
}

// patch and git apply, both without fuzz: every line of context must be the form's own.
TEST(FormDiff, PatchToolsApplyTheDiffToGiveWhatTheRunWrites) {
    ASSERT_FALSE(PatchTool().isEmpty()) << "scripts/bootstrap installs patch";
    const QString git = QStandardPaths::findExecutable(QStringLiteral("git"));
    ASSERT_FALSE(git.isEmpty());
    // With -p1 the tools drop the a/ and b/ that the headers put before the path. --batch keeps
    // patch from asking questions, and nowarn keeps git quiet about the CR at line ends, which it
    // would count as trailing whitespace.
    const struct {
        QString program;
        QStringList arguments;
    } tools[] = {{PatchTool(), {"-p1", "--batch", "--fuzz=0", "--no-backup-if-mismatch"}},
                 {git, {"apply", "-p1", "--whitespace=nowarn", "-"}}};
    for (const auto& tool : tools) {
        for (const RoundTripCase& c : kRoundTrips) {
            // Each tool and case starts from a folder of its own, so no tool meets a file that
            // another has already patched.
            QTemporaryDir dir;
            ASSERT_TRUE(QDir().mkpath(dir.filePath("sub")));
            // The blank in the name sends the tab after the header path through both tools as
            // well.
            QFile form(dir.filePath("sub/My Form.dfm"));
            ASSERT_TRUE(form.open(QIODevice::WriteOnly));
            form.write(c.before);
            form.close();
            // Works in memory only: the file on disk still holds the old bytes when the tool
            // starts.
            const Rewritten r = Rewrite(c.before, c.rules);
            ASSERT_TRUE(r.diff.appliesToFile);

            QProcess patch;
            patch.setWorkingDirectory(dir.path());
            patch.start(tool.program, tool.arguments);
            patch.write(r.diff.PatchSection("sub/My Form.dfm"));
            // The tools read the patch from standard input until it ends. Left open, it would keep
            // them waiting until the time limit below.
            patch.closeWriteChannel();
            ASSERT_TRUE(patch.waitForFinished(30000));
            EXPECT_EQ(patch.exitCode(), 0) << c.name << ": " << patch.readAll().toStdString();
            // Opened again by name, because a tool may put a new file in place of the old one.
            ASSERT_TRUE(form.open(QIODevice::ReadOnly));
            EXPECT_EQ(form.readAll().toStdString(), r.bytes.toStdString())
                << c.name << " " << tool.program.toStdString();
        }
    }
}

}  // namespace
