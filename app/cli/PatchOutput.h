#pragma once

#include "platform/core/AtomicFileWriter.h"
#include "platform/core/DirectoryHandle.h"

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <memory>

// Where "--diff" sends the diff of a run: standard output ("-"), or a file that is written
// whole or not at all.
class PatchOutput {
public:
    // Throws Exception "Cannot create file ..." when the file cannot be made.
    PatchOutput(const QString& target, std::function<void(QByteArrayView)> standardOutput);

    void Write(QByteArrayView bytes);
    // Puts the file in place; throws Exception when that fails.
    void Finish();

private:
    std::function<void(QByteArrayView)> standardOutput_;
    DirectoryHandle folder_;
    std::unique_ptr<AtomicFileWriter> file_;
};
