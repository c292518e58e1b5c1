/*
 * Passes report bytes to the standard output callback at once, or collects them in pending_ for a
 * file. A write error is kept until Finish, which writes the remainder and commits the file, or
 * throws.
 */
#include "cli/ReportOutput.h"

#include "platform/core/Exception.h"
#include "platform/core/PathBytes.h"
#include "platform/core/ShownName.h"

#include <unistd.h>

ReportOutput::ReportOutput(const QString& target, std::function<void(QByteArrayView)> standardOutput) {
    const QByteArray path = PathBytes(target);
    if (target == u"-" || OutputFile::LeadsTo(path, STDOUT_FILENO)) {
        standardOutput_ = std::move(standardOutput);
        return;
    }
    file_ = std::make_unique<OutputFile>(path, ShownPath(target));
}

namespace {

// What a file is written in at least, as a stream's buffer would.
constexpr qsizetype kPieceBytes = 64 << 10;

}  // namespace

void ReportOutput::Write(QByteArrayView bytes) {
    if (!error_.isEmpty())
        return;
    if (!file_) {
        standardOutput_(bytes);
        return;
    }
    // With 65000 bytes pending, 600 more would reach the limit of 65536: the 65000 are written and
    // the 600 wait. A piece of the limit's size or more is written directly, after the pending
    // bytes so that the order holds.
    if (pending_.size() + bytes.size() < kPieceBytes) {
        pending_ += bytes;
        return;
    }
    WriteToFile(pending_);
    pending_.resize(0);
    if (bytes.size() < kPieceBytes)
        pending_ += bytes;
    else
        WriteToFile(bytes);
}

void ReportOutput::WriteToFile(QByteArrayView bytes) {
    try {
        if (!bytes.isEmpty())
            file_->Write(bytes);
    } catch (const Exception& e) {
        error_ = e.Message();
    }
}

void ReportOutput::Finish() {
    if (file_ && error_.isEmpty())
        WriteToFile(pending_);
    if (!error_.isEmpty())
        throw Exception(error_);
    if (file_)
        file_->Commit();
}
