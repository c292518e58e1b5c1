#include "core/RunSettings.h"

#include "persistence/core/SettingsCodec.h"
#include "persistence/core/TSettingsValues.h"
#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <array>

namespace {

// The sections the main window's persistence writes: its root form is "Main".
const QString kFormSection = QStringLiteral("Main");
const QString kGridSection = SettingsCodec::SubSection(kFormSection, QStringLiteral("gr"));

bool ReadCheckBox(const TSettingsValues& values, const QString& name, bool ticked) {
    // A check box stores its state: 0 not ticked, 1 ticked, 2 greyed.
    return values.ReadInteger(SettingsCodec::SubSection(kFormSection, name), QStringLiteral("State"),
                              ticked ? 1 : 0) == 1;
}

}  // namespace

RunSettings ReadRunSettings(const QString& fileName) {
    RunSettings settings;
    if (!QFileInfo::exists(fileName))
        return settings;
    if (!QFileInfo(fileName).isFile())
        throw Exception(FileAccess::OpenErrorText(fileName, QStringLiteral("Not a file.")));
    return ReadRunSettings(*SettingsCodec::ReadSettingsFile(fileName), fileName);
}

RunSettings ReadRunSettings(TMemIniFile& store, const QString& fileName) {
    if (!store.SectionExists(kGridSection) &&
        !store.SectionExists(SettingsCodec::ColumnSection(kGridSection, 0)))
        throw Exception(FileAccess::OpenErrorText(
            fileName, QStringLiteral("Not a settings file: it holds no rule table.")));
    RunSettings settings;
    const TSettingsValues values(store);

    settings.Directory = values.ReadString(SettingsCodec::SubSection(kFormSection, QStringLiteral("eDir")),
                                           QStringLiteral("Text"), QString());
    settings.CreateBackup = ReadCheckBox(values, QStringLiteral("chBackup"), true);
    settings.LogFiles = ReadCheckBox(values, QStringLiteral("chLogFiles"), false);
    settings.Scope = ReadCheckBox(values, QStringLiteral("chExactScope"), false) ? ObjectScope::Exact
                                                                                 : ObjectScope::FirstEnd;

    std::array<TStringList, kRuleColumnCount> columns;
    int rowCount = 0;
    for (int c = 0; c < kRuleColumnCount; ++c) {
        values.ReadStrings(SettingsCodec::ColumnSection(kGridSection, c), columns[size_t(c)]);
        rowCount = std::max(rowCount, columns[size_t(c)].Count());
    }
    rowCount = SettingsCodec::RowsHeld(
        store, kGridSection, values.ReadInteger(kGridSection, QStringLiteral("RowCount"), rowCount));

    for (int row = 1; row < rowCount; ++row) {
        settings.Rules.append(RuleFromCells([&](RuleColumn c) {
            const TStringList& column = columns[size_t(c)];
            return row < column.Count() ? column[row] : QString();
        }));
    }
    return settings;
}

QString DefaultSettingsFile() {
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString name = program.completeBaseName() + QStringLiteral(".ini");
    const QString beside = program.path() + u'/' + name;
    const QFileInfo existing(beside);
    if (existing.exists() ? existing.isWritable() : QFileInfo(program.path()).isWritable())
        return beside;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u'/' + name;
}
