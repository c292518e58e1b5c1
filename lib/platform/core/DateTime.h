#pragma once

#include "platform/core/FormatSettings.h"

#include <QString>
#include <functional>

// Days since 1899-12-30; the fraction is the time of day. Before that day the whole part counts
// backwards while the fraction still counts forwards: -1.25 is 1899-12-29 06:00.
using TDateTime = double;

// Years 1 to 9999 of the Gregorian calendar.
bool TryEncodeDate(int year, int month, int day, TDateTime& value);
bool TryEncodeTime(int hour, int minute, int second, int msec, TDateTime& value);
// Throw Exception "Invalid argument to date encode" / "... time encode".
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec);
// A date plus a time of day, following the sign convention above.
TDateTime ComposeDateTime(TDateTime date, TDateTime time);
// Throw Exception "Invalid date-time value" outside 0001-01-01 to 9999-12-31.
void DecodeDate(TDateTime value, int& year, int& month, int& day);
void DecodeTime(TDateTime value, int& hour, int& minute, int& second, int& msec);

// The local time by the process clock; SetClock replaces it (tests pin "now"), an empty
// function restores the system clock.
TDateTime Now();
TDateTime Date();
void SetClock(std::function<TDateTime()> clock);

// Letters (either case): d dd ddd dddd ddddd (short date) dddddd (long date), m mm mmm mmmm
// (minutes right after h), yy yyyy, h hh (12-hour when am/pm, a/p or ampm follows), n nn,
// s ss, z zzz, am/pm a/p (case as written), ampm (the settings' strings), c (short date and,
// when not midnight, long time), t tt (short and long time); "/" and ":" are the settings'
// separators; text in double or single quotes is copied. An empty format means "c".
// Throws like DecodeDate.
QString FormatDateTime(const QString& format, TDateTime value,
                       const TFormatSettings& settings = FormatSettings());
QString DateToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
QString TimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());
// Short date and long time; the time is left out at midnight.
QString DateTimeToStr(TDateTime value, const TFormatSettings& settings = FormatSettings());

// A date in the order of the short date format (day, month and year numbers, or a month name,
// separated by the date separator; without a year the current one; a year of one or two digits
// falls into the 100 years around now), then optionally a time h[:n[:s[.zzz]]] with an optional
// AM/PM marker; or a time alone.
bool TryStrToDateTime(const QString& text, TDateTime& value,
                      const TFormatSettings& settings = FormatSettings());
// Throws Exception "'<text>' is not a valid date and time".
TDateTime StrToDateTime(const QString& text, const TFormatSettings& settings = FormatSettings());
