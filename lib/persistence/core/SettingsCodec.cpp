/*
 * Converts values to the texts kept in a settings file and back, builds the names of keys and
 * sections, limits stored counts to what the entries present support, and turns file bytes into a
 * store. The count functions list a store's keys or sections, pick out the numbered ones and let
 * one shared check decide how far the count holds. Loading inspects the first bytes to choose
 * between plain text and inflating. The functions keep no state between calls, so they can be
 * called in any order.
 */
#include "persistence/core/SettingsCodec.h"

#include "persistence/core/zlib_interface.h"
#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"
#include "platform/core/NumberText.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <limits>
#include <vector>

namespace SettingsCodec {

namespace {

// Entries a count may pass over beyond as many as are present.
constexpr qint64 kMissingAllowed = 256;

// n when name is prefix and n in decimal as the codec writes it (in any letter case), else -1.
qint64 IndexAfter(QStringView name, QStringView prefix) {
    // A name equal to the prefix has no number and fails here. "Item7" gives 7, while "ItemsCount"
    // also starts with "Item" but is turned away at its "s", so the count key is not taken for an
    // entry.
    if (name.size() <= prefix.size() || !name.startsWith(prefix, Qt::CaseInsensitive))
        return -1;
    const QStringView digits = name.sliced(prefix.size());
    // Ten digits reach at most 9999999999, so the sum below cannot overflow a qint64. Refusing
    // leading zeros keeps "Item07" from counting as a second entry 7.
    if (digits.size() > 10 || (digits.size() > 1 && digits[0] == u'0'))
        return -1;
    qint64 n = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return -1;
        n = n * 10 + (c.unicode() - u'0');
    }
    return n;
}

// A stored count against the entries present below it, from one or more lists of them: the
// count stands while it is at most twice the most entries of one list plus kMissingAllowed;
// beyond that it reaches one past the last entry present within that bound.
class CountCheck {
public:
    explicit CountCheck(int count) : count_(count) {}

    // Call once per list. most_ keeps the largest single list instead of the sum, so ten columns
    // of 5 items support 5 rows, not 50. Indexes at or above below are ignored.
    void Add(const QStringList& names, QStringView prefix, int below) {
        qsizetype found = 0;
        for (const QString& name : names)
            if (const qint64 n = IndexAfter(name, prefix); n >= 0 && n < below) {
                indexes_.push_back(n);
                ++found;
            }
        most_ = std::max(most_, found);
    }

    // With a count of 1000000 and entries 0 to 9, the bound is 2 * 10 + 256 = 276, the count
    // exceeds it and the result is 10. A count of 270 would stand. A negative count comes back
    // unchanged, so callers have to deal with it.
    int Held() const {
        const qint64 bound = 2 * qint64(most_) + kMissingAllowed;
        if (count_ <= bound)
            return count_;
        qint64 end = 0;
        for (const qint64 n : indexes_)
            if (n < bound)
                end = std::max(end, n + 1);
        return int(end);
    }

private:
    int count_;
    qsizetype most_ = 0;
    std::vector<qint64> indexes_;
};

int HeldOf(int count, const QStringList& names, QStringView prefix) {
    CountCheck check(count);
    check.Add(names, prefix, count);
    return check.Held();
}

QStringList KeysOf(const TMemIniFile& store, const QString& section) {
    TStringList keys;
    store.ReadSection(section, keys);
    return keys.Lines();
}

QStringList SectionsOf(const TMemIniFile& store) {
    TStringList sections;
    store.ReadSections(sections);
    return sections.Lines();
}

// Has to agree with ColumnSection, which appends the number. "Main.gr.Column2" then gives index 2,
// while a section below that column fails the digit test.
QString ColumnPrefix(const QString& gridSection) {
    return SubSection(gridSection, QStringLiteral("Column"));
}

struct Escape {
    QChar character;
    QString text;
};

const std::array<Escape, 3>& Escapes() {
    static const std::array<Escape, 3> escapes{{
        {u'\t', QStringLiteral("_#9_")},
        {u'\r', QStringLiteral("_#13_")},
        {u'\n', QStringLiteral("_#10_")},
    }};
    return escapes;
}

}  // namespace

QString EscapeText(QString text) {
    for (const Escape& escape : Escapes())
        text.replace(escape.character, escape.text);
    return text;
}

QString UnescapeText(QString text) {
    // Each escape starts with an underscore, so a text without one is returned without the three
    // searches.
    if (!text.contains(u'_'))
        return text;
    for (const Escape& escape : Escapes())
        text.replace(escape.text, QString(escape.character));
    return text;
}

QString FormatInteger(qint64 value) {
    return QString::number(value);
}

bool ParseInteger(const QString& text, int& value) {
    return TryStrToInt(text, value);
}

bool ParseInteger64(const QString& text, qint64& value) {
    return TryStrToInt64(text, value);
}

