#pragma once

#include "grid/vStringGridEdTypes.h"

#include <QCollator>
#include <QString>
#include <optional>

// A cell's text prepared for comparing by its column's data type: texts by the locale's
// case-sensitive collation, numbers without thousand separators, dates and times by the
// column's format. Sorting prepares each row's key once instead of converting at every
// comparison.
struct TGridSortKey {
    QString text;
    // Numbers, dates and times: the text converted; false when it did not convert.
    bool converted = false;
    double value = 0;
    // Texts: the collation key.
    std::optional<QCollatorSortKey> collated;
};

// collator: the locale's case-sensitive collation (MakeGridCollator).
TGridSortKey MakeGridSortKey(const QString& text, TvStringGridEdDataType type, const QString& format,
                             const QCollator& collator);
QCollator MakeGridCollator();

// -1, 0 or 1: identical texts are equal, an empty text comes last whichever the direction
// (the result is direction when a is empty), and texts that did not convert equal anything.
int CompareGridSortKeys(const TGridSortKey& a, const TGridSortKey& b, int direction);
