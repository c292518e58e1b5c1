#include "core/FormUpdater.h"

#include "core/AnsiFormText.h"
#include "core/BinaryFormRewrite.h"
#include "core/FormFileMasks.h"
#include "core/LeftoverFiles.h"
#include "core/RuleMasks.h"
#include "core/RunLock.h"
#include "core/RunLogEnd.h"
#include "foundation/vfiletool.h"
#include "platform/core/AnsiCodePage.h"
#include "platform/core/AtomicFileWriter.h"
#include "platform/core/DirectoryWalk.h"
#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"
#include "platform/core/FreeSpace.h"
#include "platform/core/MatchesMask.h"
#include "platform/core/PathBytes.h"
#include "platform/core/ShownName.h"
#include "platform/core/SystemError.h"
#include "platform/core/TextEncoding.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kMaxBackupFoldersPerSecond = 1000;
// Changed forms a real run lists in its journal under one sync: enough for the sync to cost
// little per form, few enough to keep memory and open files low, as twice as many are written
// ahead. At most so many bytes of those, and so many forms in all, are ahead of their turn.
constexpr int kGroupCommit = 32;
constexpr qint64 kWriteAheadBytes = qint64(8) << 20;
constexpr size_t kFormsAhead = 256;
// Writing ahead takes room that a run taking one form after another would not need yet: it
// writes ahead only while the disk has this much to spare, and four times what is ahead.
constexpr qint64 kRoomToSpare = qint64(64) << 20;

// Calls f with each line of text, the lines being separated by CR LF.
template <typename F>
void ForEachLine(QStringView text, F f) {
    // A search for the LF alone is much faster than one for the pair.
    qsizetype start = 0;
    // A lone LF stays inside its line. For "a\r\nb" the LF is at 2, so f gets the slice from 0 of
    // length 1, start becomes 3, and "b" follows after the loop. The test lf > start keeps lf - 1
    // from falling before the line. An empty text still gives one empty line.
    for (qsizetype lf = text.indexOf(u'\n'); lf >= 0; lf = text.indexOf(u'\n', lf + 1)) {
        if (lf > start && text[lf - 1] == u'\r') {
            f(text.sliced(start, lf - 1 - start));
            start = lf + 1;
        }
    }
    f(text.sliced(start));
}

// The character at i, with its partner when it is half of a surrogate pair.
QStringView CharacterAt(QStringView text, qsizetype i) {
    const bool pair = i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate();
    return text.sliced(i, pair ? 2 : 1);
}

// Form files in the ANSI code page must be able to hold every new value and class name; checked
// for all rules before a run writes anything, since most runs meet such files.
void CheckWritableToAnsiForms(const RuleTable& rules) {
    for (qsizetype r = 0; r < rules.size(); ++r) {
        const UpdateRule& rule = rules[r];
        const bool setsValue = !rule.PropMask.isEmpty() && !rule.DeleteProp;
        const QString value = AnsiFormText::WithCharacterCodes(rule.NewValue);
        // The value is tested as it would be written, with character codes already in place, so
        // only what codes cannot express is refused. A rule that deletes the property or has no
        // property mask never writes its value and passes.
        if (const qsizetype i = AnsiCodePage::FirstNotEncodable(value); setsValue && i >= 0)
            throw Exception(
                QStringLiteral("Rule %1: the new value \"%2\" cannot be written to ANSI form files: "
                               "\"%3\" stands outside a quoted string.")
                    .arg(r + 1)
                    .arg(rule.NewValue, CharacterAt(value, i).toString()));
        if (const qsizetype i = AnsiCodePage::FirstNotEncodable(rule.NewClass); i >= 0)
            throw Exception(
                QStringLiteral("Rule %1: the new class name \"%2\" cannot be written to ANSI form "
                               "files: they have no \"%3\".")
                    .arg(r + 1)
                    .arg(rule.NewClass, CharacterAt(rule.NewClass, i).toString()));
    }
}

