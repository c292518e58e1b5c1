#include "PropSaveFile.h"

#include <QDateTime>

namespace {

const QString TabEscape = QStringLiteral("_#9_");

enum class ValueKind { Integer, Float, Date, Boolean, Text };

ValueKind KindOf(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::SChar:
    case QMetaType::UChar: return ValueKind::Integer;
    case QMetaType::Float:
    case QMetaType::Double: return ValueKind::Float;
    case QMetaType::QDateTime:
    case QMetaType::QDate: return ValueKind::Date;
    case QMetaType::Bool: return ValueKind::Boolean;
    default: return ValueKind::Text;
    }
}

QDateTime ToQDateTime(TDateTime value) {
    int year, month, day, hour, minute, second, msec;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, msec);
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second, msec), Qt::UTC);
}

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

}  // namespace

QVariant TPropSaveFile::ReadVariant(const QString& Section, const QString& Ident, const QVariant& Default) {
    const TMemIniFileEx& store = Store();
    const QString stored = store.ReadString(Section, Ident, QString());
    const bool present = store.ValueExists(Section, Ident);
    QVariant result;
    switch (KindOf(Default)) {
    case ValueKind::Integer: {
        int value = 0;
        result = present && TryStrToInt(stored, value) ? value : Default.toInt();
        break;
    }
    case ValueKind::Float: {
        double value = 0;
        result = present && TryStrToFloat(stored, value) ? value : Default.toDouble();
        break;
    }
    case ValueKind::Date: {
        TDateTime value = 0;
        result = present && TryStrToDateTime(stored, value) ? ToQDateTime(value)
                                                            : ToQDateTime(DateTimeFromVariant(Default));
        break;
    }
    case ValueKind::Boolean: {
        int value = 0;
        result = present && TryStrToInt(stored, value) ? value != 0 : Default.toBool();
        break;
    }
    case ValueKind::Text:
        result = QString(present ? stored : Default.toString()).replace(TabEscape, QStringLiteral("\t"));
        break;
    }
    if (OnReadValue)
        OnReadValue(Section, Ident, result);
    return result;
}

void TPropSaveFile::WriteVariant(const QString& Section, const QString& Ident, const QVariant& Value) {
    QVariant value = Value;
    if (OnWriteValue)
        OnWriteValue(Section, Ident, value);
    TMemIniFileEx& store = Store();
    if (IsNullVariant(value)) {
        store.DeleteKey(Section, Ident);
        return;
    }
    QString text;
    switch (KindOf(value)) {
    case ValueKind::Integer:
        // Wider integers keep all their digits rather than wrapping to 32 bits.
        text = QString::number(value.toLongLong());
        break;
    case ValueKind::Float: text = FloatToStr(value.toDouble()); break;
    case ValueKind::Date: text = DateTimeToStr(DateTimeFromVariant(value)); break;
    case ValueKind::Boolean: text = value.toBool() ? QStringLiteral("1") : QStringLiteral("0"); break;
    case ValueKind::Text: text = value.toString().replace(u'\t', TabEscape); break;
    }
    store.WriteString(Section, Ident, text);
}

QString TPropSaveFile::ReadString(const QString& Section, const QString& Ident, const QString& Default) {
    return ReadVariant(Section, Ident, Default).toString();
}

void TPropSaveFile::WriteString(const QString& Section, const QString& Ident, const QString& Value) {
    WriteVariant(Section, Ident, Value);
}

int TPropSaveFile::ReadInteger(const QString& Section, const QString& Ident, int Default) {
    return ReadVariant(Section, Ident, Default).toInt();
}

void TPropSaveFile::WriteInteger(const QString& Section, const QString& Ident, int Value) {
    WriteVariant(Section, Ident, Value);
}

quint16 TPropSaveFile::ReadWord(const QString& Section, const QString& Ident, quint16 Default) {
    // Modulo 65536.
    return quint16(ReadVariant(Section, Ident, QVariant::fromValue(Default)).toInt());
}

void TPropSaveFile::WriteWord(const QString& Section, const QString& Ident, quint16 Value) {
    WriteVariant(Section, Ident, QVariant::fromValue(Value));
}

bool TPropSaveFile::ReadBool(const QString& Section, const QString& Ident, bool Default) {
    return ReadVariant(Section, Ident, Default).toBool();
}

void TPropSaveFile::WriteBool(const QString& Section, const QString& Ident, bool Value) {
    WriteVariant(Section, Ident, Value);
}

TDateTime TPropSaveFile::ReadDateTime(const QString& Section, const QString& Ident, TDateTime Default) {
    return DateTimeFromVariant(ReadVariant(Section, Ident, ToQDateTime(Default)));
}

void TPropSaveFile::WriteDateTime(const QString& Section, const QString& Ident, TDateTime Value) {
    WriteVariant(Section, Ident, ToQDateTime(Value));
}

double TPropSaveFile::ReadFloat(const QString& Section, const QString& Ident, double Default) {
    return ReadVariant(Section, Ident, Default).toDouble();
}

void TPropSaveFile::WriteFloat(const QString& Section, const QString& Ident, double Value) {
    WriteVariant(Section, Ident, Value);
}
