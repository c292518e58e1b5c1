/*
 * Writes a run's log through a buffer, in ANSI until a line comes that the code page cannot hold,
 * and from then on in UTF-8. The first error is kept in error_ and later lines are dropped; it
 * surfaces only in Finish, which therefore has to be called at the end.
 */
#include "core/RunLogFile.h"

#include "platform/core/AnsiCodePage.h"
#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"
#include "platform/core/SystemError.h"
#include "platform/core/TemporaryFile.h"
#include "platform/core/TextEncoding.h"

#include <cerrno>
#include <unistd.h>

namespace {

constexpr qsizetype kChunk = 1 << 16;

}  // namespace

RunLogFile::RunLogFile(const DirectoryHandle& folder, QByteArray name, QString shownPath, QString folderError)
    : folder_(folder),
      name_(std::move(name)),
      shownPath_(std::move(shownPath)),
      error_(std::move(folderError)) {
    if (!error_.isEmpty())
        return;
    if (const int error = file_.Create(folder_, name_, 0666))
        error_ = SystemErrorText(error);
}

void RunLogFile::Add(QStringView line) {
    if (!error_.isEmpty())
        return;
    if (ansi_ && !AnsiCodePage::CanEncode(line)) {
        // The buffered lines are still ANSI and must be in the file before it is converted, or
        // they would land undecoded behind the UTF-8 text.
        Flush();
        RewriteInUtf8();
        ansi_ = false;
    }
    if (ansi_) {
        // Encoded in place: every line of a run comes here.
        const qsizetype at = pending_.size();
        // One byte per UTF-16 unit: this relies on a single-byte code page, as does decoding the
        // file in chunks that may end anywhere.
        pending_.resize(at + line.size());
        AnsiCodePage::EncodeTo(line, pending_.data() + at);
    } else {
        pending_ += line.toUtf8();
    }
    pending_ += "\r\n";
    if (pending_.size() >= kChunk)
        Flush();
}

void RunLogFile::Flush() {
    if (error_.isEmpty() && !pending_.isEmpty()) {
        if (const int error = file_.Append(pending_, false))
            error_ = SystemErrorText(error);
    }
    pending_.clear();
}

// Once per run at most: the ANSI text written so far, decoded and written again in UTF-8 in a
// file that takes the log's place in one step.
void RunLogFile::RewriteInUtf8() {
    if (!error_.isEmpty())
        return;
    int error = 0;
    TemporaryFile utf8(folder_, 0666, error);
    if (error == 0)
        error = utf8.Write(EncodeText(QStringView(), TEncoding::UTF8()));
    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (qint64 offset = 0; error == 0 && offset < file_.Size();) {
        const ssize_t n = RetryOnInterrupt(
            [&] { return ::pread(file_.Fd(), chunk.data(), size_t(chunk.size()), off_t(offset)); });
        if (n <= 0) {
            // Reading nothing before the known size is reached counts as an I/O error; going on
            // would loop for ever.
            error = n < 0 ? errno : EIO;
            break;
        }
        offset += n;
        error = utf8.Write(AnsiCodePage::Decode(QByteArrayView(chunk.constData(), n)).toUtf8());
    }
    if (error == 0)
        error = utf8.Sync();
    if (error == 0)
        error = utf8.ReplaceAs(name_);
    // file_ still refers to the replaced ANSI file, so it is opened anew under the name for later
    // lines to reach the log.
    if (error == 0)
        error = file_.Open(folder_, name_);
    if (error != 0)
        error_ = SystemErrorText(error);
}

void RunLogFile::Finish() {
    Flush();
    if (error_.isEmpty()) {
        if (const int error = file_.Sync())
            error_ = SystemErrorText(error);
    }
    if (!error_.isEmpty())
        throw Exception(FileAccess::CreateErrorText(shownPath_, error_));
}
