#pragma once

#include "platform/core/BinaryFormReader.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <functional>

// Writes the text form of a form description as a binary form file, as the IDE converts it:
// integers in the fewest bytes, floats as extended (single with "s", currency with "c", dates
// with "d"), strings of ASCII as byte strings and others as wide strings. The file is framed as
// layout says: with a resource header named after the root class (the header's own name while
// the root class is the one read) or as a bare stream.
//
// With original and lineUnchanged, the text is one read from original's bytes by
// ReadBinaryForm (its lines kept in place, changed lines replaced, deleted ones emptied): every
// header and property whose lines are all unchanged keeps the bytes it was read from, so a
// rewrite changes only what was changed in the text.
//
// Throws Exception "<formName>(<line>): <what>" for text that is not a form description.
QByteArray WriteBinaryForm(QStringView text, const QString& formName, const BinaryFormLayout& layout = {},
                           QByteArrayView original = {},
                           const std::function<bool(int line)>& lineUnchanged = {});
