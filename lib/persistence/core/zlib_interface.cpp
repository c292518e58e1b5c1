#include "persistence/core/zlib_interface.h"

#include "platform/core/AnsiCodePage.h"
#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace {

constexpr int ChunkSize = 65536;
// A positive value selects the zlib header and checksum. Inflate must not use a smaller window
// than the stream was written with, so both directions share this constant.
constexpr int WindowBits = 15;
constexpr int MemoryLevel = 8;

Exception DecompressionError() {
    return Exception(QStringLiteral("Error while decompressing data"));
}

// Hands zlib the next piece of input; zlib counts in unsigned int.
void FeedInput(z_stream& stream, const QByteArray& input, qsizetype& consumed) {
    // consumed counts the bytes handed over, not those zlib has used; a new piece before avail_in
    // reaches 0 would drop the rest of the old one. zlib reads straight from input, which must
    // stay unchanged meanwhile.
    if (stream.avail_in != 0 || consumed >= input.size())
        return;
    const qsizetype piece = std::min<qsizetype>(input.size() - consumed, UINT_MAX);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData() + consumed));
    stream.avail_in = uInt(piece);
    consumed += piece;
}

QByteArray Deflate(const QByteArray& input) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits, MemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        throw Exception(QStringLiteral("Error while compressing data"));
    QByteArray output;
    qsizetype consumed = 0;
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        FeedInput(stream, input, consumed);
        const qsizetype before = output.size();
        output.resize(before + ChunkSize);
        // Set anew in each round, since the resize may have moved the buffer.
        stream.next_out = reinterpret_cast<Bytef*>(output.data() + before);
        stream.avail_out = ChunkSize;
        // consumed never shrinks, so once Z_FINISH is passed it is passed until the stream ends,
        // as zlib demands. Empty input finishes at once and gives a valid stream of an empty text.
        const bool lastInput = consumed >= input.size();
        result = deflate(&stream, lastInput ? Z_FINISH : Z_NO_FLUSH);
        output.resize(before + ChunkSize - qsizetype(stream.avail_out));
        if (result == Z_STREAM_ERROR)
            break;
    }
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw Exception(QStringLiteral("Error while compressing data"));
    return output;
}

QByteArray Inflate(const QByteArray& input) {
    z_stream stream{};
    if (inflateInit2(&stream, WindowBits) != Z_OK)
        throw DecompressionError();
    QByteArray output;
    qsizetype consumed = 0;
    int result = Z_OK;
    // Damaged data and a request for a dictionary leave the loop just as the stream's end does;
    // the test below tells them apart.
    while (result == Z_OK) {
        FeedInput(stream, input, consumed);
        const qsizetype before = output.size();
        output.resize(before + ChunkSize);
        stream.next_out = reinterpret_cast<Bytef*>(output.data() + before);
        stream.avail_out = ChunkSize;
        result = inflate(&stream, Z_NO_FLUSH);
        const qsizetype produced = ChunkSize - qsizetype(stream.avail_out);
        output.resize(before + produced);
        // Checked per chunk, so the output exceeds the limit by at most 65536 bytes before the
        // loop stops; exactly 64 MiB still passes.
        if (output.size() > MaxInflatedSize)
            break;
        // With room for output, no progress means the input ended before the stream did.
        if (result == Z_BUF_ERROR)
            break;
    }
    inflateEnd(&stream);
    // The size is tested again because the chunk that crosses the limit may also be the one that
    // ends the stream.
    if (result != Z_STREAM_END || output.size() > MaxInflatedSize)
        throw DecompressionError();
    return output;
}

}  // namespace

QByteArray CompressStringToFile(const QString& Text, const QString& FileName) {
    // Compression is complete before the file is touched, so a failure in it leaves the old file
    // alone.
    const QByteArray compressed = Deflate(AnsiCodePage::Encode(Text));
    if (!FileName.isEmpty())
        FileAccess::WriteAtomically(FileName, compressed);
    return compressed;
}

QString DecompressFileToString(const QByteArray& Data, const QString& FileName) {
    // Data is ignored when a name is given. An empty file is no zlib stream and throws; it does
    // not read as an empty text.
    const QByteArray input = FileName.isEmpty() ? Data : FileAccess::ReadAll(FileName);
    return AnsiCodePage::Decode(Inflate(input));
}
