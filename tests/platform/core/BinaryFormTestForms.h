#pragma once

#include <QByteArray>
#include <QString>
#include <ostream>

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Binary forms for tests, built from hex text: a form "object X: TX" with one property P whose
// value is given as the bytes after the property's name, and its text form.
namespace BinaryFormTestForms {

inline QByteArray ShortString(const QByteArray& text) {
    return char(text.size()) + text;
}

inline QByteArray FormWithValue(const char* valueHex) {
    return "TPF0" + ShortString("TX") + ShortString("X") + ShortString("P") + QByteArray::fromHex(valueHex) +
           QByteArray(2, '\0');
}

// valueText: the value as it stands after "P = ", its further lines with their indentation.
inline QString TextWithValue(const char* valueText) {
    return QStringLiteral("object X: TX\r\n  P = ") + QString::fromUtf8(valueText) +
           QStringLiteral("\r\nend\r\n");
}

}  // namespace BinaryFormTestForms
