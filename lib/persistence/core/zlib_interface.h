#pragma once

#include <QByteArray>
#include <QString>

// The compressed settings form: one zlib stream of the text in the ANSI code page.

// Deflates Text (default level, window bits 15, memory level 8, default strategy), writes the
// result to FileName safely when it is not empty, and returns it.
// Throws Exception when the file cannot be written.
QByteArray CompressStringToFile(const QString& Text, const QString& FileName);

// Inflates the content of FileName, or Data when FileName is empty, and decodes it from the ANSI
// code page. Throws Exception for input that is not a whole zlib stream, for output beyond
// MaxInflatedSize, and when the file cannot be read.
QString DecompressFileToString(const QByteArray& Data, const QString& FileName);

// A settings text never comes near this; anything larger is taken for hostile input.
constexpr qsizetype MaxInflatedSize = qsizetype(64) * 1024 * 1024;
