// A test run started from the main window against the same run of the command line, over one
// corpus and one rule set, rounds alternating between the two; and the longest time the
// window's interface thread went without processing events during the window's runs, measured
// with a 5 ms timer. Then the memo showing a log of 100,000 lines as a run hands it over.
//
// Usage: window_bench CORPUS_DIR RULES_FILE [ROUNDS]

#include "gui/Main.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/StdMemo.h"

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

// The memo taking a log of 100,000 lines in the batches a fast run hands over, then painted.
double ShowLongLog() {
    constexpr int kLines = 100'000;
    constexpr int kBatch = 500;
    TMemo memo(nullptr);
    memo.SetBounds(0, 0, 712, 221);
    memo.SetWordWrap(false);
    memo.setAttribute(Qt::WA_DontShowOnScreen);
    memo.show();
    QElapsedTimer timer;
    timer.start();
    for (int first = 0; first < kLines; first += kBatch) {
        QStringList batch;
        for (int i = first; i < first + kBatch; ++i)
            batch << QStringLiteral("/forms/sub%1/Form%2.dfm  Line %3, Object: Panel1, Class: TPanel")
                         .arg(i % 97)
                         .arg(i)
                         .arg(i % 400);
        memo.AppendLines(batch);
        QCoreApplication::processEvents();
    }
    memo.grab();
    return double(timer.nsecsElapsed()) / 1e6;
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
        dynamic_cast<TMemo*>(window->FindComponent(QStringLiteral("m")))->Text().split(u'\n');
    window.reset();

    const double ratio = Median(ratios);
    std::printf("test run over %s, %d log lines (medians of %d rounds)\n", qPrintable(corpus),
                int(log.size()), rounds);
    std::printf("  command line:                     %8.2f s\n", Median(cli));
    std::printf("  window:                           %8.2f s\n", Median(gui));
    std::printf("  window / command line:            %8.2f   (target <= 1.3: %s)\n", ratio,
                Verdict(ratio <= 1.3));
    std::printf("  longest interface-thread gap:     %8.1f ms (target <= 100: %s)\n", longestGap,
                Verdict(longestGap <= 100));
    const double show = ShowLongLog();
    std::printf("  memo shows a log of 100,000 lines: %7.0f ms\n", show);
    return ratio <= 1.3 && longestGap <= 100 ? 0 : 1;
}
