#pragma once

#include "core/UpdateRule.h"

#include <QString>

// A rule on one line, in the words of the run's log: what it matches, then what it does, as
// «Class *, Property Font.Name, Value 'MS Sans Serif'  >> SET NEW VALUE: 'Tahoma'». Control
// characters in its texts are shown as \t, \r, \n or \xHH, so the line stays one line.
QString DescribeRule(const UpdateRule& rule);

// The text with its control characters shown as \t, \r, \n or \xHH.
QString OnOneLine(const QString& text);
