#include "persistence/core/TSettingsValues.h"

#include "persistence/core/SettingsCodec.h"
#include "platform/core/NumberText.h"

#include <QDateTime>

namespace {

// One entry per text encoding. The switches in ReadVariant and WriteVariant have no default
// branch, so a new entry needs a case in both.
enum class ValueKind { Integer32, Integer64, Float, Date, Boolean, Text };

// An invalid variant, like the types not listed, lands in Text. A quint16 arrives as UShort, so
// the word methods share the 32-bit path.
ValueKind KindOf(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::SChar:
    case QMetaType::UChar: return ValueKind::Integer32;
    case QMetaType::Long:
    case QMetaType::LongLong: return ValueKind::Integer64;
    case QMetaType::Float:
    case QMetaType::Double: return ValueKind::Float;
    case QMetaType::QDateTime:
    case QMetaType::QDate: return ValueKind::Date;
    case QMetaType::Bool: return ValueKind::Boolean;
    default: return ValueKind::Text;
    }
}

// In UTC each clock time exists, so an hour that a local daylight-saving change skips survives.
// DecodeDate and DecodeTime throw for a value outside the years 1 to 9999.
QDateTime ToQDateTime(TDateTime value) {
    int year, month, day, hour, minute, second, msec;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, msec);
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), Qt::UTC);
}

// Takes the date and clock figures as they stand, without a zone conversion. An invalid QDateTime
// has year 0, which EncodeDate refuses with an Exception.
TDateTime FromQDateTime(const QDateTime& value) {
    const QDate date = value.date();
    const QTime time = value.time();
    return ComposeDateTime(EncodeDate(date.year(), date.month(), date.day()),
                           EncodeTime(time.hour(), time.minute(), time.second(), time.msec()));
}

TDateTime DateTimeFromVariant(const QVariant& value) {
    if (value.typeId() == QMetaType::QDate)
        return FromQDateTime(QDateTime(value.toDate(), QTime(0, 0), Qt::UTC));
    return FromQDateTime(value.toDateTime());
}

// A 32-bit integer read back in the type of the default it was read for.
QVariant Integer32As(int value, const QVariant& Default) {
    // Undoes the wrap of WriteVariant: 4294967295 is stored as -1, and with an unsigned default -1
    // becomes 4294967295 again. Narrower types come back as int.
    if (Default.typeId() == QMetaType::UInt)
        return QVariant::fromValue(quint32(value));
    return value;
}

}  // namespace

TSettingsValues::TSettingsValues(TMemIniFile& store, const TReadValueEvent* onRead,
                                 const TWriteValueEvent* onWrite)
    : store_(store), onRead_(onRead), onWrite_(onWrite) {}

QVariant TSettingsValues::ReadVariant(const QString& Section, const QString& Ident,
                                      const QVariant& Default) const {
    const std::optional<QString> found = store_.ReadValue(Section, Ident);
    const bool present = found.has_value();
    const QString stored = found.value_or(QString());
    QVariant result;
    switch (KindOf(Default)) {
    case ValueKind::Integer32: {
        int value = 0;
        if (!present || !SettingsCodec::ParseInteger(stored, value))
            value = int(Default.toLongLong());
        result = Integer32As(value, Default);
        break;
    }
    case ValueKind::Integer64: {
        qint64 value = 0;
        result = present && SettingsCodec::ParseInteger64(stored, value) ? value : Default.toLongLong();
        break;
    }
    case ValueKind::Float: {
        double value = 0;
        result = present && TryStrToFloat(stored, value) ? value : Default.toDouble();
        break;
    }
    case ValueKind::Date: {
        TDateTime value = 0;
        result = present && SettingsCodec::ParseDateTime(stored, value)
                     ? ToQDateTime(value)
                     : ToQDateTime(DateTimeFromVariant(Default));
        break;
    }
    case ValueKind::Boolean: {
        int value = 0;
        result = present && SettingsCodec::ParseInteger(stored, value) ? value != 0 : Default.toBool();
        break;
    }
    case ValueKind::Text: result = SettingsCodec::UnescapeText(present ? stored : Default.toString()); break;
    }
    if (onRead_ && *onRead_)
        (*onRead_)(Section, Ident, result);
    return result;
}

