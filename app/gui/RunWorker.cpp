#include "RunWorker.h"

#include "Exception.h"

#include <QMutexLocker>
#include <QThread>

TRunWorker::TRunWorker(QObject* parent) : QObject(parent) {}

TRunWorker::~TRunWorker() {
    if (Running()) {
        Cancel();
        Wait();
    }
}

void TRunWorker::Start(RunRequest request) {
    Q_ASSERT(!Running());
    cancel_ = false;
    result_ = RunResult();
    report_ = RunReport();
    thread_.reset(QThread::create([this, request = std::move(request)] { Work(request); }));
    connect(thread_.get(), &QThread::finished, this, [this, run = ++runNumber_] {
        // A Wait() may have taken this run already, and another may have started since.
        if (Running() && run == runNumber_)
            Q_EMIT Finished(EndRun());
    });
    thread_->start();
}

RunResult TRunWorker::Wait() {
    thread_->wait();
    return EndRun();
}

RunResult TRunWorker::EndRun() {
    thread_.reset();
    return result_;
}

RunReport TRunWorker::TakeReport(qsizetype maxLines) {
    const QMutexLocker lock(&mutex_);
    RunReport taken = report_;
    if (report_.Lines.size() > maxLines) {
        taken.Lines = report_.Lines.first(maxLines);
        report_.Lines.remove(0, maxLines);
    } else {
        report_.Lines.clear();
    }
    return taken;
}

qsizetype TRunWorker::PendingLines() {
    const QMutexLocker lock(&mutex_);
    return report_.Lines.size();
}

void TRunWorker::Work(const RunRequest& request) {
    TFormUpdater updater;
    updater.KeepLog = false;  // the lines live in the window's memo
    updater.CancelRequested = [this] { return cancel_.load(); };
    updater.OnLogLine = [this](const QString& line) {
        const QMutexLocker lock(&mutex_);
        report_.Lines.append(line);
    };
    updater.OnProgress = [this](int done, int total, const QString& fileName) {
        const QMutexLocker lock(&mutex_);
        report_.Done = done;
        report_.Total = total;
        report_.FileName = fileName;
    };
    try {
        updater.Run(request.Directory, request.Rules, request.Options);
    } catch (const std::exception& error) {
        // Exception carries the design's message; anything else still must not end the program.
        const auto* own = dynamic_cast<const Exception*>(&error);
        result_.Error = own ? own->Message() : QString::fromLocal8Bit(error.what());
    }
    result_.Cancelled = updater.Cancelled;
    result_.BkDir = updater.BkDir;
    result_.UpdFiles = updater.UpdFiles;
    result_.UpdProps = updater.UpdProps;
    result_.Files = updater.mFList.Lines();
}
