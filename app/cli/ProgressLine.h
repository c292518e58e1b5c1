#pragma once

#include <QElapsedTimer>
#include <QString>
#include <functional>

// A one-line progress display on a terminal ("files done of found, current file"), redrawn in
// place at most a few times a second; silent when the stream is not a terminal.
class ProgressLine {
public:
    ProgressLine(std::function<void(const QString&)> write, bool enabled);

    void Show(int done, int total, const QString& file);
    // Removes the line, so that other output starts on a clean line.
    void Clear();

private:
    std::function<void(const QString&)> write_;
    bool enabled_;
    bool visible_ = false;
    QElapsedTimer sinceLastDraw_;
};
