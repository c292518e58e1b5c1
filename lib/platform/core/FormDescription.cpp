/*
 * Builds form values and compares them. Each factory starts from a default value and sets the type
 * and the one member that goes with it; the comparison relies on the other members being left at
 * their defaults. Comparing goes down through nested lists and collections.
 */
#include "platform/core/FormDescription.h"

FormValue FormValue::FromInteger(qint64 value) {
    FormValue v;
    v.type = Integer;
    v.integer = value;
    return v;
}

FormValue FormValue::FromFloat(double value) {
    FormValue v;
    v.type = Float;
    v.real = value;
    return v;
}

FormValue FormValue::FromString(QString value) {
    FormValue v;
    v.type = String;
    v.text = std::move(value);
    return v;
}

FormValue FormValue::FromIdentifier(QString name) {
    FormValue v;
    v.type = Identifier;
    v.text = std::move(name);
    return v;
}

FormValue FormValue::FromSet(QStringList elements) {
    FormValue v;
    v.type = Set;
    v.set = std::move(elements);
    return v;
}

FormValue FormValue::FromList(QVector<FormValue> items) {
    FormValue v;
    v.type = List;
    v.list = std::move(items);
    return v;
}

FormValue FormValue::FromBinary(QByteArray bytes) {
    FormValue v;
    v.type = Binary;
    v.binary = std::move(bytes);
    return v;
}

FormValue FormValue::FromCollection(QVector<FormCollectionItem> items) {
    FormValue v;
    v.type = Collection;
    v.collection = std::move(items);
    return v;
}

// Compares all members whatever the type, so a leftover in an unused one would make equal values
// differ. Integer 2 and Float 2.0 are unequal by their type.
bool operator==(const FormValue& a, const FormValue& b) {
    return a.type == b.type && a.integer == b.integer && a.real == b.real && a.text == b.text &&
           a.set == b.set && a.list == b.list && a.binary == b.binary && a.collection == b.collection;
}

// The line counts too, so the same property on another line is unequal, also inside a collection.
bool operator==(const FormProperty& a, const FormProperty& b) {
    return a.name == b.name && a.value == b.value && a.line == b.line;
}

bool operator==(const FormCollectionItem& a, const FormCollectionItem& b) {
    return a.properties == b.properties;
}
