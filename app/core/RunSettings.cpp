/*
 * Settings travel between a file and a RunSettings through an ini store in the layout of the main
 * window: one section for each field, and a grid section with one section for each column. Reading
 * first decides by the file's kind, then checks that a store has a rule table before taking
 * anything from it. Writing rules goes through that same check, so only a file that reads as
 * settings is overwritten, and then only its grid sections change. A rule table file bypasses the
 * store in both directions.
 */
#include "core/RunSettings.h"

#include "core/RuleTableFile.h"

#include "persistence/core/SettingsCodec.h"
#include "persistence/core/TMemIniFileEx.h"
#include "persistence/core/TSettingsValues.h"
#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"
#include "platform/core/ShownName.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <array>

namespace {

// The sections the main window's persistence writes: its root form is "Main".
const QString kFormSection = QStringLiteral("Main");
// The grid's own section holds its counts; the cells lie in the column sections derived from this
// name.
const QString kGridSection = SettingsCodec::SubSection(kFormSection, QStringLiteral("gr"));

const QString kRowCountKey = QStringLiteral("RowCount");

// The argument ticked is the answer when the key is absent. A greyed box, 2, reads as not ticked.
bool ReadCheckBox(const TSettingsValues& values, const QString& name, bool ticked) {
    // A check box stores its state: 0 not ticked, 1 ticked, 2 greyed.
    return values.ReadInteger(SettingsCodec::SubSection(kFormSection, name), QStringLiteral("State"),
                              ticked ? 1 : 0) == 1;
}

}  // namespace

// Only a file that does not exist gives the defaults silently; a folder of that name is an error.
RunSettings ReadRunSettings(const QString& fileName) {
    RunSettings settings;
    if (!FileAccess::Exists(fileName))
        return settings;
    if (!FileAccess::IsFile(fileName))
        throw Exception(FileAccess::OpenErrorText(ShownPath(fileName), QStringLiteral("Not a file.")));
    if (RuleTableFile::IsTableFile(fileName)) {
        settings.rules = RuleTableFile::Read(fileName);
        return settings;
    }
    // The store made here lives until the inner call returns, and nothing of it is kept in the
    // result but values.
    return ReadRunSettings(*SettingsCodec::ReadSettingsFile(fileName), ShownPath(fileName));
}

RunSettings ReadRunSettings(TMemIniFile& store, const QString& fileName) {
    // Either section is enough: a store with the first column's cells but no section for the grid
    // itself still counts.
    if (!store.SectionExists(kGridSection) &&
        !store.SectionExists(SettingsCodec::ColumnSection(kGridSection, 0)))
        throw Exception(FileAccess::OpenErrorText(
            fileName, QStringLiteral("Not a settings file: it holds no rule table.")));
    RunSettings settings;
    const TSettingsValues values(store);

    settings.directory = values.ReadString(SettingsCodec::SubSection(kFormSection, QStringLiteral("eDir")),
                                           QStringLiteral("Text"), QString());
    // The defaults given here agree with the initial values in RunSettings, so a missing key and a
    // missing file mean the same. Change them together.
    settings.createBackup = ReadCheckBox(values, QStringLiteral("chBackup"), true);
    settings.logFiles = ReadCheckBox(values, QStringLiteral("chLogFiles"), false);
    settings.scope = ReadCheckBox(values, QStringLiteral("chExactScope"), false) ? ObjectScope::Exact
                                                                                 : ObjectScope::FirstEnd;
    settings.updateBinary = ReadCheckBox(values, QStringLiteral("chBinaryForms"), false);
    // An emptied field means the default, as an absent one does.
    const QString masks = values.ReadString(SettingsCodec::SubSection(kFormSection, QStringLiteral("eForms")),
                                            QStringLiteral("Text"), QString());
    // Trimmed only for the test; masks that hold something are kept as typed.
    if (!masks.trimmed().isEmpty())
        settings.formMasks = masks;

    std::array<TStringList, kRuleColumnCount> columns;
    int rowCount = 0;
    // Columns may differ in length; the longest one stands in for the row count when the RowCount
    // key is absent.
    for (int c = 0; c < kRuleColumnCount; ++c) {
        values.ReadStrings(SettingsCodec::ColumnSection(kGridSection, c), columns[size_t(c)]);
        rowCount = std::max(rowCount, columns[size_t(c)].Count());
    }
    rowCount = SettingsCodec::RowsHeld(store, kGridSection,
                                       values.ReadInteger(kGridSection, kRowCountKey, rowCount));

    // Row 0 holds the titles, so a rowCount of 4 reads rows 1 to 3. A column too short for a row
    // gives an empty cell rather than an error.
    for (int row = 1; row < rowCount; ++row) {
        settings.rules.append(RuleFromCells([&](RuleColumn c) {
            const TStringList& column = columns[size_t(c)];
            return row < column.Count() ? column[row] : QString();
        }));
    }
    return settings;
}

