#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

struct FormCollectionItem;

// One property value of a form description. `type` tells which member holds it; the others
// stay empty.
struct FormValue {
    enum Type { Integer, Float, String, Identifier, Set, List, Binary, Collection };

    Type type = Integer;
    qint64 integer = 0;
    double real = 0;
    QString text;  // String and Identifier
    QStringList set;
    QVector<FormValue> list;
    QByteArray binary;
    QVector<FormCollectionItem> collection;

    static FormValue FromInteger(qint64 value);
    static FormValue FromFloat(double value);
    static FormValue FromString(QString value);
    static FormValue FromIdentifier(QString name);
    static FormValue FromSet(QStringList elements);
    static FormValue FromList(QVector<FormValue> items);
    static FormValue FromBinary(QByteArray bytes);
    static FormValue FromCollection(QVector<FormCollectionItem> items);

    // Defined out of line: the types refer to each other, so their containers' comparisons
    // are usable only once all of them are complete.
    friend bool operator==(const FormValue&, const FormValue&);
};

// `Name = value`; the name may be a dotted path such as "Font.Height". `line` is 1-based.
struct FormProperty {
    QString name;
    FormValue value;
    int line = 0;

    friend bool operator==(const FormProperty&, const FormProperty&);
};

struct FormCollectionItem {
    QVector<FormProperty> properties;

    friend bool operator==(const FormCollectionItem&, const FormCollectionItem&);
};

// One `object`, `inherited` or `inline` block with its properties and child objects, in the
// order of the description.
struct FormObject {
    enum Kind { Object, Inherited, Inline };

    Kind kind = Object;
    QString name;  // empty for an unnamed object
    QString className;
    int childIndex = -1;  // the `[n]` after the header; -1 when absent
    QVector<FormProperty> properties;
    QVector<FormObject> children;
    int line = 0;  // of the keyword, 1-based
};
