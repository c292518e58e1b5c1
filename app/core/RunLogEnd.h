#pragma once

#include <QString>
#include <QStringView>

// The last line of a run's log, which tells how the run ended. A log without one belongs to a
// run that did not get to its end (killed, or the machine went down).
namespace RunLogEnd {

QString Finished();
QString Cancelled(int done, int total);
// what: what interrupted the run ("SIGINT").
QString Interrupted(const QString& what, int done, int total);
// The run ended while it waited for another run on dir, before it changed anything; what:
// what interrupted it ("SIGINT"), empty when the user cancelled it.
QString EndedWhileWaiting(const QString& what, const QString& dir);
// An error stopped the run before the form file in hand was saved.
QString Stopped(int done, int total, const QString& formInHand, const QString& reason);

// Whether line ends the log of a run that went through to its end (finished, cancelled or
// interrupted), so that its log and its list of backups are complete.
bool IsEndOfCompleteRun(QStringView line);

}  // namespace RunLogEnd
