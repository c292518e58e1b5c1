#pragma once

#include "platform/core/TStringList.h"

#include <QObject>
#include <QStringList>
#include <functional>

// A string list as a property object, so form descriptions can fill it ("Lines.Strings").
class TStrings : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList Strings READ Strings WRITE SetStrings)
public:
    explicit TStrings(QObject* parent = nullptr) : QObject(parent) {}

    TStringList& List() { return list_; }
    const TStringList& List() const { return list_; }
    QStringList Strings() const { return list_.Lines(); }
    // Copies the lines; the list object stays the same.
    void SetStrings(const QStringList& lines);
    void Assign(const TStringList& other);
    // Call after changing List() directly.
    void Changed();

    std::function<void()> OnChange;

private:
    TStringList list_;
};
