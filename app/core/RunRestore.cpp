/*
 * Restoring works from a run folder back to the directory above it: the path gives the directory,
 * the directory is locked, the run's list of backups is read and checked, and then each entry is
 * compared with the form on disk and put back, left alone or counted as failed. Paths are resolved
 * through the two directory handles, the run's directory and the run folder, so every step after
 * opening stays below them. The counts and the interruption gathered on the way become both the
 * summary line and the returned result. Listing the runs is separate, takes no lock and shares
 * only the reading of the log's tail.
 */
#include "core/RunRestore.h"

#include "core/BackupManifest.h"
#include "core/LeftoverFiles.h"
#include "core/RunLock.h"
#include "core/RunLogEnd.h"
#include "platform/core/AtomicFileWriter.h"
#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"
#include "platform/core/PathBytes.h"
#include "platform/core/ShownName.h"
#include "platform/core/SystemError.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A form's folder below the run's directory and its name in it.
struct FormPlace {
    // Empty for a form that lies directly in the run's directory.
    QByteArray folder;
    QByteArray name;
};

// Splits at the last slash: "a/b/x.dfm" gives folder "a/b" and name "x.dfm", while "x.dfm" gives
// an empty folder.
FormPlace PlaceOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0)
        return {QByteArray(), path};
    return {path.left(slash), path.mid(slash + 1)};
}

// A path from the list must stay below the run's directory.
bool IsBelow(const QByteArray& path) {
    // An absolute path would have an empty first part as well; it is turned away before the split.
    if (path.startsWith('/'))
        return false;
    // An empty path splits into one empty part, so it is refused too, as are "a//b", "a/" and
    // "a/../b". A name that merely begins with dots, such as "..a", passes.
    for (const QByteArray& part : path.split('/'))
        if (part.isEmpty() || part == "." || part == "..")
            return false;
    return true;
}

// Both texts go in through one arg call, so a "%2" inside a folder's name is not taken for a place
// to fill.
QString RunFolderError(const QString& runFolder, const QString& reason) {
    return QStringLiteral("\"%1\" is not a run folder to restore: %2").arg(runFolder, reason);
}

// What the end of a run's log tells; only the tail is read, however long the log.
struct LogTail {
    // Taken from the tail even when the log has no proper end, as long as its last line is whole.
    QString counts;      // "Files to update: N; Properties to update: M"; empty without
    bool ended = false;  // the log ends as the log of a run that went through to its end does
};

