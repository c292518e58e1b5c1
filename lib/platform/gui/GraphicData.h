#pragma once

#include <QByteArray>

// Graphic data in form descriptions may carry its length as 4 little-endian bytes in front.
QByteArray WithSizePrefix(const QByteArray& bytes);
// The bytes after such a length, or data itself when it has none.
QByteArray WithoutSizePrefix(const QByteArray& data);