// Whether the folders' file systems have room to spare for writing more forms ahead, so that
// on a nearly full disk the run fails where, and saying what, a run taking one form after
// another does. A file system that cannot tell has room.
bool RoomToWriteAhead(std::initializer_list<const DirectoryHandle*> folders, qint64 bytesAhead) {
    for (const DirectoryHandle* folder : folders) {
        const qint64 free = folder->IsOpen() ? FreeSpace(folder->Fd()) : -1;
        if (free >= 0 && free < kRoomToSpare + 4 * bytesAhead)
            return false;
    }
    return true;
}

// How many forms may be ahead of their turn: each may hold three files open (its folder, its
// copy and its new file), and those ahead take at most a tenth of what the process may open,
// the pipeline's forms in work and the rest needing theirs.
size_t FormsAheadThatOpenFilesAllow() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return kFormsAhead;
    return std::clamp<size_t>(size_t(limit.rlim_cur) / 32, 1, kFormsAhead);
}

// The text of an error that stops a run; Exception carries the design's message.
QString ErrorText(const std::exception& error) {
    const auto* own = dynamic_cast<const Exception*>(&error);
    return own ? own->Message() : QString::fromLocal8Bit(error.what());
}

}  // namespace

void TFormUpdater::Run(const QString& directory, const RuleTable& rules, const RunOptions& options) {
    Log.Clear();
    logFile_.reset();
    journal_.reset();
    UpdFiles = UpdProps = BinarySkipped = Skipped = 0;
    Cancelled = CancelledWhileWaiting = false;
    const QString dir = AddTrailingBackslash(directory);
    if (dir.isEmpty())
        throw Exception(
            QStringLiteral("No directory given: enter the directory with the DFM "
                           "files to update."));
    // Every rule and mask is checked before anything is created or changed.
    SetRules(rules);
    SetOptions(options);
    formMasks_ = CompileFormMasks(options.formMasks);

    const QString shownDir = ShownPath(directory);
    int error = 0;
    const DirectoryHandle root = DirectoryHandle::Open(PathBytes(dir), error);
    if (error == ENOENT)
        throw Exception(QStringLiteral("Directory not found: %1").arg(shownDir));
    if (error != 0)
        throw Exception(
            QStringLiteral("Cannot open directory \"%1\". %2").arg(shownDir, SystemErrorText(error)));
    if (!LockRunDirectory(root, shownDir, OnNotice, CancelRequested)) {
        Cancelled = CancelledWhileWaiting = true;
        AddLog(RunLogEnd::EndedWhileWaiting(Interruption ? Interruption() : QString(), shownDir));
        return;
    }
    MakeBackupFolder(root, dir);
    // A log that cannot be written is reported at the end, once every form is done.
    if (options.writesRunFolder)
        logFile_ =
            std::make_unique<RunLogFile>(backupFolder_, QByteArrayLiteral("_log.txt"),
                                         shownBackupFolder_ + QStringLiteral("_log.txt"), backupFolderError_);
    // A real run writes changed forms ahead of their turn, so that their files go to the disk
    // together, and their copies into the journal with the form in hand: those of a group are
    // written while the group before it is committed.
    const size_t formsAhead = options.TestRun ? 1 : FormsAheadThatOpenFilesAllow();
    const int group = options.groupCommit > 0 ? options.groupCommit
                                              : std::clamp(int(formsAhead / 2), 1, kGroupCommit);
    const int writeAhead = int(std::min<size_t>(2 * size_t(group), formsAhead));
    if (!options.TestRun && options.createBackup)
        journal_ =
            std::make_unique<BackupJournal>(backupFolder_, shownBackupFolder_, backupFolderError_, group);

    std::vector<FormEntry> entries = FindForms(root, dir, !options.TestRun);
    const size_t entryCount = entries.size();
    const bool testRun = options.TestRun;
    FormPipeline pipeline(
        root, std::move(entries), [this, testRun](ProcessedForm& processed) { Work(processed, testRun); },
        options.threads > 0 ? options.threads : FormPipeline::DefaultThreads(),
        options.byteBudget > 0 ? options.byteBudget : FormPipeline::kDefaultByteBudget);
    DiskSyncs syncs;
    syncs_ = &syncs;
    const auto forgetSyncs = qScopeGuard([this] { syncs_ = nullptr; });
    std::deque<FormInHand> ahead;  // in list order, the next form in hand first
    int rewritesAhead = 0;
    qint64 bytesAhead = 0;
    // However the run ends, the journal keeps only the forms whose turn came; an error too.
    const auto takeBackAhead = qScopeGuard([this] {
        if (journal_)
            journal_->TakeBackAhead();
    });
    size_t staged = 0;
    const auto stageAhead = [&] {
        while (staged < entryCount &&
               (ahead.empty() || (ahead.size() < formsAhead && rewritesAhead < writeAhead &&
                                  bytesAhead < kWriteAheadBytes &&
                                  RoomToWriteAhead({&root, &backupFolder_}, bytesAhead)))) {
            ahead.push_back(Stage(pipeline.Next(), testRun));
            ++staged;
            rewritesAhead += ahead.back().rewrite ? 1 : 0;
            bytesAhead += ahead.back().processed.form.bytes.size();
        }
    };
    int done = 0;
    while (staged < entryCount || !ahead.empty()) {
        Cancelled = CancelRequested && CancelRequested();
        if (Cancelled)
            break;
        stageAhead();
        FormInHand form = std::move(ahead.front());
        ahead.pop_front();
        rewritesAhead -= form.rewrite ? 1 : 0;
        bytesAhead -= form.processed.form.bytes.size();
        const bool file = !form.processed.form.unreadableFolder;
        const QString fileName = form.processed.form.fileName;
        if (file && OnProgress)
            OnProgress(done, mFList.Count(), fileName);
        try {
            Commit(std::move(form), testRun);
        } catch (const std::exception& stop) {
            // Not a clean-up: the log must say why the run stopped before the error goes on.
            EndLogOfStoppedRun(done, fileName, ErrorText(stop));
            throw;
        }
        done += file ? 1 : 0;
    }
    if (journal_)
        journal_->TakeBackAhead();
    if (OnProgress)
        OnProgress(done, mFList.Count(), QString());

    if (BinarySkipped > 0)
        AddLog(QStringLiteral("Binary form files skipped: %1").arg(BinarySkipped));
    if (Skipped > 0)
        AddLog(QStringLiteral("Files and folders skipped: %1").arg(Skipped));
    AddLog(QStringLiteral("Files to update: %1; Properties to update: %2").arg(UpdFiles).arg(UpdProps));
    const QString interruption = Cancelled && Interruption ? Interruption() : QString();
    if (!interruption.isEmpty())
        AddLog(RunLogEnd::Interrupted(interruption, done, mFList.Count()));
    else if (Cancelled)
        AddLog(RunLogEnd::Cancelled(done, mFList.Count()));
    else
        AddLog(RunLogEnd::Finished());
    if (std::unique_ptr<RunLogFile> logFile = std::move(logFile_))
        logFile->Finish();
}

