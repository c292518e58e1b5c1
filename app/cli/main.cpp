#include "CommandLine.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <unistd.h>

namespace {

void Write(FILE* stream, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// The settings file the main window uses: the executable's path with the extension ".ini".
QString DefaultSettingsFile() {
    const QFileInfo exe(QCoreApplication::applicationFilePath());
    return exe.path() + u'/' + exe.completeBaseName() + QStringLiteral(".ini");
}

}  // namespace

int main(int argc, char* argv[]) {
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
