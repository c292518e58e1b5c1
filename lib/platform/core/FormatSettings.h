#pragma once

#include <QChar>
#include <QString>
#include <array>

class QLocale;

// The locale's number and date-time texts. Format patterns use the letters of FormatDateTime
// (d m y h n s z, am/pm, a/p, ampm; "/" and ":" stand for the separators, text in quotes is
// literal). Day names start with Sunday.
struct TFormatSettings {
    QChar DecimalSeparator = u'.';
    QChar ThousandSeparator = u',';
    QChar DateSeparator = u'/';
    QChar TimeSeparator = u':';
    QString ShortDateFormat;
    QString LongDateFormat;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    QString TimeAMString;
    QString TimePMString;
    std::array<QString, 12> ShortMonthNames;
    std::array<QString, 12> LongMonthNames;
    std::array<QString, 7> ShortDayNames;
    std::array<QString, 7> LongDayNames;

    static TFormatSettings FromLocale(const QLocale& locale);
    // English names, '.' decimal, ',' thousands, "MM/dd/yyyy", "hh:nn:ss".
    static TFormatSettings Invariant();
};

// The settings of the process, taken from QLocale::system() on first use.
const TFormatSettings& FormatSettings();
// Replaces the settings of the process (tests pin their own).
void SetFormatSettings(const TFormatSettings& settings);

// A Qt date-time pattern ("dd.MM.yyyy HH:mm", "h:mm AP") in FormatDateTime letters.
QString FormatFromQtPattern(const QString& pattern);
