#include "core/RunLogFile.h"

#include "platform/core/AnsiCodePage.h"
#include "platform/core/AtomicFileWriter.h"
#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"
#include "platform/core/SystemError.h"
#include "platform/core/TextEncoding.h"

#include <QStringDecoder>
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
    int error = 0;
    lines_ = folder_.CreateScratchFile(error);
    if (error != 0)
        error_ = SystemErrorText(error);
}

void RunLogFile::Add(QStringView line) {
    if (!error_.isEmpty())
        return;
    ansi_ = ansi_ && AnsiCodePage::CanEncode(line);
    pending_ += line.toUtf8();
    pending_ += "\r\n";
    if (pending_.size() >= kChunk)
        Flush();
}

void RunLogFile::Flush() {
    if (const int error = WriteAll(lines_.Get(), pending_))
        error_ = SystemErrorText(error);
    pending_.clear();
}

void RunLogFile::Commit() {
    if (error_.isEmpty())
        Flush();
    if (error_.isEmpty() && ::lseek(lines_.Get(), 0, SEEK_SET) != 0)
        error_ = SystemErrorText(errno);
    if (!error_.isEmpty())
        throw Exception(FileAccess::CreateErrorText(shownPath_, error_));
    AtomicFileWriter log(folder_, name_, shownPath_);
    if (!ansi_)
        log.Write(EncodeText(QStringView(), TEncoding::UTF8()));
    // The collected lines are UTF-8; a chunk may end inside a character, which the decoder
    // carries over to the next one.
    QStringDecoder utf8(QStringDecoder::Utf8);
    QByteArray chunk(kChunk, Qt::Uninitialized);
    for (;;) {
        const ssize_t n = ::read(lines_.Get(), chunk.data(), size_t(chunk.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw Exception(FileAccess::CreateErrorText(shownPath_, SystemErrorText(errno)));
        if (n == 0)
            break;
        const QByteArrayView read(chunk.constData(), n);
        if (ansi_)
            log.Write(AnsiCodePage::Encode(QString(utf8(read))));
        else
            log.Write(read);
    }
    log.Commit();
}
