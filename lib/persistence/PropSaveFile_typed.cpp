/*
 * Gives the component its typed interface by forwarding each read and write to a short-lived
 * TSettingsValues over the current store. That object also receives the two value events, so
 * handlers can take part in reads and writes. The three count checks skip it and ask SettingsCodec
 * about the store itself.
 */
#include "persistence/PropSaveFile.h"

#include "persistence/core/SettingsCodec.h"

// Built afresh for each call, because LoadFile can replace the store and a kept object would go on
// referring to the old one. The events are passed by address, so the result must not outlive this
// component. Store() makes an empty store when there is none, so values can be read and written
// before any file is loaded.
TSettingsValues TPropSaveFile::Values() {
    return TSettingsValues(Store(), &OnReadValue, &OnWriteValue);
}

QVariant TPropSaveFile::ReadVariant(const QString& Section, const QString& Ident, const QVariant& Default) {
    return Values().ReadVariant(Section, Ident, Default);
}

void TPropSaveFile::WriteVariant(const QString& Section, const QString& Ident, const QVariant& Value) {
    Values().WriteVariant(Section, Ident, Value);
}

QString TPropSaveFile::ReadString(const QString& Section, const QString& Ident, const QString& Default) {
    return Values().ReadString(Section, Ident, Default);
}

void TPropSaveFile::WriteString(const QString& Section, const QString& Ident, const QString& Value) {
    Values().WriteString(Section, Ident, Value);
}

int TPropSaveFile::ReadInteger(const QString& Section, const QString& Ident, int Default) {
    return Values().ReadInteger(Section, Ident, Default);
}

void TPropSaveFile::WriteInteger(const QString& Section, const QString& Ident, int Value) {
    Values().WriteInteger(Section, Ident, Value);
}

quint16 TPropSaveFile::ReadWord(const QString& Section, const QString& Ident, quint16 Default) {
    return Values().ReadWord(Section, Ident, Default);
}

void TPropSaveFile::WriteWord(const QString& Section, const QString& Ident, quint16 Value) {
    Values().WriteWord(Section, Ident, Value);
}

bool TPropSaveFile::ReadBool(const QString& Section, const QString& Ident, bool Default) {
    return Values().ReadBool(Section, Ident, Default);
}

void TPropSaveFile::WriteBool(const QString& Section, const QString& Ident, bool Value) {
    Values().WriteBool(Section, Ident, Value);
}

TDateTime TPropSaveFile::ReadDateTime(const QString& Section, const QString& Ident, TDateTime Default) {
    return Values().ReadDateTime(Section, Ident, Default);
}

void TPropSaveFile::WriteDateTime(const QString& Section, const QString& Ident, TDateTime Value) {
    Values().WriteDateTime(Section, Ident, Value);
}

double TPropSaveFile::ReadFloat(const QString& Section, const QString& Ident, double Default) {
    return Values().ReadFloat(Section, Ident, Default);
}

void TPropSaveFile::WriteFloat(const QString& Section, const QString& Ident, double Value) {
    Values().WriteFloat(Section, Ident, Value);
}

// Key names a whole section here, not a key inside one; the grid saver passes a column's section
// name.
void TPropSaveFile::WriteStrings(const QString& Key, const TStringList& L) {
    Values().WriteStrings(Key, L);
}

void TPropSaveFile::ReadStrings(const QString& Key, TStringList& L) {
    Values().ReadStrings(Key, L);
}

void TPropSaveFile::DeleteStrings(const QString& Key) {
    Values().DeleteStrings(Key);
}

// Looks at the store without OnReadValue, so items that only a handler would supply do not count.
int TPropSaveFile::ItemsHeld(const QString& Key, int Count) {
    return SettingsCodec::ItemsHeld(Store(), Key, Count);
}

// The grid saver passes the stored column count through here before resizing, so that a damaged
// number cannot blow up the grid.
int TPropSaveFile::ColumnsHeld(const QString& gridKey, int Count) {
    return SettingsCodec::ColumnsHeld(Store(), gridKey, Count);
}

// Does the same for the stored row count.
int TPropSaveFile::RowsHeld(const QString& gridKey, int Count) {
    return SettingsCodec::RowsHeld(Store(), gridKey, Count);
}
