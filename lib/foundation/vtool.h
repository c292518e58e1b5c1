#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/FormatSettings.h"

#include <QString>

// Dates and times typed by the user, read and written by a format of FormatDateTime letters.

// Reads text laid out as format: format and text are cut in step at the marks
// " .-/:*_[]{}()" (at most 10 pieces; a "/" in the format also matches the settings' date
// separator). A format piece of one letter ("dd", "yyyy") reads its whole text piece, a mixed
// one ("yyyymmdd") the characters at its letters' places; a month that is no number may be a
// short or long month name. A date without a year, or with year 0, is in the current year;
// years below 100 in the current century. 12 AM is hour 0, 12 PM hour 12, 1 to 11 PM add 12.
// value is written only when a date or time was read and is possible; never throws.
bool ParseDateTimeByFormat(const QString& text, const QString& format, TDateTime& value,
                           const TFormatSettings& settings);
bool ParseDateTimeByFormat(const QString& text, const QString& format, TDateTime& value);

// By the trimmed format when there is one, else by ParseShortDateInput (when shortInput) or
// TryStrToDateTime; defaultValue when that fails.
TDateTime StrToDateTimeByFormatDef(const QString& text, const QString& format, bool shortInput,
                                   TDateTime defaultValue,
                                   const TFormatSettings& settings = FormatSettings());

// By the trimmed format when there is one, else the time text (timeOnly) or the date text
// with the time unless it is midnight.
QString DateTimeToStrByFormat(const QString& format, bool timeOnly, TDateTime value,
                              const TFormatSettings& settings = FormatSettings());

// Quick entry without date separators: "dd", "ddmm", "ddmmyy" or "ddmmyyyy", the rest taken
// from today (two-digit years are 20xx); false for anything else that is not a possible date.
// Text with a date separator is read by TryStrToDateTime without its blanks and gives
// defaultValue when that fails, the result then being true.
bool ParseShortDateInput(const QString& text, TDateTime& value, TDateTime defaultValue,
                         const TFormatSettings& settings = FormatSettings());
