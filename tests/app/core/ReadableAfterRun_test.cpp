/*
 * Runs three broad rule sets over the example forms and checks that the results can still be
 * parsed. Each set gets its own fresh copy, so one set's damage can neither hide nor cause
 * another's. A form that no longer parses shows up as an exception, reported with its path.
 */
#include "platform/core/Exception.h"
#include "core/FormUpdater.h"
#include "platform/core/FormReader.h"
#include "TestFiles.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using TestFiles::CopyTree;

UpdateRule Rule(QString cls, QString prop, QString oldValue, QString value, bool del, QString newClass) {
    return {cls, prop, oldValue, value, del, QString(), newClass};
}

// Rules as aggressive as they come must still leave every form readable: values that span
// lines go whole, headers keep their shape.
TEST(ReadableAfterRun, AggressiveRulesLeaveEveryFormReadable) {
    const RuleTable ruleSets[] = {
        {Rule("*", "*", "", "", true, "")},
        {Rule("*", "", "", "", false, "TRenamed"), Rule("*", "*", "*", "'x'", false, "")},
        {Rule("*", "*.*", "", "", true, ""), Rule("T*", "Items*", "(", "('a' 'b')", false, "")},
    };
    for (const RuleTable& rules : ruleSets) {
        QTemporaryDir temp;
        CopyTree(QStringLiteral(QUORVANE_EXAMPLES "/forms"), temp.path());
        QDir(temp.path() + "/_backup_log").removeRecursively();
        TFormUpdater updater;
        updater.Run(temp.path(), rules, {false, false, false});
        // A run that changed nothing would let the parsing below pass on untouched forms, so each
        // rule set has to count at least one changed property.
        EXPECT_GT(updater.UpdProps, 0);
        QDirIterator it(temp.path(), {"*.dfm"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains("/legacy/"))
                continue;  // the binary form, never rewritten
            EXPECT_NO_THROW(ReadFormDescriptionFile(path)) << path.toStdString();
        }
    }
}

}  // namespace
