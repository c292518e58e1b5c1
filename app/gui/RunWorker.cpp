#include "gui/RunWorker.h"

#include "platform/core/Exception.h"

#include <QMutexLocker>
#include <QThread>

namespace {

// The diffs a test run keeps for the window to show: enough for any real review, bounded however
// much a run changes.
constexpr qsizetype kMaxPreviewChars = qsizetype(32) << 20;

// Exception carries the design's message; anything else still must not end the program.
QString ErrorText(const std::exception& error) {
    const auto* own = dynamic_cast<const Exception*>(&error);
    return own ? own->Message() : QString::fromLocal8Bit(error.what());
}

}  // namespace

TRunWorker::TRunWorker(QObject* parent) : QObject(parent) {}

TRunWorker::~TRunWorker() {
    if (Running()) {
        Cancel();
        Wait();
    }
}

void TRunWorker::Start(RunRequest request) {
    Launch([this, request = std::move(request)] { Work(request); });
}

void TRunWorker::StartRestore(QString runFolder, RestoreOptions options) {
    Launch([this, runFolder = std::move(runFolder), options] { WorkOnRestore(runFolder, options); });
}

void TRunWorker::Launch(std::function<void()> work) {
    Q_ASSERT(!Running());
    // No run's thread exists at this point, so the shared state can be reset without the mutex.
    cancel_ = false;
    result_ = RunResult();
    report_ = RunReport();
    thread_.reset(QThread::create(std::move(work)));
    // The handler runs in this object's thread and can come late. If Wait took run 1 and run 2 has
    // started, the call for run 1 compares 1 with 2 and does nothing.
    connect(thread_.get(), &QThread::finished, this, [this, run = ++runNumber_] {
        // A Wait() may have taken this run already, and another may have started since.
        if (Running() && run == runNumber_)
            Q_EMIT Finished(EndRun());
    });
    thread_->start();
}

// Call this only while Running() is true, since thread_ is used unchecked.
RunResult TRunWorker::Wait() {
    thread_->wait();
    return EndRun();
}

RunResult TRunWorker::EndRun() {
    // Running() is false from here on, so a listener of Finished may start the next run.
    thread_.reset();
    return result_;
}

RunReport TRunWorker::TakeReport(qsizetype maxLines) {
    const QMutexLocker lock(&mutex_);
    RunReport taken = report_;
    if (report_.lines.size() > maxLines) {
        taken.lines = report_.lines.first(maxLines);
        report_.lines.remove(0, maxLines);
    } else {
        report_.lines.clear();
    }
    return taken;
}

void TRunWorker::AddLine(const QString& line) {
    const QMutexLocker lock(&mutex_);
    report_.lines.append(line);
}

qsizetype TRunWorker::PendingLines() {
    const QMutexLocker lock(&mutex_);
    return report_.lines.size();
}

void TRunWorker::Work(const RunRequest& request) {
    TFormUpdater updater;
    updater.KeepLog = false;  // the lines live in the window's memo
    updater.CancelRequested = [this] { return cancel_.load(); };
    updater.OnLogLine = [this](const QString& line) { AddLine(line); };
    // Waiting for another run on the directory: the log says so, or the window would seem to hang.
    updater.OnNotice = [this](const QString& text) { AddLine(text); };
    updater.OnProgress = [this](int done, int total, const QString& fileName) {
        const QMutexLocker lock(&mutex_);
        report_.done = done;
        report_.total = total;
        report_.fileName = fileName;
    };
    qsizetype previewChars = 0;
    updater.OnFormDiff = [&](const QString& fileName, const QByteArray&, const FormDiff& diff) {
        if (previewChars > kMaxPreviewChars)
            return;
        QString text = diff.Text();
        previewChars += text.size();
        result_.diffs.insert(fileName, std::move(text));
    };
    RuleStatistics statistics(request.rules);
    updater.OnRuleMatches = [&](const std::vector<RuleMatchCounts>& counts) {
        statistics.AddMatches(counts);
    };
    try {
        updater.Run(request.directory, request.rules, request.options);
        if (!updater.Cancelled)
            result_.statistics = std::move(statistics);
    } catch (const std::exception& error) {
        result_.error = ErrorText(error);
    }
    result_.cancelled = updater.Cancelled;
    result_.BkDir = updater.BkDir;
    result_.UpdFiles = updater.UpdFiles;
    result_.UpdProps = updater.UpdProps;
    result_.files = updater.mFList.Lines();
}

void TRunWorker::WorkOnRestore(const QString& runFolder, const RestoreOptions& options) {
    try {
        const auto say = [this](const QString& line) { AddLine(line); };
        RestoreRun(runFolder, options, say, say, {}, [this] { return cancel_.load(); });
    } catch (const std::exception& error) {
        result_.error = ErrorText(error);
    }
}
