/*
 * Sends a diff to the standard output callback or to a file, a choice made once in the
 * constructor. The first write error is kept, later writes are ignored, and Finish throws it;
 * without Finish the file is not committed.
 */
#include "cli/PatchOutput.h"

#include "platform/core/Exception.h"
#include "platform/core/PathBytes.h"
#include "platform/core/ShownName.h"

#include <unistd.h>

PatchOutput::PatchOutput(const QString& target, std::function<void(QByteArrayView)> standardOutput) {
    const QByteArray path = PathBytes(target);
    if (target == u"-" || OutputFile::LeadsTo(path, STDOUT_FILENO)) {
        standardOutput_ = std::move(standardOutput);
        return;
    }
    file_ = std::make_unique<OutputFile>(path, ShownPath(target));
}

void PatchOutput::Write(QByteArrayView bytes) {
    if (!error_.isEmpty())
        return;
    if (!file_) {
        standardOutput_(bytes);
        return;
    }
    try {
        file_->Write(bytes);
    } catch (const Exception& e) {
        error_ = e.Message();
    }
}

void PatchOutput::Finish() {
    if (!error_.isEmpty())
        throw Exception(error_);
    if (file_)
        file_->Commit();
}
