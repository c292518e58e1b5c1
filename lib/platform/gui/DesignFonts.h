#pragma once

#include <QString>
#include <QStringList>

// The faces the forms are laid out for: Tahoma and MS Sans Serif, whose metrics the designed
// sizes assume. Where the system lacks them, Wine's copies fit (Debian's fonts-wine puts them
// in a folder that fontconfig does not index); without them, the system's fallback stays.
namespace DesignFonts {

// Adds the faces found in folders to the program's font database once; the families added.
QStringList Load(const QStringList& folders = {QStringLiteral("/usr/share/wine/fonts")});

// A fixed-pitch family for text laid out in columns, such as a diff.
QString FixedPitchFamily();

}  // namespace DesignFonts