void TFormUpdater::EndLogOfStoppedRun(int done, const QString& formInHand, const QString& reason) {
    AddLog(RunLogEnd::Stopped(done, mFList.Count(), formInHand, reason));
    std::unique_ptr<RunLogFile> logFile = std::move(logFile_);
    try {
        if (logFile)
            logFile->Finish();
    } catch (const Exception&) {
        // The error that stopped the run is the one to report.
    }
}

// «_backup_log/YYYYMMDD_hhmmss», or with «_2», «_3», ... when a run of the same second has it.
void TFormUpdater::MakeBackupFolder(const DirectoryHandle& root, const QString& dir) {
    const QString stamp = Clock().toString(QStringLiteral("yyyyMMdd_HHmmss"));
    const QString logRoot = dir + QFile::decodeName(BackupManifest::RunsFolder) + QDir::separator();
    backupFolder_ = DirectoryHandle();
    BkDir.clear();
    if (!options_.writesRunFolder)
        return;
    int error = root.MakeDirectory(BackupManifest::RunsFolder);
    DirectoryHandle logs;
    if (error == 0 || error == EEXIST)
        logs = root.OpenBeneath(BackupManifest::RunsFolder, error);
    QString name = stamp;
    for (int n = 2; logs.IsOpen(); ++n) {
        error = logs.MakeDirectory(QFile::encodeName(name));
        if (error != EEXIST || n > kMaxBackupFoldersPerSecond)
            break;
        name = stamp + QStringLiteral("_%1").arg(n);
    }
    BkDir = AddTrailingBackslash(logRoot + name);
    shownBackupFolder_ = ShownPath(BkDir);
    if (error == 0)
        backupFolder_ = logs.OpenBeneath(QFile::encodeName(name), error);
    // The run folder's name goes to the disk before any copy is named in it.
    if (error == 0 && !options_.TestRun && options_.createBackup && logs.Sync() == 0)
        root.Sync();
    backupFolderError_ = error == 0 ? QString() : SystemErrorText(error);
    // A run writes nothing outside its directory, so a link is named as what it is.
    if (error != 0 && root.IsLink(BackupManifest::RunsFolder))
        backupFolderError_ = QStringLiteral("\"%1\" is a symbolic link.").arg(ShownPath(logRoot.chopped(1)));
}

