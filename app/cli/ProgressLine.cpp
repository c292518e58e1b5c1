#include "cli/ProgressLine.h"

namespace {

constexpr int kRedrawMs = 100;
constexpr int kMaxFileChars = 60;

}  // namespace

ProgressLine::ProgressLine(std::function<void(const QString&)> write, bool enabled)
    : write_(std::move(write)), enabled_(enabled) {}

void ProgressLine::Show(int done, int total, const QString& file) {
    if (!enabled_ || file.isEmpty())
        return;
    if (sinceLastDraw_.isValid() && sinceLastDraw_.elapsed() < kRedrawMs)
        return;
    sinceLastDraw_.start();
    const QString shown =
        file.size() > kMaxFileChars ? QStringLiteral("...") + file.right(kMaxFileChars - 3) : file;
    write_(QStringLiteral("\r\x1b[K%1 of %2 files  %3").arg(done).arg(total).arg(shown));
    visible_ = true;
}

void ProgressLine::Clear() {
    if (!visible_)
        return;
    write_(QStringLiteral("\r\x1b[K"));
    visible_ = false;
}
