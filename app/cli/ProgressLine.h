#pragma once

#include <QElapsedTimer>
#include <QString>
#include <functional>

// A one-line progress display on a terminal ("files done of found, current file"), redrawn in
// place at most a few times a second; silent when the stream is not a terminal. A terminal
// that takes no escape sequences (TERM=dumb) gets its line overwritten with blanks instead.
class ProgressLine {
public:
    ProgressLine(std::function<void(const QString&)> write, bool enabled, bool escapes = true);

    // file: as the log shows it, escaped.
    void Show(int done, int total, const QString& file);
    // Removes the line, so that other output starts on a clean line.
    void Clear();

private:
    // The sequence that takes the cursor back to the line's start with the line blank.
    QString Erase() const;

    std::function<void(const QString&)> write_;
    bool enabled_;
    bool escapes_;
    qsizetype shownChars_ = 0;  // on the line now; 0 when it is blank
    QElapsedTimer sinceLastDraw_;
};
