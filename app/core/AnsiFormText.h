#pragma once

#include <QString>
#include <QStringView>

// Text for form files in the ANSI code page. Such a file holds characters outside its code page
// only inside string values, as character codes ("#1055") joined to the quoted parts, as every
// reader of form files understands them.
namespace AnsiFormText {

// The line with every character of its quoted strings that the code page lacks written as its
// code; the rest of the line stays as it is.
QString WithCharacterCodes(QStringView line);

}  // namespace AnsiFormText
