/*
 * Tells a window start by the first argument alone: an option of the window further along does not
 * count.
 */
#include "core/WindowArguments.h"

const QStringList& WindowOptionNames() {
    static const QStringList options = {QStringLiteral("--settings"), QStringLiteral("--screenshot"),
                                        QStringLiteral("--size")};
    return options;
}

bool IsWindowCommandLine(const QStringList& arguments) {
    return arguments.isEmpty() || WindowOptionNames().contains(arguments.first());
}