// Does not throw: a log that is absent, is no regular file or cannot be read gives an empty tail
// with ended false, which callers take as a run that did not finish.
LogTail ReadLogTail(const DirectoryHandle& runFolder) {
    constexpr qint64 kTail = 4096;
    LogTail tail;
    // O_NOFOLLOW refuses a link in the log's place, and O_NONBLOCK keeps the open from hanging on
    // a named pipe, which the S_ISREG test then turns away.
    const UniqueFd log(RetryOnInterrupt([&] {
        return ::openat(runFolder.Fd(), "_log.txt", O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    }));
    struct stat st {};
    if (!log.IsValid() || ::fstat(log.Get(), &st) != 0 || !S_ISREG(st.st_mode))
        return tail;
    // A log of 10000 bytes is read from 5904 on; one of 300 bytes from 0, whole.
    const qint64 start = std::max<qint64>(0, st.st_size - kTail);
    QByteArray bytes(st.st_size - start, Qt::Uninitialized);
    const ssize_t n = RetryOnInterrupt(
        [&] { return ::pread(log.Get(), bytes.data(), size_t(bytes.size()), off_t(start)); });
    // A failed read returns -1 and leaves no bytes, a short one only what arrived, so the
    // uninitialized rest of the buffer is never looked at.
    bytes.resize(std::max<ssize_t>(n, 0));
    // The lines sought are plain ASCII in either encoding of a log.
    const QString text = QString::fromLatin1(bytes);
    // A log cut off within a line tells nothing. Past this test there is a CR after any marker
    // found below, so the search for the end of the counts cannot fail.
    if (!text.endsWith(QStringLiteral("\r\n")))
        return tail;
    const QStringView withoutEnd = QStringView(text).chopped(2);
    // The last line alone is judged, without its CR LF. When no other line break is left,
    // lastIndexOf gives -1 and the slice starts at 0.
    tail.ended = RunLogEnd::IsEndOfCompleteRun(withoutEnd.sliced(withoutEnd.lastIndexOf(u'\n') + 1));
    const QString marker = QStringLiteral("Files to update: ");
    // The last match counts, should the words occur earlier in the tail as well.
    if (const qsizetype at = text.lastIndexOf(marker); at >= 0)
        tail.counts = text.mid(at, text.indexOf(u'\r', at) - at);
    return tail;
}

// Holds the state of one restore. The counts in result_ only grow and the handles are opened by
// Run, so an object is meant for a single Run.
class Restore {
public:
    Restore(const QString& runFolder, const RestoreOptions& options,
            const std::function<void(const QString&)>& onLine)
        : runFolder_(runFolder), shownRunFolder_(ShownPath(runFolder)), options_(options), onLine_(onLine) {}

    // Refusals of the run folder or its list leave as Exception before the first form is touched;
    // later failures of single forms are counted instead. The lock comes before the list is read,
    // so that list and forms are seen in this restore's own turn.
    RestoreResult Run(const std::function<void(const QString&)>& onNotice,
                      const std::function<QString()>& interruption, const std::function<bool()>& cancelRequested) {
        const auto interrupted = [&] { return interruption ? interruption() : QString(); };
        // Either signal ends the restore. The same test serves the wait for the lock and the loop
        // over the forms; both functions may be empty.
        const auto ended = [&] { return (cancelRequested && cancelRequested()) || !interrupted().isEmpty(); };
        // Works on the path's text: for "D/_backup_log/X" the name is X, the parent's name
        // "_backup_log" and the directory D. A path with a slash at its end would have no name,
        // which is why RestoreRun cleans it first.
        const QFileInfo run(runFolder_);
        const QFileInfo runs(run.path());
        const QString runsFolder = QString::fromLatin1(BackupManifest::RunsFolder);
        if (run.fileName().isEmpty() || runs.fileName() != runsFolder)
            throw Exception(RunFolderError(shownRunFolder_,
                                           QStringLiteral("it is not in a \"%1\" folder.").arg(runsFolder)));
        dir_ = runs.path();
        shownDir_ = ShownPath(dir_);
        int error = 0;
        root_ = DirectoryHandle::Open(PathBytes(dir_), error);
        if (error != 0)
            throw Exception(
                QStringLiteral("Cannot open directory \"%1\". %2").arg(shownDir_, SystemErrorText(error)));
        // Ending here leaves all counts at zero, and the only line said is the one about the
        // waiting, with no summary.
        if (!LockRunDirectory(root_, shownDir_, onNotice, ended)) {
            result_.interrupted = true;
            Say(RunLogEnd::EndedWhileWaiting(interrupted(), shownDir_));
            return result_;
        }
        // Opened again from root_ rather than by the path given, so it is the folder below the
        // locked directory.
        const QByteArray runPath = BackupManifest::RunsFolder + '/' + PathBytes(run.fileName());
        backups_ = root_.OpenBeneath(runPath, error);
        // Nothing is followed out of the directory, so a link is named as what it is.
        if (error != 0 && root_.IsLink(BackupManifest::RunsFolder))
            throw Exception(RunFolderError(
                shownRunFolder_,
                QStringLiteral("its folder \"%1/%2\" is a symbolic link.").arg(shownDir_, runsFolder)));
        // Asked after the folder above it, so that the message names the link nearest the top.
        if (error != 0 && root_.IsLink(runPath))
            throw Exception(RunFolderError(shownRunFolder_, QStringLiteral("it is a symbolic link.")));
        if (error != 0)
            throw Exception(RunFolderError(shownRunFolder_, SystemErrorText(error)));
        const QString listPath = shownRunFolder_ + u'/' + QString::fromLatin1(BackupManifest::FileName);
        // A missing list gets its own message, since a run without backups is an ordinary case;
        // any other failure, or something that is not a regular file, is reported as an open
        // error.
        const FileContent list = backups_.ReadFile(BackupManifest::FileName);
        if (list.error == ENOENT)
            throw Exception(RunFolderError(
                shownRunFolder_,
                QStringLiteral("it has no list of backups \"%1\" (a test run, or a run without backups).")
                    .arg(QString::fromLatin1(BackupManifest::FileName))));
        if (list.error != 0 || !list.regular)
            throw Exception(FileAccess::OpenErrorText(
                listPath, list.error != 0 ? SystemErrorText(list.error) : QStringLiteral("Not a file.")));
        const BackupManifest manifest = BackupManifest::Parse(list.bytes, listPath);
        // A list is outside input: one that names a file out of the directory is refused whole.
        for (const BackupManifest::Entry& entry : manifest.Entries())
            if (!IsBelow(entry.formPath) || entry.backupName.contains('/'))
                throw Exception(
                    QStringLiteral("The list of backups of \"%1\" names a file outside its directory: %2")
                        .arg(shownRunFolder_, EscapeName(entry.formPath)));
        // Either sign is enough, a log without its proper end or a list whose last line is cut. It
        // is only told: the entries that are there are restored all the same.
        if (!ReadLogTail(backups_).ended || manifest.UnfinishedLine())
            Say(
                QStringLiteral("The run did not finish: its list of backups names the forms it replaced "
                               "before it stopped."));
        // Counts the forms gone through whatever their outcome, so it equals restored, unchanged,
        // refused and failed together.
        int done = 0;
        for (const BackupManifest::Entry& entry : manifest.Entries()) {
            // Asked before each form, never within one. A signal that comes during the last form
            // no longer marks the restore as interrupted.
            result_.interrupted = ended();
            if (result_.interrupted)
                break;
            RestoreFormOnItsOwn(entry);
            ++done;
        }
        // A run killed as it replaced a form may have left its new file under a temporary name.
        if (!options_.TestRun && !result_.interrupted) {
            // The removal stands first in the condition, so it takes place even when there is no
            // onNotice to tell of it.
            if (const int removed = LeftoverFiles::RemoveAll(root_); removed > 0 && onNotice)
                onNotice(LeftoverFiles::Notice(removed));
        }
        QString summary =
            QStringLiteral(
                "Forms %1: %2; already as before the run: %3; changed since the run and left "
                "as they are: %4")
                .arg(options_.TestRun ? QStringLiteral("to restore") : QStringLiteral("restored"))
                .arg(result_.restored)
                .arg(result_.unchanged)
                .arg(result_.refused);
        // Mentioned only when there were failures, so the usual summary stays short.
        if (result_.failed > 0)
            summary += QStringLiteral("; could not be restored: %1").arg(result_.failed);
        Say(summary);
        if (result_.interrupted) {
            const int total = int(manifest.Entries().size());
            // Asked once more for its text: an interruption is named even if a cancel came too,
            // and an empty answer means the cancel ended the loop.
            const QString what = interrupted();
            Say(what.isEmpty() ? RunLogEnd::Cancelled(done, total) : RunLogEnd::Interrupted(what, done, total));
        }
        return result_;
    }

private:
    void Say(const QString& line) const {
        if (onLine_)
            onLine_(line);
    }

    // Keeps one form's failure from the others. Only Exception is caught; anything else ends the
    // whole restore.
    void RestoreFormOnItsOwn(const BackupManifest::Entry& entry) {
        const QString shown = shownDir_ + u'/' + EscapeName(entry.formPath);
        try {
            Say(shown + QStringLiteral("  >> ") + RestoreForm(entry, shown));
        } catch (const Exception& e) {
            ++result_.failed;
            Say(shown + QStringLiteral("  >> NOT RESTORED: ") + e.Message());
        }
    }

    // What was done, once it is done.
    QString RestoreForm(const BackupManifest::Entry& entry, const QString& shown) {
        const QString backupShown = shownRunFolder_ + u'/' + EscapeName(entry.backupName);
        // Read before the form is looked at: without a usable copy there is nothing to compare or
        // write, and the form counts as failed.
        const FileContent backup = backups_.ReadFile(entry.backupName);
        if (backup.error != 0 || !backup.regular)
            throw Exception(FileAccess::OpenErrorText(backupShown, backup.error != 0
                                                                       ? SystemErrorText(backup.error)
                                                                       : QStringLiteral("Not a file.")));

        const FormPlace place = PlaceOf(entry.formPath);
        int error = 0;
        const DirectoryHandle folder = root_.OpenBeneath(place.folder, error);
        FileContent form;
        // A folder that cannot be opened passes its error on as the form's, so a form whose folder
        // is gone is handled like a form that is gone.
        if (error == 0)
            form = folder.ReadFile(place.name);
        else
            form.error = error;
        // Nothing is written through a link, nor in place of a folder or anything else.
        if (form.error == ELOOP || (error == ENOTDIR && !place.folder.isEmpty()))
            throw Exception(QStringLiteral("It is a symbolic link now, or lies in one."));
        if (form.error != 0 && form.error != ENOENT)
            throw Exception(FileAccess::OpenErrorText(shown, SystemErrorText(form.error)));
        const bool present = form.error == 0;
        if (present && !form.regular)
            throw Exception(QStringLiteral("It is not a regular file now."));
        // Compared with the copy before the hash, so a restore run a second time finds its own
        // work here and writes nothing.
        if (present && form.bytes == backup.bytes) {
            ++result_.unchanged;
            return QStringLiteral("ALREADY AS BEFORE THE RUN");
        }
        // An entry without a hash can't prove what the run wrote, so its form counts as changed
        // and needs force.
        const bool asWritten =
            present && !entry.writtenHash.isEmpty() &&
            QCryptographicHash::hash(form.bytes, QCryptographicHash::Sha256) == entry.writtenHash;
        // A form that is gone is never "as written", so it is recreated only with force; without
        // it, it counts as refused.
        if (!asWritten && !options_.force) {
            ++result_.refused;
            return present ? QStringLiteral("CHANGED SINCE THE RUN, LEFT AS IT IS")
                           : QStringLiteral("GONE SINCE THE RUN, LEFT OUT");
        }
        if (!options_.TestRun) {
            // Reached only with force, when the form's folder is gone. The folder is not made
            // anew, and the form counts as failed.
            if (error != 0)
                throw Exception(FileAccess::CreateErrorText(shown, SystemErrorText(error)));
            if (present) {
                ReplaceFile(folder, place.name, form.identity, form.bytes, backup.bytes, shown);
            } else {
                // With no form to take the mode from, the copy's read and write bits are used:
                // 0640 stays 0640, and 0755 becomes 0644.
                AtomicFileWriter writer(folder, place.name, shown, backup.identity.mode & 0666);
                writer.Write(backup.bytes);
                writer.Commit();
            }
        }
        // Comes after the writing, so a failed write, which throws, is not counted here. In a test
        // run it counts what would be restored.
        ++result_.restored;
        return QStringLiteral("%1 FROM %2%3")
            .arg(options_.TestRun ? QStringLiteral("TO RESTORE") : QStringLiteral("RESTORED"),
                 EscapeName(entry.backupName),
                 asWritten ? QString() : QStringLiteral(" (CHANGED SINCE THE RUN)"));
    }

    const QString runFolder_;
    const QString shownRunFolder_;
    const RestoreOptions options_;
    // Held by reference: the caller's function must outlive the object, as it does in RestoreRun,
    // where the object is a temporary.
    const std::function<void(const QString&)>& onLine_;
    QString dir_;
    QString shownDir_;
    DirectoryHandle root_;
    DirectoryHandle backups_;
    RestoreResult result_;
};

}  // namespace

