#pragma once

#include "platform/core/DateTime.h"
#include "platform/core/TMemIniFile.h"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <memory>

// The settings file format in one place: how texts, integers, dates and lists are written,
// how sections are named and how a file on disk becomes a store. The window's persistence and
// the command line's reader of rule sets both go through it.
namespace SettingsCodec {

// Tabs, carriage returns and line feeds as "_#9_", "_#13_" and "_#10_": a value stays on its
// line, so it can never start a section or a key of its own.
QString EscapeText(QString text);
QString UnescapeText(QString text);

// Decimal; read also as hexadecimal after "$" or "0x".
QString FormatInteger(qint64 value);
bool ParseInteger(const QString& text, int& value);
bool ParseInteger64(const QString& text, qint64& value);

// "YYYY-MM-DD", then " hh:nn:ss" unless at midnight, then ".zzz" when there are milliseconds:
// read back the same whatever the locale. Reading takes that form, else the locale's form that
// older files hold. Throws Exception outside the years 1 to 9999.
QString FormatDateTime(TDateTime value);
bool ParseDateTime(const QString& text, TDateTime& value, const TFormatSettings& settings = FormatSettings());

// A list in a section of its own: the count and one key per item.
extern const QString ItemsCountKey;
QString ItemKey(int index);
// The longest list, and so the most rows or columns of a grid, that a settings file holds: a
// larger count comes from a damaged file and is read as an unreadable one.
constexpr int MaxListCount = 1000000;

// A component's section below its owner's: "Main" and "gr" give "Main.gr".
QString SubSection(const QString& section, const QString& name);
// The section of a grid column: "Main.gr" and 2 give "Main.gr.Column2".
QString ColumnSection(const QString& gridSection, int column);
// The key of a grid row's height in the grid's section.
QString RowHeightKey(int row);
// The index of an item key ("Item7" gives 7, in any letter case), or -1.
int ItemIndex(QStringView key);

// Counts as far as the file backs them, so that a damaged or hostile file never makes a reader
// build more than the file holds: a stored count stands while it is at most twice the entries
// present below it plus 256 (so a few missing entries read as empty ones); beyond that it reads
// as far as the entries present within that bound go (one past the last of them).
// The items of the list in section, for its stored count.
int ItemsHeld(const TMemIniFile& store, const QString& section, int count);
// The columns of a grid, for its stored count: the column sections present.
int ColumnsHeld(const TMemIniFile& store, const QString& gridSection, int count);
// The rows of a grid, for its stored count: its longest column list or its row heights present.
int RowsHeld(const TMemIniFile& store, const QString& gridSection, int count);

// One zlib stream as written for compressed settings files (its two header bytes).
bool LooksCompressed(QByteArrayView bytes);
// A settings file as a store without target name, compressed or plain as its content shows.
// Throws Exception "Cannot open file ..." when it cannot be read or inflated.
std::unique_ptr<TMemIniFile> ReadSettingsFile(const QString& fileName);
// The same for the bytes of the file fileName.
std::unique_ptr<TMemIniFile> ReadSettingsBytes(const QByteArray& bytes, const QString& fileName);

}  // namespace SettingsCodec
