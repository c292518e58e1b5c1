#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and safe whole-file writes, with the system's error texts.
namespace FileAccess {

// Paths are text as PathBytes takes them, so any existing path can be named; messages show them
// escaped (ShownPath).

// Whether something is at path (a link followed), and whether that is a regular file.
bool Exists(const QString& path);
bool IsFile(const QString& path);

// Throws Exception "Cannot open file "<path>". <reason>".
QByteArray ReadAll(const QString& path);

// Writes a temporary file beside the target and renames it over the target, so the target is
// either the old file or the new one, never a half-written one. An existing target keeps its
// permissions; a symbolic link keeps pointing at the file it names. A target that is no plain
// file (a device, a pipe, a file with other hard links) is written through instead (OutputFile).
// Throws Exception "Cannot create file "<path>". <reason>".
void WriteAtomically(const QString& path, const QByteArray& bytes);

// Creates a new file that must not exist yet; false when it exists or cannot be written.
bool CreateExclusive(const QString& path, const QByteArray& bytes, QString* error = nullptr);

QString OpenErrorText(const QString& path, const QString& reason);
QString CreateErrorText(const QString& path, const QString& reason);

}  // namespace FileAccess
