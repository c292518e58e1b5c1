#pragma once

#include <QString>
#include <QStringView>
#include <memory>

class QTemporaryFile;

// The log file of a run, written line by line while the run goes, so a long log never weighs
// on memory. Lines collect in a temporary file beside the log; Commit then writes the log
// itself, in the ANSI code page when every character fits and in UTF-8 with a byte-order mark
// otherwise, with CR LF line ends. Without Commit (a run that stopped on an error) no log is
// left behind.
class RunLogFile {
public:
    explicit RunLogFile(QString path);
    ~RunLogFile();

    void Add(QStringView line);
    // Throws Exception "Cannot create file "<path>". <reason>".
    void Commit();

private:
    QString path_;
    std::unique_ptr<QTemporaryFile> lines_;
    QString error_;
    bool ansi_ = true;
};
