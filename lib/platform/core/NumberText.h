#pragma once

#include "platform/core/FormatSettings.h"

#include <QString>

// Up to 15 significant digits where they read back to the same value, otherwise the few more
// digits that do; the settings' decimal separator, no thousands separator; E notation for
// magnitudes from 1E15 and below 1E-4. "NAN", "INF" and "-INF" for the special values.
QString FloatToStr(double value, const TFormatSettings& settings = FormatSettings());
// The form FloatToStr writes, with optional sign, exponent and surrounding blanks.
bool TryStrToFloat(const QString& text, double& value, const TFormatSettings& settings = FormatSettings());
// Decimal, or hexadecimal after "$" or "0x" (up to 32 bits, so "$FFFFFFFF" is -1); leading
// blanks and a sign are allowed.
bool TryStrToInt(const QString& text, int& value);
// The same for 64 bits.
bool TryStrToInt64(const QString& text, qint64& value);
