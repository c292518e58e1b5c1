#include "FormUpdater.h"

#include "Exception.h"
#include "FileAccess.h"
#include "RuleRewriter.h"
#include "TextEncoding.h"
#include "TrimText.h"
#include "vfiletool.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kLineBreak = QStringLiteral("\r\n");

// Calls f with each line of text, the lines being separated by CR LF.
template <typename F>
void ForEachLine(QStringView text, F f) {
    // A search for the LF alone is much faster than one for the pair.
    qsizetype start = 0;
    for (qsizetype lf = text.indexOf(u'\n'); lf >= 0; lf = text.indexOf(u'\n', lf + 1)) {
        if (lf > start && text[lf - 1] == u'\r') {
            f(text.sliced(start, lf - 1 - start));
            start = lf + 1;
        }
    }
    f(text.sliced(start));
}

}  // namespace

void TFormUpdater::Run(const QString& directory, const RuleTable& rules, const RunOptions& options) {
    Log.Clear();
    logFile_.reset();
    UpdFiles = UpdProps = BinarySkipped = 0;
    Cancelled = false;
    const QString dir = AddTrailingBackslash(TrimText(directory).toString());
    if (dir.isEmpty())
        throw Exception(
            QStringLiteral("No directory given: enter the directory with the DFM "
                           "files to update."));
    // Every mask is checked before anything is created or changed.
    SetRules(rules);
    SetOptions(options);

    BkDir = AddTrailingBackslash(dir + QStringLiteral("_backup_log") + QDir::separator() +
                                 Clock().toString(QStringLiteral("yyyyMMdd_HHmmss")));
    QDir().mkpath(BkDir);
    // A log folder that cannot be made is reported at the end, once every form is done.
    logFile_ = std::make_unique<RunLogFile>(BkDir + QStringLiteral("_log.txt"));

    FindFilesRecursive(mFList, dir, QStringLiteral("*.dfm"));
    FormPrefetcher prefetcher(mFList.Lines());
    int done = 0;
    for (; done < mFList.Count(); ++done) {
        Cancelled = CancelRequested && CancelRequested();
        if (Cancelled)
            break;
        if (OnProgress)
            OnProgress(done, mFList.Count(), mFList[done]);
        ProcessForm(prefetcher.Next(), options.TestRun);
    }
    if (OnProgress)
        OnProgress(done, mFList.Count(), QString());

    if (BinarySkipped > 0)
        AddLog(QStringLiteral("Binary form files skipped: %1").arg(BinarySkipped));
    AddLog(QStringLiteral("Files to update: %1; Properties to update: %2").arg(UpdFiles).arg(UpdProps));
    if (Cancelled)
        AddLog(QStringLiteral("CANCELLED after %1 of %2 form files.").arg(done).arg(mFList.Count()));
    else
        AddLog(QStringLiteral("FINISHED."));
    std::unique_ptr<RunLogFile> logFile = std::move(logFile_);
    logFile->Commit();
}

void TFormUpdater::SetRules(const RuleTable& rules) {
    std::vector<CompiledRule> compiled;
    compiled.reserve(size_t(rules.size()));
    for (const UpdateRule& rule : rules)
        compiled.emplace_back(rule);
    rules_ = std::move(compiled);
}

void TFormUpdater::UpdateFile(const QString& fileName, bool testRun) {
    ProcessForm(PrepareForm(fileName), testRun);
}

void TFormUpdater::ProcessForm(PreparedForm form, bool testRun) {
    const QString& fileName = form.fileName;
    UpdMsg = fileName;
    if (!form.readError.isEmpty())
        throw Exception(form.readError);
    if (form.binary) {
        AddLog(fileName + QStringLiteral("  >> SKIPPED: binary form file"));
        ++BinarySkipped;
        return;
    }
    mFile = std::move(form.lines);

    int sum = 0;
    for (const CompiledRule& rule : rules_)
        sum += ApplyRule(rule);

    if (options_.LogFiles || sum > 0)
        ForEachLine(UpdMsg, [this](QStringView line) { AddLog(line.toString()); });
    if (sum == 0)
        return;
    UpdProps += sum;
    ++UpdFiles;
    if (testRun)
        return;
    if (options_.CreateBackup)
        WriteBackup(fileName, form.bytes);
    FileAccess::WriteAtomically(fileName, EncodeText(mFile.JoinCrLf(true), form.encoding));
}

int TFormUpdater::ApplyRule(const QString& ClassMask, const QString& PropMask, const QString& OldValueMask,
                            const QString& NewValue, bool DeleteProp, const QString& CompMask,
                            const QString& NewClass) {
    return ApplyRule(
        CompiledRule({ClassMask, PropMask, OldValueMask, NewValue, DeleteProp, CompMask, NewClass}));
}

int TFormUpdater::ApplyRule(const CompiledRule& rule) {
    return ApplyRuleToLines(mFile, rule, [this](const QString& text) { AddUpdMsg(text); });
}

void TFormUpdater::AddUpdMsg(const QString& Text) {
    if (Text.isEmpty())
        return;
    if (!UpdMsg.isEmpty())
        UpdMsg += kLineBreak;
    UpdMsg += Text;
}

void TFormUpdater::AddLog(const QString& text) {
    if (KeepLog)
        Log.Add(text);
    if (logFile_)
        logFile_->Add(text);
    if (OnLogLine)
        OnLogLine(text);
}

// The first free name of «name.df_bak», «name_2.df_bak», ... so that no backup is overwritten.
void TFormUpdater::WriteBackup(const QString& fileName, const QByteArray& bytes) const {
    const QString base = BkDir + QFileInfo(fileName).completeBaseName();
    for (int n = 1;; ++n) {
        const QString path =
            base + (n == 1 ? QString() : QStringLiteral("_%1").arg(n)) + QStringLiteral(".df_bak");
        QString error;
        if (FileAccess::CreateExclusive(path, bytes, &error))
            return;
        if (!QFileInfo::exists(path))
            throw Exception(FileAccess::CreateErrorText(path, error));
    }
}