// Holds nothing between calls: each call builds its own Restore and drops it, with its handles, on
// return.
RestoreResult RestoreRun(const QString& runFolder, const RestoreOptions& options,
                         const std::function<void(const QString& line)>& onLine,
                         const std::function<void(const QString& text)>& onNotice,
                         const std::function<QString()>& interruption,
                         const std::function<bool()>& cancelRequested) {
    // Absolute, so that a run folder named from inside "_backup_log" is known as one.
    const QString folder = QDir::cleanPath(QFileInfo(runFolder).absoluteFilePath());
    return Restore(folder, options, onLine).Run(onNotice, interruption, cancelRequested);
}

// Only a regular list file makes a folder count as a run here; the list is not parsed, so
// RestoreRun may still refuse a run shown.
std::vector<RestorableRun> ListRestorableRuns(const QString& directory) {
    std::vector<RestorableRun> runs;
    // No directory is none, not the current one.
    if (directory.isEmpty())
        return runs;
    const QDir folder(QDir(directory).filePath(QFile::decodeName(BackupManifest::RunsFolder)));
    // Names begin with the time from year down to second, so reversed name order puts the latest
    // first.
    const QStringList names =
        folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::Reversed);
    for (const QString& name : names) {
        const QString path = folder.filePath(name);
        if (!QFileInfo(path + u'/' + QFile::decodeName(BackupManifest::FileName)).isFile())
            continue;
        RestorableRun run;
        run.folder = path;
        // The first 15 characters hold the time; what follows, such as a "_2", is kept behind it.
        // A name that is no time is shown as it is.
        const QDateTime started = QDateTime::fromString(name.left(15), QStringLiteral("yyyyMMdd_HHmmss"));
        run.started =
            started.isValid() ? started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + name.mid(15) : name;
        int error = 0;
        // The error is not looked at: the run is listed whatever its log gives.
        const LogTail tail = ReadLogTail(DirectoryHandle::Open(PathBytes(path), error));
        run.counts = tail.counts;
        run.finished = tail.ended;
        runs.push_back(std::move(run));
    }
    return runs;
}
