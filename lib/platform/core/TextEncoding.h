#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <optional>

// A text file's encoding: the ANSI code page or a Unicode form, with or without byte-order mark.
struct TEncoding {
    enum Kind { Ansi, Utf8, Utf16LE, Utf16BE };
    Kind kind = Ansi;
    bool bom = false;

    static TEncoding ANSI() { return {Ansi, false}; }
    static TEncoding UTF8(bool withBom = true) { return {Utf8, withBom}; }
    static TEncoding Unicode() { return {Utf16LE, true}; }
    static TEncoding BigEndianUnicode() { return {Utf16BE, true}; }

    friend bool operator==(const TEncoding&, const TEncoding&) = default;
};

struct DecodedText {
    QString text;
    TEncoding encoding;
};

// The encoding named by a byte-order mark at the start of bytes, if any.
std::optional<TEncoding> EncodingFromBom(QByteArrayView bytes);

// Decodes bytes: in `forced` when given, else by their byte-order mark, else in the ANSI code
// page. A byte-order mark is never part of the text. Nothing is lost: bytes that are not valid
// UTF-8 become the characters U+DC80 to U+DCFF and a lone UTF-16 surrogate stays as it is, so
// encoding the text again gives the same bytes; only an odd last byte of UTF-16 is dropped.
DecodedText DecodeText(QByteArrayView bytes, std::optional<TEncoding> forced = std::nullopt);

// The byte that the character at i of decoded UTF-8 stands for, when decoding kept a byte that
// was not valid UTF-8; else -1.
int EscapedByteAt(QStringView text, qsizetype i);

// Encodes text, with the byte-order mark first when the encoding carries one.
QByteArray EncodeText(QStringView text, TEncoding encoding);

// The ANSI code page when it holds every character of text, else UTF-8 with byte-order mark.
TEncoding LosslessEncodingFor(QStringView text);