QString FormatDateTime(TDateTime value) {
    int year, month, day, hour, minute, second, msec;
    DecodeDate(value, year, month, day);
    DecodeTime(value, hour, minute, second, msec);
    QString text = QString::asprintf("%04d-%02d-%02d", year, month, day);
    // Milliseconds alone also bring out the time: a quarter second past midnight ends in "
    // 00:00:00.250", because the reading pattern accepts a fraction only after the seconds.
    if (hour != 0 || minute != 0 || second != 0 || msec != 0)
        text += QString::asprintf(" %02d:%02d:%02d", hour, minute, second);
    if (msec != 0)
        text += QString::asprintf(".%03d", msec);
    return text;
}

bool ParseDateTime(const QString& text, TDateTime& value, const TFormatSettings& settings) {
    static const QRegularExpression iso(
        QStringLiteral(R"(^\s*(\d{4})-(\d{2})-(\d{2})(?: (\d{2}):(\d{2}):(\d{2})(?:\.(\d{3}))?)?\s*$)"));
    const QRegularExpressionMatch match = iso.match(text);
    if (!match.hasMatch())
        return TryStrToDateTime(text, value, settings);
    // A group that did not take part in the match is captured as an empty string, which toInt
    // turns into 0; a date alone thus gets midnight.
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    TDateTime date = 0;
    TDateTime time = 0;
    // The pattern checks digits, not the calendar. "2023-02-30" matches but is refused here,
    // without a second try in the locale's form, and value keeps what it held.
    if (!TryEncodeDate(number(1), number(2), number(3), date) ||
        !TryEncodeTime(number(4), number(5), number(6), number(7), time))
        return false;
    value = ComposeDateTime(date, time);
    return true;
}

const QString ItemsCountKey = QStringLiteral("ItemsCount");

QString ItemKey(int index) {
    return QStringLiteral("Item") + QString::number(index);
}

QString SubSection(const QString& section, const QString& name) {
    return section + u'.' + name;
}

QString ColumnSection(const QString& gridSection, int column) {
    return SubSection(gridSection, QStringLiteral("Column") + QString::number(column));
}

QString RowHeightKey(int row) {
    return QStringLiteral("RowHeight") + QString::number(row);
}

int ItemIndex(QStringView key) {
    const qint64 n = IndexAfter(key, u"Item");
    // IndexAfter can return ten-digit numbers beyond the range of int; these become -1 instead of
    // wrapping round.
    return n <= std::numeric_limits<int>::max() ? int(n) : -1;
}

int ItemsHeld(const TMemIniFile& store, const QString& section, int count) {
    return HeldOf(count, KeysOf(store, section), u"Item");
}

int ColumnsHeld(const TMemIniFile& store, const QString& gridSection, int count) {
    return HeldOf(count, SectionsOf(store), ColumnPrefix(gridSection));
}

// Row heights and column lists are separate lists in one check, so whichever has the most entries
// sets the bound. With a count of 1000, no heights and two columns of 400 items, the bound is 1056
// and the count stands.
int RowsHeld(const TMemIniFile& store, const QString& gridSection, int count) {
    CountCheck check(count);
    check.Add(KeysOf(store, gridSection), u"RowHeight", count);
    const QString columnPrefix = ColumnPrefix(gridSection);
    for (const QString& section : SectionsOf(store)) {
        int items = 0;
        // A column whose own count is missing or unreadable adds nothing. Otherwise that count
        // also limits its items, so leftovers past the end of its list do not support further
        // rows.
        if (IndexAfter(section, columnPrefix) >= 0 &&
            ParseInteger(store.ReadString(section, ItemsCountKey, QString()).trimmed(), items))
            check.Add(KeysOf(store, section), u"Item", std::min(items, count));
    }
    return check.Held();
}

bool LooksCompressed(QByteArrayView bytes) {
    // Window bits 15 make the first byte 0x78; the second makes the pair a multiple of 31.
    if (bytes.size() < 2 || quint8(bytes[0]) != 0x78)
        return false;
    // For the common second byte 0x9C the pair is 30876, which is 31 * 996. A header with the
    // dictionary bit set is refused, as such a stream cannot be inflated without its dictionary.
    const unsigned header = 0x78u * 256u + quint8(bytes[1]);
    const bool presetDictionary = (quint8(bytes[1]) & 0x20) != 0;
    return header % 31 == 0 && !presetDictionary;
}

std::unique_ptr<TMemIniFile> ReadSettingsFile(const QString& fileName) {
    return ReadSettingsBytes(FileAccess::ReadAll(fileName), fileName);
}

// fileName serves the error text alone; nothing is opened here. Empty or one-byte content counts
// as plain.
std::unique_ptr<TMemIniFile> ReadSettingsBytes(const QByteArray& bytes, const QString& fileName) {
    auto store = std::make_unique<TMemIniFile>();
    if (!LooksCompressed(bytes)) {
        store->LoadFromBytes(bytes);
        return store;
    }
    try {
        store->SetText(DecompressFileToString(bytes, QString()));
    } catch (const Exception& error) {
        // Rethrown so that the message names the file as well as the reason; the half-made store
        // is freed by its unique_ptr.
        throw Exception(FileAccess::OpenErrorText(fileName, error.Message() + u'.'));
    }
    return store;
}

}  // namespace SettingsCodec