std::vector<FormEntry> TFormUpdater::FindForms(const DirectoryHandle& root, const QString& dir,
                                               bool removeLeftovers) {
    mFList.Clear();
    std::vector<FormEntry> entries;
    const QByteArray dirBytes = PathBytes(dir);
    const auto leftover = [removeLeftovers](const QString& name) {
        return removeLeftovers && LeftoverFiles::MayBeOne(name);
    };
    int removed = 0;
    WalkDirectory(
        root, [&](const QString& name) { return MatchesAnyFormMask(formMasks_, name) || leftover(name); },
        [&](const WalkEntry& found) {
            if (leftover(found.name)) {
                removed += LeftoverFiles::Remove(root, found) ? 1 : 0;
                return;
            }
            FormEntry entry;
            entry.fileName = EscapeName(QByteArray(dirBytes + found.path));
            entry.path = found.path;
            switch (found.kind) {
            case WalkEntry::File: break;
            case WalkEntry::Link: entry.skipReason = QStringLiteral("link"); break;
            case WalkEntry::Special: entry.skipReason = QStringLiteral("not a regular file"); break;
            case WalkEntry::UnreadableFolder:
                entry.fileName = AddTrailingBackslash(entry.fileName);
                entry.skipReason = SystemErrorText(found.error);
                entry.folder = true;
                break;
            }
            if (!entry.folder)
                mFList.Add(entry.fileName);
            entries.push_back(std::move(entry));
        });
    if (removed > 0 && OnNotice)
        OnNotice(LeftoverFiles::Notice(removed));
    return entries;
}

void TFormUpdater::SetRules(const RuleTable& rules) {
    CheckRuleMasks(rules);
    std::vector<CompiledRule> compiled;
    compiled.reserve(size_t(rules.size()));
    for (const UpdateRule& rule : rules)
        compiled.emplace_back(rule);
    CheckWritableToAnsiForms(rules);
    rules_ = std::move(compiled);
}

void TFormUpdater::UpdateFile(const QString& fileName, bool testRun) {
    ProcessedForm processed;
    processed.form = PrepareForm(fileName);
    Work(processed, testRun);
    if (!testRun && options_.createBackup && !journal_)
        journal_ = std::make_unique<BackupJournal>(backupFolder_, shownBackupFolder_, backupFolderError_, 1);
    Commit(Stage(std::move(processed), testRun), testRun);
}

