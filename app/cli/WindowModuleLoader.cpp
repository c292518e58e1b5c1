/*
 * Finds the window's shared library, loads it and hands the program's arguments to its entry
 * function. The candidates are tried in order, and the first that exists decides the outcome. When
 * none can be used, the reason goes to standard error and the status is 2.
 */
#include "cli/WindowModuleLoader.h"

#include "cli/StandardConsole.h"
#include "platform/core/SharedLibrary.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr char kModuleName[] = "quorvane_window.so";
constexpr char kEntryName[] = "QuorvaneRunWindow";

using WindowEntry = int (*)(int* argc, char** argv);

// Beside the program in the build tree, where the install puts it from an installed one.
QStringList ModuleCandidates() {
    // The link is resolved to the program's real path, so the search does not depend on the
    // working directory or on a symbolic link used to start it.
    const QDir programDir = QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).dir();
    const QDir installedDir(programDir.filePath(QStringLiteral(QUORVANE_WINDOW_MODULE_FROM_PROGRAM)));
    return {programDir.filePath(QLatin1StringView(kModuleName)),
            QDir::cleanPath(installedDir.filePath(QLatin1StringView(kModuleName)))};
}

}  // namespace

int RunWindowModule(int& argc, char** argv) {
    QString problem;
    for (const QString& candidate : ModuleCandidates()) {
        if (!QFileInfo::exists(candidate))
            continue;
        SharedLibrary module(candidate);
        const auto entry = module.Find<WindowEntry>(kEntryName);
        // A module that exists but has no usable entry ends the search, so its own problem is
        // reported and not "not found".
        if (!entry) {
            problem = QStringLiteral("%1: %2").arg(candidate, module.Problem());
            break;
        }
        // The window's code runs until the program ends.
        module.KeepLoaded();
        return entry(&argc, argv);
    }
    if (problem.isEmpty())
        problem =
            QStringLiteral("not found (looked for %1)").arg(ModuleCandidates().join(QStringLiteral(" and ")));
    StandardConsole().err(QStringLiteral("quorvane: cannot load the window: %1\n").arg(problem));
    return 2;
}
