#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <functional>

// The real executable, run as a script would run it.
namespace QuorvaneProcess {

struct Result {
    int status;
    QString out;
    QString err;
};

// Runs program with the arguments; setup may redirect its streams, change its environment or
// drop rights.
inline Result Run(const QStringList& arguments, const std::function<void(QProcess&)>& setup = {},
                  const QString& program = QStringLiteral(QUORVANE_CLI_PATH)) {
    QProcess process;
    if (setup)
        setup(process);
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

}  // namespace QuorvaneProcess