void TFormUpdater::Work(ProcessedForm& processed, bool testRun) const {
    PreparedForm& form = processed.form;
    if (!form.skipReason.isEmpty() || (form.binary && !options_.updateBinary))
        return;
    RewriteNeeds needs;
    needs.bytes = !testRun;
    needs.hash = !testRun && options_.createBackup;
    needs.diff = bool(OnFormDiff);
    needs.changeRecords = bool(OnChange);
    needs.matchCounts = bool(OnRuleMatches);
    processed.outcome = form.binary ? RewriteBinaryForm(form, rules_, options_.scope, needs)
                                    : RewriteForm(form, rules_, options_.scope, needs);
    // What is on disk is needed further only by a real run, for the backup of a changed form
    // and to make sure the form is unchanged before it is replaced.
    if (processed.outcome.changes == 0 || testRun)
        form.bytes.clear();
}

TFormUpdater::FormInHand TFormUpdater::Stage(ProcessedForm processed, bool testRun) {
    FormInHand inHand;
    const PreparedForm& form = processed.form;
    const bool rewritten = !testRun && !processed.error && form.skipReason.isEmpty() &&
                           (!form.binary || options_.updateBinary) && processed.outcome.changes > 0;
    if (rewritten) {
        FormOutcome& outcome = processed.outcome;
        inHand.rewrite =
            std::make_unique<StagedRewrite>(form, std::exchange(outcome.newBytes, {}), outcome.newHash,
                                            options_.createBackup ? &backupFolder_ : nullptr, syncs_);
        if (journal_)
            journal_->Expect(*inHand.rewrite);
    }
    inHand.processed = std::move(processed);
    return inHand;
}

void TFormUpdater::Commit(FormInHand inHand, bool testRun) {
    ProcessedForm& processed = inHand.processed;
    if (processed.error)
        std::rethrow_exception(processed.error);
    const PreparedForm& form = processed.form;
    const QString& fileName = form.fileName;
    UpdMsg = fileName;
    if (!form.skipReason.isEmpty()) {
        AddLog(fileName + QStringLiteral("  >> SKIPPED: ") + form.skipReason);
        ++Skipped;
        return;
    }
    if (form.binary && !options_.updateBinary) {
        AddLog(fileName + QStringLiteral("  >> SKIPPED: binary form file"));
        ++BinarySkipped;
        return;
    }
    FormOutcome& outcome = processed.outcome;
    UpdMsg = std::move(outcome.message);
    const int sum = outcome.changes;
    if (options_.logFiles || sum > 0)
        ForEachLine(UpdMsg, [this](QStringView line) { AddLog(line.toString()); });
    if (OnRuleMatches)
        OnRuleMatches(outcome.matchCounts);
    if (OnChange)
        for (const RuleChange& change : outcome.changeRecords)
            OnChange(form.path, change);
    if (sum == 0)
        return;
    UpdProps += sum;
    ++UpdFiles;
    if (!testRun) {
        StagedRewrite& rewrite = *inHand.rewrite;
        if (options_.createBackup)
            journal_->Backup(rewrite);
        // The log on disk names the form before it changes.
        if (logFile_)
            logFile_->Flush();
        if (BeforeRewrite)
            BeforeRewrite(fileName);
        rewrite.Replace(form);
    }
    if (OnFormDiff && outcome.diff)
        OnFormDiff(form.binary ? BinaryFormLogHead(fileName) : fileName, form.path, *outcome.diff);
}

void TFormUpdater::AddLog(const QString& line) {
    // A form's text may hold control characters; in the log they are shown as names are.
    const QString text = EscapeControls(line);
    if (KeepLog)
        Log.Add(text);
    if (logFile_)
        logFile_->Add(text);
    if (OnLogLine)
        OnLogLine(text);
}

