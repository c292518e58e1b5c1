#pragma once

#include "platform/core/FormatSettings.h"

#include <QChar>
#include <QString>
#include <cstdint>

// Text search, cutting and removal. Positions are 1-based; 0 means "not found". Without case
// sensitivity both texts are compared upper-cased (QString::toUpper); positions still refer to
// the unchanged text, and a match covers whole characters of it: "SS" finds the "ß" of "Straße"
// (upper-cased "STRASSE"), a single "S" does not match half of it.

// Position of the first subText at or after offset (below 1 counts as 1); 0 for an empty subText.
int FindSubText(const QString& subText, const QString& text, int offset, bool caseSensitive);

// Returns the text before the first delimiter and leaves in text what follows the delimiter;
// without a delimiter returns all of text and leaves it empty.
QString CutAtDelimiter(QString& text, const QString& delimiter, bool caseSensitive);

// Field index (0 and 1 both the first) of text split at delimiter, untrimmed; empty when text
// is blank or has too few delimiters.
QString GetDelimitedField(const QString& text, const QString& delimiter, std::uint8_t index,
                          bool caseSensitive);

// From startMark up to (not including) the first endMark behind it, optionally without
// startMark; empty when either mark is missing.
QString TextBetween(const QString& startMark, const QString& endMark, const QString& text, bool caseSensitive,
                    bool withoutStartMark);

// Every occurrence removed, found left to right without overlap.
QString DeleteAllText(const QString& subText, const QString& text, bool caseSensitive);

// The search goes on behind each replacement, so inserted text is never searched again.
QString ReplaceSubText(const QString& find, const QString& replaceWith, const QString& text,
                       bool caseSensitive, bool replaceAll);

// Replaces the span from startMark to the next endMark behind it (endMark kept unless
// includeEndMark); a startMark without an endMark behind it ends the work.
QString ReplaceBetween(const QString& startMark, const QString& endMark, const QString& replaceWith,
                       const QString& text, bool caseSensitive, bool replaceAll, bool includeEndMark);

// Each character of chars removed in turn, without regard to case.
QString DeleteChars(const QString& text, const QString& chars);
// Blanks, tabs, line feeds, carriage returns and no-break spaces removed.
QString DeleteWhiteSpace(const QString& text);
QString TrimTrailingLineBreaks(const QString& text);

QChar GetDecimalSeparator();
QChar GetThousandSeparator();
QChar GetDateSeparator();

// A number text with "." and "," turned into the settings' separators: when both occur, the
// one that comes first is the thousands mark, otherwise either is the decimal mark.
QString NormalizeDecimalText(const QString& text, const TFormatSettings& settings = FormatSettings());
// Without the settings' thousands separator and without blanks.
QString RemoveThousandSeparators(const QString& text, const TFormatSettings& settings = FormatSettings());
