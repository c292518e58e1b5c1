/*
 * Draws progress over the previous line and counts the characters shown, so that Clear knows
 * whether there is something to remove and Erase how many blanks it takes.
 */
#include "cli/ProgressLine.h"

namespace {

constexpr int kRedrawMs = 100;
constexpr int kMaxFileChars = 60;

}  // namespace

ProgressLine::ProgressLine(std::function<void(const QString&)> write, bool enabled, bool escapes)
    : write_(std::move(write)), enabled_(enabled), escapes_(escapes) {}

QString ProgressLine::Erase() const {
    if (escapes_)
        return QStringLiteral("\r\x1b[K");
    return shownChars_ == 0 ? QStringLiteral("\r") : u'\r' + QString(shownChars_, u' ') + u'\r';
}

void ProgressLine::Show(int done, int total, const QString& file) {
    if (!enabled_ || file.isEmpty())
        return;
    if (sinceLastDraw_.isValid() && sinceLastDraw_.elapsed() < kRedrawMs)
        return;
    sinceLastDraw_.start();
    // Keeps the end of a long name, which tells files apart best: 70 characters become "..." and
    // the last 57, 60 in all.
    const QString shown =
        file.size() > kMaxFileChars ? QStringLiteral("...") + file.right(kMaxFileChars - 3) : file;
    const QString line = QStringLiteral("%1 of %2 files  %3").arg(done).arg(total).arg(shown);
    write_(Erase() + line);
    shownChars_ = line.size();
}

void ProgressLine::Clear() {
    if (shownChars_ == 0)
        return;
    write_(Erase());
    shownChars_ = 0;
}
