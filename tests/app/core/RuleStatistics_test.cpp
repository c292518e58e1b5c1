/*
 * Runs rules in a check over temporary forms and compares the report on each rule word for word.
 * Gather writes the forms, connects the updater's two callbacks to a RuleStatistics and returns it
 * after the run. The report has to list the changes of a rule that did something and, for a rule
 * that did nothing, the condition that failed.
 */
#include "core/FormUpdater.h"
#include "core/RuleStatistics.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QByteArray kForm =
    "object Main: TMain\r\n"
    "  Caption = 'Main'\r\n"
    "  object lblName: TLabel\r\n"
    "    Caption = 'Name'\r\n"
    "    Font.Name = 'MS Sans Serif'\r\n"
    "  end\r\n"
    "  object edName: TEdit\r\n"
    "    Text = ''\r\n"
    "  end\r\n"
    "end\r\n";

// Runs the rules over two copies of the form, test run and check alike, and gathers what each
// rule did as the command line and the window do.
RuleStatistics Gather(const RuleTable& rules, ObjectScope scope,
                      std::initializer_list<const char*> names = {"a.dfm", "sub/b.dfm"}) {
    QTemporaryDir temp;
    for (const char* name : names) {
        // The folder sub has to exist first, as opening a QFile for writing does not create
        // folders.
        QDir().mkpath(QFileInfo(temp.filePath(name)).path());
        QFile file(temp.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(kForm);
    }
    RuleStatistics statistics(rules);
    TFormUpdater updater;
    // Changes alone cannot explain a rule that made none, so the match counts are gathered through
    // the second callback. Both lambdas refer to the local statistics, which has to outlive the
    // run.
    updater.OnChange = [&](const QByteArray& path, const RuleChange& change) {
        statistics.AddChange(path, change);
    };
    updater.OnRuleMatches = [&](const std::vector<RuleMatchCounts>& counts) {
        statistics.AddMatches(counts);
    };
    RunOptions options;
    options.TestRun = true;
    options.writesRunFolder = false;
    options.scope = scope;
    updater.Run(temp.path(), rules, options);
    EXPECT_FALSE(QDir(temp.filePath("_backup_log")).exists()) << "a check writes nothing";
    return statistics;
}

TEST(RuleStatistics, SaysWhatEachRuleChangedAndWhyAnotherChangedNothing) {
    // Rules 2 to 5 each fail one step later than the one before: class, object name, property
    // name, old value. The mask ed? takes one character after ed, so edName does not match. Rule 7
    // has masks but no action. The blank rule 8 is missing from the report yet keeps its number,
    // so rule 9 follows rule 7 and the total is 8 rules.
    const RuleTable rules{
        {"T*", "Caption", "", "'X'", false, "", ""},
        {"TLabl", "Caption", "", "'X'", false, "", ""},
        {"TEdit", "Text", "", "'X'", false, "ed?", ""},
        {"TLabel", "Font.Nme", "", "'Tahoma'", false, "", ""},
        {"TLabel", "Font.Name", "'Arial'", "'Tahoma'", false, "", ""},
        {"TLabel", "Font.Name", "'MS Sans*'", "", true, "", ""},
        {"TLabel", "Font.Name", "", "", false, "", ""},
        {},
        {"TEdit", "", "", "", false, "", "TMaskEdit"},
    };
    // Up to its first "end", the main object's lines take in the label's: rule 1 changes its
    // caption as the main object's.
    const struct {
        ObjectScope scope;
        const char* rule1;
    } cases[] = {{ObjectScope::FirstEnd, "classes: TMain 4"},
                 {ObjectScope::Exact, "classes: TLabel 2, TMain 2"}};
    for (const auto& c : cases) {
        const RuleStatistics statistics = Gather(rules, c.scope);
        // Each form has two captions, so rule 1 makes 2 x 2 = 4 changes in either scope; just the
        // classes they are counted under differ.
        EXPECT_EQ(
            statistics.ReportLines().join(u'\n').toStdString(),
            "Rule 1: Class T*, Property Caption  >> SET NEW VALUE: 'X'\n"
            "    4 changes in 2 forms; properties: Caption 4; " +
                std::string(c.rule1) +
                "\n"
                "Rule 2: Class TLabl, Property Caption  >> SET NEW VALUE: 'X'\n"
                "    MATCHED NOTHING: no object's class matches \"TLabl\"\n"
                "Rule 3: Class TEdit, Object ed?, Property Text  >> SET NEW VALUE: 'X'\n"
                "    MATCHED NOTHING: no object of a class matching \"TEdit\" has a name matching \"ed?\"\n"
                "Rule 4: Class TLabel, Property Font.Nme  >> SET NEW VALUE: 'Tahoma'\n"
                "    MATCHED NOTHING: no matched object has a property matching \"Font.Nme\"\n"
                "Rule 5: Class TLabel, Property Font.Name, Value 'Arial'  >> SET NEW VALUE: 'Tahoma'\n"
                "    MATCHED NOTHING: no property matching \"Font.Name\" of a matched object has a value "
                "matching \"'Arial'\"\n"
                "Rule 6: Class TLabel, Property Font.Name, Value 'MS Sans*'  >> DELETE\n"
                "    2 changes in 2 forms; properties: Font.Name 2; classes: TLabel 2\n"
                "Rule 7: Class TLabel, Property Font.Name  >> NOTHING TO DO (no new value, Delete or new "
                "class)\n"
                "    MATCHED NOTHING: it has no new value, no Delete and no new class\n"
                "Rule 9: Class TEdit  >> SET NEW CLASS: TMaskEdit\n"
                "    2 changes in 2 forms; classes: TEdit 2\n"
                "Rules that matched nothing: 5 of 8")
            << c.rule1;
        // The index counts from 0, so 7 is the blank rule 8.
        EXPECT_EQ(statistics.NothingReason(7), "") << "a blank rule is no rule";
    }
}

TEST(RuleStatistics, OneChangeInOneFormIsSaidInTheSingular) {
    const RuleStatistics statistics =
        Gather({{"TMain", "Caption", "", "'X'", false, "", ""}}, ObjectScope::Exact, {"a.dfm"});
    EXPECT_EQ(statistics.ReportLines().value(1),
              "    1 change in 1 form; properties: Caption 1; classes: TMain 1");
}

}  // namespace
