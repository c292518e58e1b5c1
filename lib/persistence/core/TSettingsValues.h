#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/TMemIniFile.h"
#include "platform/core/TStringList.h"

#include <QString>
#include <QVariant>
#include <functional>

// Called with every typed value read (after unescaping) or about to be written (before
// escaping); the handler may change it.
using TReadValueEvent = std::function<void(const QString& Section, const QString& Ident, QVariant& Value)>;
using TWriteValueEvent = TReadValueEvent;

// Null as the typed values understand it: written, it deletes the key. An invalid QVariant is
// the empty value, which writes an empty text.
inline QVariant NullVariant() {
    return QVariant::fromValue(nullptr);
}
inline bool IsNullVariant(const QVariant& value) {
    return value.typeId() == QMetaType::Nullptr;
}

// Typed access to the values of a settings store, encoded by SettingsCodec. The type of a
// default (read) or of a value (written) chooses the encoding: 32-bit integer types as 32-bit
// integers (an unsigned one wraps, and reads back as the same unsigned value), 64-bit integers
// in full, floats in the locale's format, dates, Booleans as 0/1, everything else as escaped
// text. Unreadable numbers, flags and dates yield the default. Dates travel as QDateTime in
// UTC, so no local-time shift applies.
class TSettingsValues {
public:
    // The events, when given, must outlive this object.
    explicit TSettingsValues(TMemIniFile& store, const TReadValueEvent* onRead = nullptr,
                             const TWriteValueEvent* onWrite = nullptr);

    QVariant ReadVariant(const QString& Section, const QString& Ident, const QVariant& Default) const;
    // A value that is (or that OnWriteValue turns into) NullVariant() deletes the key.
    void WriteVariant(const QString& Section, const QString& Ident, const QVariant& Value);

    QString ReadString(const QString& Section, const QString& Ident, const QString& Default) const;
    void WriteString(const QString& Section, const QString& Ident, const QString& Value);
    int ReadInteger(const QString& Section, const QString& Ident, int Default) const;
    void WriteInteger(const QString& Section, const QString& Ident, int Value);
    // Modulo 65536.
    quint16 ReadWord(const QString& Section, const QString& Ident, quint16 Default) const;
    void WriteWord(const QString& Section, const QString& Ident, quint16 Value);
    bool ReadBool(const QString& Section, const QString& Ident, bool Default) const;
    void WriteBool(const QString& Section, const QString& Ident, bool Value);
    TDateTime ReadDateTime(const QString& Section, const QString& Ident, TDateTime Default) const;
    void WriteDateTime(const QString& Section, const QString& Ident, TDateTime Value);
    double ReadFloat(const QString& Section, const QString& Ident, double Default) const;
    void WriteFloat(const QString& Section, const QString& Ident, double Value);

    // A list in a section of its own (SettingsCodec::ItemsCountKey, ItemKey): without a stored
    // count L stays untouched; a missing item reads as an empty line.
    void ReadStrings(const QString& Key, TStringList& L) const;
    void WriteStrings(const QString& Key, const TStringList& L);
    void DeleteStrings(const QString& Key);

private:
    TMemIniFile& store_;
    const TReadValueEvent* onRead_;
    const TWriteValueEvent* onWrite_;
};
