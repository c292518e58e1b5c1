/*
 * Keeps one hint text and one handler for the whole program; a changed text is stored before the
 * handler runs, so the handler can read it through Hint.
 */
#include "platform/gui/ApplicationHint.h"

namespace Application {

namespace {
QString& HintText() {
    static QString text;
    return text;
}
std::function<void()>& HintHandler() {
    static std::function<void()> handler;
    return handler;
}
}  // namespace

const QString& Hint() {
    return HintText();
}

void SetHint(const QString& hint) {
    if (HintText() == hint)
        return;
    HintText() = hint;
    if (HintHandler())
        HintHandler()();
}

void SetOnHint(std::function<void()> handler) {
    HintHandler() = std::move(handler);
}

}  // namespace Application
