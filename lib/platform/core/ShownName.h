#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// How a name from outside (a file name, a path) is shown wherever it could otherwise act on a
// terminal or forge a line of a log or a list: as UTF-8 text in which a backslash, tab, CR and
// LF are written "\\", "\t", "\r" and "\n", and every other control character (C0, DEL, C1,
// the line and paragraph separators) and every byte that is not valid UTF-8 as "\xHH", a byte
// at a time, so the bytes can be told back exactly.
QString EscapeName(QByteArrayView name);
// The bytes of an escaped name; false when text holds an escape that EscapeName never writes.
bool UnescapeName(QStringView text, QByteArray& name);
// A path given as text (PathBytes), escaped.
QString ShownPath(QStringView path);
// A text shown whole (a line of a log, a message), whose names are escaped already: only its
// control characters but tab and LF are written "\xHH", so that none of them acts on a
// terminal; a text without any comes back as it is.
QString EscapeControls(const QString& text);
