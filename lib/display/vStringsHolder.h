#pragma once

#include "platform/gui/TComponent.h"
#include "platform/gui/TStrings.h"

// A non-visual component that owns one string list, so a form can hold lines of text as a
// component, filled from its form description.
class TvStringsHolder : public TNonVisualComponent {
    Q_OBJECT
    Q_PROPERTY(QObject* Strings READ StringsObject)
public:
    explicit TvStringsHolder(TComponent* owner);

    // The owned list itself; callers change it in place.
    TStringList& Strings() { return FStrings->List(); }
    const TStringList& Strings() const { return FStrings->List(); }
    // Copies the lines and their objects; the owned list stays the same object.
    void SetStrings(const TStringList& source) { FStrings->Assign(source); }
    QObject* StringsObject() const { return FStrings; }

private:
    TStrings* FStrings;
};