void TSettingsValues::WriteVariant(const QString& Section, const QString& Ident, const QVariant& Value) {
    QVariant value = Value;
    // The handler changes a copy, and it runs before KindOf, so the type it leaves decides the
    // encoding: an int that it turns into a QString is stored as escaped text.
    if (onWrite_ && *onWrite_)
        (*onWrite_)(Section, Ident, value);
    // Tested after the handler, so that a handler can delete a key, and before the switch, where a
    // null would fall under Text and be stored as a value.
    if (IsNullVariant(value)) {
        store_.DeleteKey(Section, Ident);
        return;
    }
    QString text;
    switch (KindOf(value)) {
    // What a 32-bit reader reads back: an unsigned value beyond 31 bits wraps.
    case ValueKind::Integer32: text = SettingsCodec::FormatInteger(qint32(value.toLongLong())); break;
    case ValueKind::Integer64: text = SettingsCodec::FormatInteger(value.toLongLong()); break;
    case ValueKind::Float: text = FloatToStr(value.toDouble()); break;
    case ValueKind::Date: text = SettingsCodec::FormatDateTime(DateTimeFromVariant(value)); break;
    case ValueKind::Boolean: text = value.toBool() ? QStringLiteral("1") : QStringLiteral("0"); break;
    case ValueKind::Text: text = SettingsCodec::EscapeText(value.toString()); break;
    }
    store_.WriteString(Section, Ident, text);
}

QString TSettingsValues::ReadString(const QString& Section, const QString& Ident,
                                    const QString& Default) const {
    return ReadVariant(Section, Ident, Default).toString();
}

void TSettingsValues::WriteString(const QString& Section, const QString& Ident, const QString& Value) {
    WriteVariant(Section, Ident, Value);
}

int TSettingsValues::ReadInteger(const QString& Section, const QString& Ident, int Default) const {
    return ReadVariant(Section, Ident, Default).toInt();
}

void TSettingsValues::WriteInteger(const QString& Section, const QString& Ident, int Value) {
    WriteVariant(Section, Ident, Value);
}

quint16 TSettingsValues::ReadWord(const QString& Section, const QString& Ident, quint16 Default) const {
    // The default keeps its UShort type, and the 32-bit result is cut to its low 16 bits: a stored
    // 70000 reads as 4464, a stored -1 as 65535.
    return quint16(ReadVariant(Section, Ident, QVariant::fromValue(Default)).toInt());
}

void TSettingsValues::WriteWord(const QString& Section, const QString& Ident, quint16 Value) {
    WriteVariant(Section, Ident, QVariant::fromValue(Value));
}

bool TSettingsValues::ReadBool(const QString& Section, const QString& Ident, bool Default) const {
    return ReadVariant(Section, Ident, Default).toBool();
}

void TSettingsValues::WriteBool(const QString& Section, const QString& Ident, bool Value) {
    WriteVariant(Section, Ident, Value);
}

TDateTime TSettingsValues::ReadDateTime(const QString& Section, const QString& Ident,
                                        TDateTime Default) const {
    // The default is converted before the store is looked at, so one outside the supported years
    // throws even when the key holds a good date.
    return DateTimeFromVariant(ReadVariant(Section, Ident, ToQDateTime(Default)));
}

void TSettingsValues::WriteDateTime(const QString& Section, const QString& Ident, TDateTime Value) {
    WriteVariant(Section, Ident, ToQDateTime(Value));
}

double TSettingsValues::ReadFloat(const QString& Section, const QString& Ident, double Default) const {
    return ReadVariant(Section, Ident, Default).toDouble();
}

void TSettingsValues::WriteFloat(const QString& Section, const QString& Ident, double Value) {
    WriteVariant(Section, Ident, Value);
}

void TSettingsValues::ReadStrings(const QString& Key, TStringList& L) const {
    // -1 stands for no count. A count that is not an integer, or is itself -1, also leaves L
    // alone.
    const int stored = ReadInteger(Key, SettingsCodec::ItemsCountKey, -1);
    if (stored == -1)
        return;
    const int count = SettingsCodec::ItemsHeld(store_, Key, stored);
    L.BeginUpdate();
    // From here L is replaced, even when count is zero and the loop adds nothing.
    L.Clear();
    for (int i = 0; i < count; ++i)
        L.Add(ReadString(Key, SettingsCodec::ItemKey(i), QString()));
    L.EndUpdate();
}

// Items of an earlier, longer list that lie at or beyond the new count are not removed here.
void TSettingsValues::WriteStrings(const QString& Key, const TStringList& L) {
    WriteInteger(Key, SettingsCodec::ItemsCountKey, L.Count());
    for (int i = 0; i < L.Count(); ++i)
        WriteString(Key, SettingsCodec::ItemKey(i), L[i]);
}

void TSettingsValues::DeleteStrings(const QString& Key) {
    // The items present, however large the stored count.
    const int count = ReadInteger(Key, SettingsCodec::ItemsCountKey, -1);
    // The names are gathered in a list of their own first, so deleting keys does not disturb the
    // loop. With a count of 3, the indices 0 to 2 go, while index 5 and keys that are not items
    // stay; without a count (-1) no item matches.
    TStringList keys;
    store_.ReadSection(Key, keys);
    for (const QString& key : keys.Lines())
        if (const int i = SettingsCodec::ItemIndex(key); i >= 0 && i < count)
            store_.DeleteKey(Key, key);
    store_.DeleteKey(Key, SettingsCodec::ItemsCountKey);
}
