/*
 * Replaces the held lines and reports each replacement through OnChange, when one is set.
 */
#include "platform/gui/TStrings.h"

void TStrings::SetStrings(const QStringList& lines) {
    list_ = TStringList(lines);
    Changed();
}

void TStrings::Assign(const TStringList& other) {
    list_.Assign(other);
    Changed();
}

void TStrings::Changed() {
    if (OnChange)
        OnChange();
}
