#include "CommandLine.h"
#include "RunSettings.h"
#include "StartUp.h"

#include <QCoreApplication>
#include <cstdio>
#include <unistd.h>

namespace {

void Write(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

}  // namespace

int main(int argc, char* argv[]) {
    // The window and its options; everything else is the command line, which needs no display
    // and never loads the window system.
    QStringList given;
    for (int i = 1; i < argc; ++i)
        given << QString::fromLocal8Bit(argv[i]);
    if (IsWindowCommandLine(given))
        return RunWindow(argc, argv);

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorvane"));
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    ConsoleOutput console;
    console.out = [](const QString& text) { Write(stdout, text); };
    console.err = [](const QString& text) {
        Write(stderr, text);
        fflush(stderr);
    };
    console.errIsTerminal = isatty(fileno(stderr)) != 0;
    console.outIsTerminal = isatty(fileno(stdout)) != 0;
    const int status = RunCommandLine(arguments, DefaultSettingsFile(), console);
    fflush(stdout);
    return status;
}
