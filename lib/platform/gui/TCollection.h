#pragma once

#include <QObject>

// A property holding a list of items (`< item ... end >` in a form description).
class TCollection : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual int Count() const = 0;
    virtual QObject* Items(int index) const = 0;
    // A new item at the end.
    virtual QObject* Add() = 0;
    virtual void Clear() = 0;
};
