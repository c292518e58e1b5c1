#include "cli/CommandLine.h"
#include "cli/StandardConsole.h"
#include "cli/WindowModuleLoader.h"
#include "core/RunSettings.h"
#include "core/WindowArguments.h"
#include "platform/core/PathBytes.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    // The window and its options; everything else is the command line, which needs no display
    // and never loads the window system's libraries.
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[i]);
    if (IsWindowCommandLine(given)) {
        const int status = RunWindowModule(argc, argv);
        // A bare quorvane fails only for want of a display: show what works without one.
        if (given.isEmpty() && status == 2)
            StandardConsole().err(UsageText());
        return status;
    }

    // Before anything is opened: a closed standard stream's number must not go to a file.
    KeepStandardStreamsOpen();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
    // The bytes given, so that any path can be named, also one that is not valid UTF-8.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << PathText(argv[i]);
    return RunCommandLine(arguments, DefaultSettingsFile(), StandardConsole());
}
