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
    reportSignalled_ = false;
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

RunReport TRunWorker::TakeReport() {
    const QMutexLocker lock(&mutex_);
    RunReport taken = report_;
    report_.Lines.clear();
    reportSignalled_ = false;
    return taken;
}

void TRunWorker::Report(const std::function<void(RunReport&)>& change) {
    bool signal = false;
    {
        const QMutexLocker lock(&mutex_);
        change(report_);
        signal = !std::exchange(reportSignalled_, true);
    }
    if (signal)
        Q_EMIT Reported();
}

void TRunWorker::Work(const RunRequest& request) {
    TFormUpdater updater;
    updater.KeepLog = false;  // the lines live in the window's memo
    updater.CancelRequested = [this] { return cancel_.load(); };
    updater.OnLogLine = [this](const QString& line) {
        Report([&](RunReport& report) { report.Lines.append(line); });
    };
    updater.OnProgress = [this](int done, int total, const QString& fileName) {
        Report([&](RunReport& report) {
            report.Done = done;
            report.Total = total;
            report.FileName = fileName;
        });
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
