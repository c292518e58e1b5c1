#include "RunSettings.h"

#include "Exception.h"
#include "FileAccess.h"
#include "TMemIniFile.h"

#include <QFileInfo>
#include <array>

namespace {

constexpr int kRuleColumns = 7;
const QString kGridSection = QStringLiteral("Main.gr");

QString Unescape(QString text) {
    return text.replace(QStringLiteral("_#9_"), QStringLiteral("\t"));
}

// Integers as the settings store writes and reads them: decimal, or hexadecimal after "$" or "0x".
bool ReadInteger(const TMemIniFile& ini, const QString& section, const QString& key, int& value) {
    const QString text = ini.ReadString(section, key, QString()).trimmed();
    bool ok = false;
    int parsed = 0;
    if (text.size() > 2 && text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
        parsed = text.mid(2).toInt(&ok, 16);
    else if (text.startsWith(u'$'))
        parsed = text.mid(1).toInt(&ok, 16);
    else
        parsed = text.toInt(&ok, 10);
    if (ok)
        value = parsed;
    return ok;
}

bool ReadCheckBox(const TMemIniFile& ini, const QString& name, bool ticked) {
    int state = ticked ? 1 : 0;
    ReadInteger(ini, QStringLiteral("Main.") + name, QStringLiteral("State"), state);
    return state == 1;
}

// A column as a string list: "ItemsCount" lines "Item0", "Item1", ...
QStringList ReadColumn(const TMemIniFile& ini, int column) {
    const QString section = kGridSection + QStringLiteral(".Column%1").arg(column);
    int count = 0;
    ReadInteger(ini, section, QStringLiteral("ItemsCount"), count);
    QStringList cells;
    for (int row = 0; row < count; ++row)
        cells.append(Unescape(ini.ReadString(section, QStringLiteral("Item%1").arg(row), QString())));
    return cells;
}

}  // namespace

RunSettings ReadRunSettings(const QString& fileName) {
    RunSettings settings;
    if (!QFileInfo::exists(fileName))
        return settings;
    if (!QFileInfo(fileName).isFile())
        throw Exception(FileAccess::OpenErrorText(fileName, QStringLiteral("Not a file.")));
    FileAccess::ReadAll(fileName);  // raises the open error for an unreadable file
    const TMemIniFile ini(fileName);

    settings.Directory =
        Unescape(ini.ReadString(QStringLiteral("Main.eDir"), QStringLiteral("Text"), QString()));
    settings.CreateBackup = ReadCheckBox(ini, QStringLiteral("chBackup"), true);
    settings.LogFiles = ReadCheckBox(ini, QStringLiteral("chLogFiles"), false);

    std::array<QStringList, kRuleColumns> columns;
    int rowCount = 0;
    for (int c = 0; c < kRuleColumns; ++c) {
        columns[size_t(c)] = ReadColumn(ini, c);
        rowCount = std::max(rowCount, int(columns[size_t(c)].size()));
    }
    ReadInteger(ini, kGridSection, QStringLiteral("RowCount"), rowCount);

    const auto cell = [&](int c, int row) { return columns[size_t(c)].value(row); };
    for (int row = 1; row < rowCount; ++row) {
        UpdateRule rule;
        rule.ClassMask = cell(0, row);
        rule.PropMask = cell(1, row);
        rule.OldValueMask = cell(2, row);
        rule.NewValue = cell(3, row);
        rule.DeleteProp = cell(4, row).compare(QStringLiteral("1"), Qt::CaseInsensitive) == 0;
        rule.CompMask = cell(5, row);
        rule.NewClass = cell(6, row);
        settings.Rules.append(rule);
    }
    return settings;
}
