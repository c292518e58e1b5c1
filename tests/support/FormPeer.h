#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// Free Pascal's conversion between the text and the binary form of form descriptions, built
// by the tests' build when its compiler is installed (scripts/bootstrap installs it). Only run,
// as a peer that nobody here wrote: its text is that of its own run-time library, which differs
// from the IDE's in details (LF line ends, its own float notation and line breaks).
namespace FormPeer {

inline QString Path() {
#ifdef QUORVANE_FORM_PEER
    return QStringLiteral(QUORVANE_FORM_PEER);
#else
    return QString();
#endif
}

// The peer's output for input, or an empty array with the reason in error.
inline QByteArray Convert(const char* direction, const QByteArray& input, QString& error) {
    QTemporaryDir dir;
    const QString in = dir.filePath(QStringLiteral("in"));
    const QString out = dir.filePath(QStringLiteral("out"));
    QFile file(in);
    if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size()) {
        error = QStringLiteral("cannot write ") + in;
        return {};
    }
    file.close();
    // A plain fork rather than QProcess, whose child shares the test's memory until it runs
    // the peer: ThreadSanitizer cannot follow that and then reports races on the test's own
    // threads that are none.
    const QByteArray program = QFile::encodeName(Path());
    const QByteArray inName = QFile::encodeName(in);
    const QByteArray outName = QFile::encodeName(out);
    const QString log = dir.filePath(QStringLiteral("log"));
    const QByteArray logName = QFile::encodeName(log);
    const pid_t child = fork();
    if (child == 0) {
        const int output = ::open(logName.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(output, STDOUT_FILENO);
        dup2(output, STDERR_FILENO);
        execl(program.constData(), program.constData(), direction, inName.constData(), outName.constData(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        QFile message(log);
        error = message.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(message.readAll())
                                                  : QStringLiteral("the peer did not run");
        return {};
    }
    QFile result(out);
    return result.open(QIODevice::ReadOnly) ? result.readAll() : QByteArray();
}

inline QByteArray ToBinary(const QByteArray& text, QString& error) {
    return Convert("tobinary", text, error);
}

inline QByteArray ToText(const QByteArray& binary, QString& error) {
    return Convert("totext", binary, error);
}

// The stream framed as the IDE writes a binary form file: with a resource header named after
// the form's class in upper case.
inline QByteArray WithResourceHeader(const QByteArray& stream, const QByteArray& className) {
    QByteArray file("\xFF\x0A\x00", 3);
    file += className.toUpper() + '\0' + QByteArray("\x30\x10", 2);
    for (int i = 0; i < 4; ++i)
        file += char(quint32(stream.size()) >> (8 * i));
    return file + stream;
}

// A text form of the examples or the test data, with its path below the folder of forms it
// stands in ("forms/MainForm.dfm", "forms/binary/OrderForm.dfm"), and whether the IDE's
// conversion writes it as it stands (the reader's test data breaks lines where the IDE does not).
struct TextForm {
    QString path;
    QString relativePath;
    QByteArray bytes;
    bool asTheIdeWritesIt;
};

inline std::vector<TextForm> TextForms() {
    std::vector<TextForm> forms;
    for (const QString& root :
         {QStringLiteral(QUORVANE_EXAMPLES "/forms"), QStringLiteral(QUORVANE_TEST_DATA "/forms")}) {
        QDirIterator it(root, {"*.dfm", "*.fmx", "*.lfm"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
            if (bytes.startsWith("object") || bytes.startsWith("inherited") || bytes.startsWith("inline"))
                forms.push_back({path, QDir(root).dirName() + u'/' + QDir(root).relativeFilePath(path), bytes,
                                 !path.endsWith(u"settings_form.dfm")});
        }
    }
    return forms;
}

}  // namespace FormPeer

#define SKIP_WITHOUT_FORM_PEER()                                                                      \
    if (FormPeer::Path().isEmpty())                                                                   \
    GTEST_SKIP() << "Free Pascal's compiler (fpc) is not installed, so the binary form peer was not " \
                    "built: scripts/bootstrap installs it"
