/*
 * Compresses settings text into zlib streams and inflates them again, in memory and through files,
 * and checks which inputs are refused. The text passes through the ANSI code page on its way in
 * and out. Both functions take a path that may be empty; bytes are then exchanged through the
 * argument or the result alone.
 */
#include "persistence/core/zlib_interface.h"

#include "platform/core/AnsiCodePage.h"
#include "platform/core/Exception.h"
#include "PropSaveFixture.h"

namespace {

using ZlibInterface = PropSaveFixture;

// A valid zlib stream of n bytes 'a': tiny to build, huge to inflate.
QByteArray DeflatedRun(qsizetype n) {
    z_stream stream{};
    deflateInit(&stream, Z_BEST_COMPRESSION);
    const QByteArray block(1 << 20, 'a');
    QByteArray out;
    char buffer[1 << 16];
    for (qsizetype left = n; left >= 0;) {
        const qsizetype piece = std::min<qsizetype>(left, block.size());
        left -= piece;
        // zlib declares its input pointer without const but only reads through it.
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(block.constData()));
        stream.avail_in = uInt(piece);
        const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
        // A completely filled buffer may mean that deflate has more output waiting, so it is
        // called again until some room is left over.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(buffer);
            stream.avail_out = sizeof buffer;
            deflate(&stream, flush);
            out.append(buffer, qsizetype(sizeof buffer - stream.avail_out));
        } while (stream.avail_out == 0);
        if (flush == Z_FINISH)
            break;
    }
    deflateEnd(&stream);
    return out;
}

TEST_F(ZlibInterface, EmptyTextIsTheEightByteStream) {
    // Empty text still gives a complete stream. Input of no bytes at all is something else and
    // throws, as UnreadableInputThrows checks.
    const QByteArray expected = QByteArray::fromHex("789c030000000001");
    EXPECT_EQ(CompressStringToFile(QString(), QString()), expected);
    CompressStringToFile(QString(), Path("empty.compress"));
    EXPECT_EQ(ReadBytes(Path("empty.compress")), expected);
    EXPECT_EQ(DecompressFileToString(expected, QString()), QString());
}

TEST_F(ZlibInterface, TextIsDeflatedInTheAnsiCodePageWithZlibDefaults) {
    const QString text = QStringLiteral("[Main]\r\nCaption=Caf\u00e9 \u20ac5\r\n\r\n");
    const QByteArray ansi = AnsiCodePage::Encode(text);
    // The accented letter and the euro sign would take more than one byte each in UTF-8, so equal
    // sizes show that a single-byte code page is in use.
    ASSERT_EQ(ansi.size(), text.size()) << "one byte per character";
    const QByteArray compressed = CompressStringToFile(text, Path("a.compress"));
    EXPECT_EQ(compressed, ReferenceCompress(ansi));
    EXPECT_EQ(ReadBytes(Path("a.compress")), compressed);
    // With no bytes given the stream is read from the path; the next check gives the bytes and no
    // path.
    EXPECT_EQ(DecompressFileToString(QByteArray(), Path("a.compress")), text);
    EXPECT_EQ(DecompressFileToString(compressed, QString()), text);
}

TEST_F(ZlibInterface, OutputOfManyChunksSurvives) {
    QString text;
    // The changing values, 7919 for i = 1 and 5831 for i = 2, keep the text from being one
    // repeated line. It is longer than three blocks of 65536 characters, so inflating takes
    // several rounds.
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral("Item%1=value %2\r\n").arg(i).arg(i * 7919 % 10007);
    ASSERT_GT(text.size(), 3 * 65536);
    EXPECT_EQ(DecompressFileToString(CompressStringToFile(text, QString()), QString()), text);
}

TEST_F(ZlibInterface, UnreadableInputThrows) {
    const QByteArray valid = CompressStringToFile(QStringLiteral("[S]\r\nK=V\r\n"), QString());
    QByteArray badChecksum = valid;
    // Exclusive or with a value other than 0 is certain to change the byte. Only the checksum is
    // wrong then; the deflated data before it is intact.
    badChecksum[badChecksum.size() - 1] = char(badChecksum.back() ^ 0x55);
    const struct {
        const char* what;
        QByteArray data;
    } cases[] = {
        {"empty", QByteArray()},        {"plain text", QByteArray("[S]\r\nK=V\r\n")},
        {"header only", valid.left(2)}, {"truncated", valid.left(valid.size() - 3)},
        {"bad checksum", badChecksum},  {"raw deflate without header", valid.mid(2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(DecompressFileToString(c.data, QString()), Exception);
    }
}

TEST_F(ZlibInterface, InflatingBeyondTheLimitIsRefused) {
    // One byte above the limit, the smallest size that must fail. The stream itself stays below 1
    // MiB, so its inflated size is what has to be measured.
    const QByteArray bomb = DeflatedRun(MaxInflatedSize + 1);
    ASSERT_LT(bomb.size(), 1 << 20);
    EXPECT_THROW(DecompressFileToString(bomb, QString()), Exception);
}

TEST_F(ZlibInterface, MissingFileThrows) {
    EXPECT_THROW(DecompressFileToString(QByteArray(), Path("missing.compress")), Exception);
}

}  // namespace
