#pragma once

#include "core/FormUpdater.h"
#include "core/RuleStatistics.h"
#include "core/RunRestore.h"

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class QThread;

// What a run needs: it works on its own copy, so the window stays free to change.
struct RunRequest {
    QString directory;
    RuleTable rules;
    RunOptions options;
};

// How a run ended.
struct RunResult {
    QString error;  // the message of the error that stopped it; empty otherwise
    bool cancelled = false;
    QString BkDir;
    int UpdFiles = 0;
    int UpdProps = 0;
    QStringList files;  // the form files found
    // A test run's diff of each changed form by its path, as far as the window keeps them.
    QHash<QString, QString> diffs;
    // What each rule did, for a run that went through every form.
    std::optional<RuleStatistics> statistics;
};

// What the run reported since the interface thread last asked.
struct RunReport {
    QStringList lines;  // new log lines, oldest first
    int done = 0;
    int total = 0;
    QString fileName;  // the form file in hand; empty once all are done
};

// Runs the update engine on a thread of its own. What the run reports collects here until the
// interface thread takes it, in pieces of a size it can show within a frame, so the window never
// waits for the run and never takes more than it can show at once.
class TRunWorker : public QObject {
    Q_OBJECT
public:
    explicit TRunWorker(QObject* parent = nullptr);
    // Cancels a run that still works and waits for it.
    ~TRunWorker() override;

    void Start(RunRequest request);
    // Restores a run the same way: its lines come as a run's log does.
    void StartRestore(QString runFolder, RestoreOptions options);
    bool Running() const { return thread_ != nullptr; }
    // The run ends after the form file in hand.
    void Cancel() { cancel_ = true; }
    // Blocks until the run's thread has ended and hands its result (Finished is not sent
    // for it then).
    RunResult Wait();
    // At most maxLines of the log lines not taken yet, and the latest progress.
    RunReport TakeReport(qsizetype maxLines);
    qsizetype PendingLines();

Q_SIGNALS:
    // The run's thread has ended; its report may still hold lines.
    void Finished(const RunResult& result);

private:
    void Launch(std::function<void()> work);
    void Work(const RunRequest& request);
    void WorkOnRestore(const QString& runFolder, const RestoreOptions& options);
    void AddLine(const QString& line);
    RunResult EndRun();

    std::unique_ptr<QThread> thread_;
    quint64 runNumber_ = 0;
    std::atomic<bool> cancel_{false};
    RunResult result_;  // written by the run's thread, read once it has ended
    QMutex mutex_;
    RunReport report_;
};
