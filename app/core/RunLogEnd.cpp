/*
 * Words the last line of a run's log and recognises it again. The prefixes tested in
 * IsEndOfCompleteRun repeat the wording of Cancelled and Interrupted, so they must change
 * together.
 */
#include "core/RunLogEnd.h"

namespace RunLogEnd {

QString Finished() {
    return QStringLiteral("FINISHED.");
}

QString Cancelled(int done, int total) {
    return QStringLiteral("CANCELLED after %1 of %2 form files.").arg(done).arg(total);
}

QString Interrupted(const QString& what, int done, int total) {
    return QStringLiteral("INTERRUPTED by %1 after %2 of %3 form files.").arg(what).arg(done).arg(total);
}

QString EndedWhileWaiting(const QString& what, const QString& dir) {
    return QStringLiteral("%1 while waiting for another run on \"%2\" to finish: nothing was changed.")
        .arg(what.isEmpty() ? QStringLiteral("CANCELLED") : QStringLiteral("INTERRUPTED by ") + what, dir);
}

QString Stopped(int done, int total, const QString& formInHand, const QString& reason) {
    // Both texts go in with one arg call, so a "%4" in the form's path is not taken for the place
    // of the reason.
    return QStringLiteral("STOPPED after %1 of %2 form files; %3 was not saved: %4")
        .arg(done)
        .arg(total)
        .arg(formInHand, reason);
}

bool IsEndOfCompleteRun(QStringView line) {
    return line == Finished() || line.startsWith(u"CANCELLED after ") || line.startsWith(u"INTERRUPTED by ");
}

}  // namespace RunLogEnd
