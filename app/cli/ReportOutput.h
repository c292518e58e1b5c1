#pragma once

#include "platform/core/OutputFile.h"

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>

// Where "--diff" sends the diff of a run, and "--json" its JSON lines: standard output ("-", or
// a path that leads to it), or a file, written as OutputFile writes: a plain file whole or not
// at all, a pipe or device as a stream as the run goes.
class ReportOutput {
public:
    // Throws Exception "Cannot create file ..." when the file cannot be made.
    ReportOutput(const QString& target, std::function<void(QByteArrayView)> standardOutput);

    // Whether the output goes to standard output, which the log must then leave to it.
    bool ToStandardOutput() const { return !file_; }
    // A failure is kept for Finish: the run goes on, since its forms matter more than a report.
    // A file gets small pieces a few at a time, as a stream would.
    void Write(QByteArrayView bytes);
    // Puts the file in place; throws Exception when that or any Write failed.
    void Finish();

private:
    void WriteToFile(QByteArrayView bytes);

    std::function<void(QByteArrayView)> standardOutput_;
    std::unique_ptr<OutputFile> file_;
    QByteArray pending_;  // small pieces not yet written to the file
    QString error_;
};
