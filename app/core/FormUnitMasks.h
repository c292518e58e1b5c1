#pragma once

#include <QtGlobal>

// What the units of a form's text are, 64 at a time: bit k of a word stands for unit k of its 64.
// The lines of a form are read from these masks, so a line costs a few steps however long it is,
// and the units themselves are looked at only where a quote or a bracket stands.
struct FormUnitMasks {
    quint64 breaks;     // CR, LF
    quint64 syntax;     // "=", quotes and brackets: "=", "'", "(", ")", "[", "]", "{", "}", "<", ">"
    quint64 nonBlanks;  // above a blank (code 32)
};

// How the masks are made: with the widest vector instructions the processor has, or with those
// every processor of its kind has. Both give the same masks.
enum class FormUnitMarker { Widest, Portable };

// The masks of the units [from, from + 64 * words) of the n units at text, whose last word holds
// unit n, the end of the text, or comes before it. Units from n on are blanks. Units above 0xFF
// are none of the characters looked for, and above a blank.
void MarkFormUnits(const char* text, qsizetype n, qsizetype from, int words, FormUnitMasks* masks,
                   FormUnitMarker marker = FormUnitMarker::Widest);
void MarkFormUnits(const char16_t* text, qsizetype n, qsizetype from, int words, FormUnitMasks* masks,
                   FormUnitMarker marker = FormUnitMarker::Widest);
