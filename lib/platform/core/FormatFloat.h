#pragma once

#include "platform/core/FormatSettings.h"

#include <QString>

// A number written by a format picture, as the platform's format-float does:
//   0  a digit, or 0 when there is none;   #  a digit, or nothing;
//   .  the first one marks the decimal separator;   ,  anywhere: group the integer digits;
//   E+ E- e+ e-  scientific notation, the zeros that follow give the least exponent digits;
//   'text' "text"  copied as they are; any other character is copied too.
// Up to three sections separated by ";": positive, negative (written without a sign),
// zero (after rounding); an empty or missing section falls back to the first. The value is
// rounded half away from zero at its shortest exact decimal form. An empty format gives
// FloatToStr.
QString FormatFloat(const QString& format, double value, const TFormatSettings& settings = FormatSettings());