// Changes only the store; writing it to disk is left to the caller.
void WriteRuleTable(TMemIniFile& store, const RuleTable& rules) {
    // The grid's rows: the titles, the rules, and the empty row it adds for a new rule.
    const int rowCount = int(rules.size()) + 2;
    const QStringList& titles = RuleTableFile::ColumnTitles();
    TSettingsValues values(store);
    // The names are gathered before any key is deleted. Row heights go because the rows they were
    // saved for are replaced.
    TStringList keys;
    store.ReadSection(kGridSection, keys);
    for (const QString& key : keys.Lines())
        if (key.startsWith(QStringLiteral("RowHeight"), Qt::CaseInsensitive))
            store.DeleteKey(kGridSection, key);
    values.WriteInteger(kGridSection, QStringLiteral("ColCount"), kRuleColumnCount);
    values.WriteInteger(kGridSection, kRowCountKey, rowCount);
    for (int c = 0; c < kRuleColumnCount; ++c) {
        // Each column gets exactly rowCount cells: for 3 rules, the title, 3 cells and an empty
        // one make 5.
        TStringList cells;
        cells.Add(titles[c]);
        for (const UpdateRule& rule : rules)
            cells.Add(RuleCellText(rule, RuleColumn(c)));
        cells.Add(QString());
        const QString section = SettingsCodec::ColumnSection(kGridSection, c);
        // The column's width stays; its cells are replaced whole.
        const QString width = store.ReadString(section, QStringLiteral("Width"), QString());
        // The erase takes the width along, so it is read before and put back after. A column that
        // had none gets none.
        store.EraseSection(section);
        if (!width.isEmpty())
            store.WriteString(section, QStringLiteral("Width"), width);
        values.WriteStrings(section, cells);
    }
}

// An existing settings file is read and checked in full before the store is filled, so a refusal
// leaves it untouched.
void WriteRules(const QString& fileName, const RuleTable& rules) {
    if (RuleTableFile::IsTableFile(fileName)) {
        RuleTableFile::Write(fileName, rules);
        return;
    }
    // A settings file keeps everything but its rules: the window's place, directory, options.
    TMemIniFileEx store;
    if (QFileInfo::exists(fileName)) {
        const QByteArray bytes = FileAccess::ReadAll(fileName);
        const std::unique_ptr<TMemIniFile> existing = SettingsCodec::ReadSettingsBytes(bytes, fileName);
        ReadRunSettings(*existing, fileName);  // refuses to overwrite a file of something else
        store.SetText(existing->Text());
        // Judged from the raw bytes, as the text taken over from the parsed store no longer shows
        // it.
        store.SetUseCompress(SettingsCodec::LooksCompressed(bytes));
    }
    WriteRuleTable(store, rules);
    // The store was made without a file name, so it must get one before UpdateFile.
    store.Rename(fileName);
    store.UpdateFile();
}

// Only picks a path: neither the file nor its folder is made here.
QString DefaultSettingsFile() {
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString name = program.completeBaseName() + QStringLiteral(".ini");
    const QString beside = program.path() + u'/' + name;
    const QFileInfo existing(beside);
    // An existing file decides by its own permission, so a read-only one beside the program sends
    // the settings to the user's folder. Without a file, the program's folder must be writable for
    // one to be made.
    if (existing.exists() ? existing.isWritable() : QFileInfo(program.path()).isWritable())
        return beside;
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + u'/' + name;
}
