// A test run started from the main window against the same run of the command line, over one
// corpus and one rule set, rounds alternating between the two; and the longest time the
// window's interface thread went without processing events during the window's runs, measured
// with a 5 ms timer. Then the window's log view showing a log of 1,000,000 lines as a run hands
// it over, scrolled end to end, and the memory it takes against its text.
//
// Usage: window_bench CORPUS_DIR RULES_FILE [ROUNDS]

#include "gui/Main.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/StdLogView.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

const char* Verdict(bool met) {
    return met ? "met" : "MISSED";
}

double CommandLineRun(const QString& corpus, const QString& rules) {
    QDir(corpus + QStringLiteral("/_backup_log")).removeRecursively();
    QElapsedTimer timer;
    timer.start();
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.start(QStringLiteral(QUORVANE_CLI_PATH), {"run", corpus, "--rules", rules, "--test"});
    process.waitForFinished(-1);
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    if (process.exitCode() != 0)
        std::fprintf(stderr, "window_bench: the command line failed\n");
    return seconds;
}

// One test run clicked in the window; its wall time, and the longest gap between two ticks
// of the interface thread's 5 ms timer.
std::pair<double, double> WindowRun(TMain& window, const QString& corpus) {
    QDir(corpus + QStringLiteral("/_backup_log")).removeRecursively();
    QEventLoop untilEnded;
    QObject::connect(&window, &TMain::RunEnded, &untilEnded, &QEventLoop::quit);
    QElapsedTimer sinceTick;
    double longestGap = 0;
    QTimer ticks;
    ticks.setInterval(5);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestGap = std::max(longestGap, double(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
    });
    QElapsedTimer timer;
    timer.start();
    sinceTick.start();
    ticks.start();
    // What a click on "Test run" calls.
    window.btRunClick(window.FindComponent(QStringLiteral("btTest"))->AsObject());
    untilEnded.exec();
    ticks.stop();
    longestGap = std::max(longestGap, double(sinceTick.nsecsElapsed()) / 1e6);
    return {double(timer.nsecsElapsed()) / 1e9, longestGap};
}

struct LongLog {
    double showMs = 0;     // taking every line in the batches of a fast run, then painted
    double scrollMs = 0;   // the slowest of the frames scrolled from the first line to the last
    double textBytes = 0;  // UTF-8 with line ends
    double heldBytes = 0;
};

// The window's log view taking a log of a million lines as a run hands it over, then scrolled
// from its first line to its last in a thousand steps, each one painted.
LongLog ShowLongLog() {
    constexpr int kLines = 1'000'000;
    constexpr int kBatch = 2000;
    LongLog result;
    TLogView log(nullptr);
    log.SetBounds(0, 0, 712, 221);
    log.SetScrollBars(ssBoth);
    log.setAttribute(Qt::WA_DontShowOnScreen);
    log.show();
    QElapsedTimer timer;
    timer.start();
    for (int first = 0; first < kLines; first += kBatch) {
        QStringList batch;
        for (int i = first; i < first + kBatch; ++i) {
            batch << QStringLiteral("/forms/sub%1/Form%2.dfm  Line %3, Object: Panel1, Class: TPanel")
                         .arg(i % 97)
                         .arg(i)
                         .arg(i % 400);
            result.textBytes += double(batch.back().size() + 1);
        }
        const qint64 before = timer.nsecsElapsed();
        log.AppendLines(batch);
        QCoreApplication::processEvents();
        result.showMs += double(timer.nsecsElapsed() - before) / 1e6;
    }
    const qint64 before = timer.nsecsElapsed();
    log.repaint();
    result.showMs += double(timer.nsecsElapsed() - before) / 1e6;
    result.heldBytes = double(log.BytesHeld());
    for (int step = 0; step <= 1000; ++step) {
        const qint64 start = timer.nsecsElapsed();
        log.SetCaretPos(QPoint(0, int(qint64(kLines - 1) * step / 1000)));
        log.Widget()->repaint();
        QCoreApplication::processEvents();
        result.scrollMs = std::max(result.scrollMs, double(timer.nsecsElapsed() - start) / 1e6);
    }
    return result;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_bench CORPUS_DIR RULES_FILE [ROUNDS]\n");
        return 2;
    }
    const QString corpus = QString::fromLocal8Bit(argv[1]);
    const QString rules = QString::fromLocal8Bit(argv[2]);
    const int rounds = argc > 3 ? std::max(1, atoi(argv[3])) : 5;

    // The window reads its rules from a copy of the rule set, so the set itself stays as it is.
    QTemporaryDir temp;
    const QString settings = temp.filePath(QStringLiteral("settings.ini"));
    QFile::copy(rules, settings);
    auto window = std::make_unique<TMain>(settings);
    window->setAttribute(Qt::WA_DontShowOnScreen);
    window->Show();
    dynamic_cast<TEdit*>(window->FindComponent(QStringLiteral("eDir")))->SetText(corpus);

    std::vector<double> cli, gui, ratios;
    double longestGap = 0;
    for (int round = 1; round <= rounds; ++round) {
        std::fprintf(stderr, "  window against command line: round %d of %d\n", round, rounds);
        const double line = CommandLineRun(corpus, rules);
        const auto [seconds, gap] = WindowRun(*window, corpus);
        cli.push_back(line);
        gui.push_back(seconds);
        ratios.push_back(seconds / line);
        longestGap = std::max(longestGap, gap);
    }
    QDir(corpus + QStringLiteral("/_backup_log")).removeRecursively();
    const QStringList log =
        dynamic_cast<TLogView*>(window->FindComponent(QStringLiteral("m")))->Text().split(u'\n');
    window.reset();

    const double ratio = Median(ratios);
    std::printf("test run over %s, %d log lines (medians of %d rounds)\n", qPrintable(corpus),
                int(log.size()), rounds);
    std::printf("  command line:                     %8.2f s\n", Median(cli));
    std::printf("  window:                           %8.2f s\n", Median(gui));
    std::printf("  window / command line:            %8.2f   (target <= 1.1: %s)\n", ratio,
                Verdict(ratio <= 1.1));
    std::printf("  longest interface-thread gap:     %8.1f ms (target <= 50: %s)\n", longestGap,
                Verdict(longestGap <= 50));
    const LongLog longLog = ShowLongLog();
    const double memory = longLog.heldBytes / longLog.textBytes;
    std::printf("  log of 1,000,000 lines shown in:  %8.0f ms (target < 1000: %s)\n", longLog.showMs,
                Verdict(longLog.showMs < 1000));
    std::printf("  slowest frame scrolling it:       %8.1f ms (target <= 16: %s)\n", longLog.scrollMs,
                Verdict(longLog.scrollMs <= 16));
    std::printf("  its memory / its text:            %8.2f   (target <= 2: %s)\n", memory,
                Verdict(memory <= 2));
    const bool met =
        ratio <= 1.1 && longestGap <= 50 && longLog.showMs < 1000 && longLog.scrollMs <= 16 && memory <= 2;
    return met ? 0 : 1;
}
