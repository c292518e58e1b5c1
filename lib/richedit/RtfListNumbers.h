#pragma once

#include <QString>
#include <QTextListFormat>

namespace Rtf {

// A number as a list of the style writes it, without prefix or suffix: 3, c, C, iii, III.
QString ListNumberText(int number, QTextListFormat::Style style);

}  // namespace Rtf
