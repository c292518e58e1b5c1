// The markup label painting 100 KB of markup, in the two shapes that used to cost the square of
// the text: short bold runs on one long row, and words that wrap into many rows. Each paint must
// stay well under 100 ms; painting a tenth of the text must take about a tenth of the time.
// Rounds alternate between the shapes and sizes; medians are reported.

#include "display/vHTMLLabel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 7;

QString BoldRuns(int size) {
    QString text;
    while (text.size() < size)
        text += QStringLiteral("<B>ab</B> cd ");
    return text;
}

QString WrappedWords(int size) {
    QString text;
    while (text.size() < size)
        text += QStringLiteral("word another longer-word ");
    return text;
}

double Paint(const QString& text, bool wrap) {
    TvHTMLLabel label(nullptr);
    label.SetAutoSize(false);
    label.SetWordWrap(wrap);
    label.SetFontColor(clBlack);
    label.SetBounds(0, 0, 400, 300);
    label.SetCaption(text);
    QImage image(label.size(), QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer timer;
    timer.start();
    label.render(&image);
    return double(timer.nsecsElapsed()) / 1e6;
}

double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bool ok = true;
    const struct {
        const char* name;
        QString (*make)(int);
        bool wrap;
    } shapes[] = {{"short bold runs", BoldRuns, false}, {"wrapped words", WrappedWords, true}};
    std::vector<double> times[2][2];
    for (int round = 0; round < kRounds; ++round)
        for (int s = 0; s < 2; ++s)
            for (int size = 0; size < 2; ++size)
                times[s][size].push_back(Paint(shapes[s].make(size ? 100'000 : 10'000), shapes[s].wrap));
    for (int s = 0; s < 2; ++s) {
        const double small = Median(times[s][0]);
        const double big = Median(times[s][1]);
        const double growth = big / small / 10;
        std::printf(
            "  %-16s 10 KB %7.1f ms, 100 KB %7.1f ms (target < 100 ms: %s), growth per KB %.2f "
            "(target <= 2: %s)\n",
            shapes[s].name, small, big, big < 100 ? "met" : "MISSED", growth, growth <= 2 ? "met" : "MISSED");
        ok = ok && big < 100 && growth <= 2;
    }
    return ok ? 0 : 1;
}
