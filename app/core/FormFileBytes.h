#pragma once

#include "core/FormLines.h"
#include "platform/core/TextEncoding.h"

#include <QByteArray>

// What a run writes for a changed form: its lines in the encoding it was read in, with the
// byte-order mark it had, every line ending in CR LF and empty lines left out. In the ANSI code
// page, characters it lacks are written as character codes: such lines are rewritten in lines
// first, so that what is shown of the change is what is written.
QByteArray FormFileBytes(FormLines& lines, TEncoding encoding);
// Only the rewriting in character codes, for a run that shows the changes but writes nothing.
void WriteCharacterCodes(FormLines& lines, TEncoding encoding);
