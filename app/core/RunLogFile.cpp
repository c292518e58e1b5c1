#include "RunLogFile.h"

#include "AnsiCodePage.h"
#include "Exception.h"
#include "FileAccess.h"
#include "TextEncoding.h"

#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTemporaryFile>

namespace {

constexpr qint64 kChunk = 1 << 16;

}  // namespace

RunLogFile::RunLogFile(QString path)
    : path_(std::move(path)), lines_(std::make_unique<QTemporaryFile>(path_ + QStringLiteral(".XXXXXX"))) {
    if (!lines_->open())
        error_ = lines_->errorString();
}

RunLogFile::~RunLogFile() = default;

void RunLogFile::Add(QStringView line) {
    if (!error_.isEmpty())
        return;
    ansi_ = ansi_ && AnsiCodePage::CanEncode(line);
    QByteArray bytes = line.toUtf8();
    bytes += "\r\n";
    if (lines_->write(bytes) != bytes.size())
        error_ = lines_->errorString();
}

void RunLogFile::Commit() {
    if (error_.isEmpty() && (!lines_->flush() || !lines_->seek(0)))
        error_ = lines_->errorString();
    if (!error_.isEmpty())
        throw Exception(FileAccess::CreateErrorText(path_, error_));
    QSaveFile log(path_);
    log.setDirectWriteFallback(false);
    if (!log.open(QIODevice::WriteOnly))
        throw Exception(FileAccess::CreateErrorText(path_, log.errorString()));
    if (!ansi_)
        log.write(EncodeText(QStringView(), TEncoding::UTF8()));
    // The collected lines are UTF-8; a chunk may end inside a character, which the decoder
    // carries over to the next one.
    QStringDecoder utf8(QStringDecoder::Utf8);
    while (!lines_->atEnd()) {
        const QByteArray chunk = lines_->read(kChunk);
        log.write(ansi_ ? AnsiCodePage::Encode(QString(utf8(chunk))) : chunk);
    }
    if (!log.commit())
        throw Exception(FileAccess::CreateErrorText(path_, log.errorString()));
}
