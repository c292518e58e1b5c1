#pragma once

#include "core/RuleRewriter.h"
#include "core/UpdateRule.h"
#include "platform/core/TMemIniFile.h"

#include <QString>

// What the main window's settings file holds for a run: the directory, the options and the
// rule table.
struct RunSettings {
    QString directory;
    bool createBackup = true;
    bool logFiles = false;
    ObjectScope scope = ObjectScope::FirstEnd;  // files without the key keep the design's scope
    bool updateBinary = false;                  // without the key binary forms are skipped
    QString formMasks = QStringLiteral("*.dfm");
    RuleTable rules;
};

// Reads a settings file as the main window saves it, or a rule table file (".tsv", ".csv":
// the rules with the defaults of everything else); a missing file gives the defaults.
// Throws Exception "Cannot open file ..." when the file exists but cannot be read or holds no
// rule table (an empty or binary file, or a settings file of something else), and one naming
// the line of a rule table that cannot be read.
RunSettings ReadRunSettings(const QString& fileName);
// The same for the store read from the file fileName.
RunSettings ReadRunSettings(TMemIniFile& store, const QString& fileName);

// Puts the rules into the store as the window's grid saves them (the title row, the rules and
// the empty new row), replacing the rules it held and keeping the columns' widths.
void WriteRuleTable(TMemIniFile& store, const RuleTable& rules);
// Writes the rules to a rule table file or, by any other name, into a settings file: an
// existing one keeps all else it holds (and its compression), a new one holds only the rules.
// Throws Exception when the file cannot be written, or exists and is not a settings file.
void WriteRules(const QString& fileName, const RuleTable& rules);

// The settings file the main window remembers its state in and "quorvane run" reads by
// default: the executable's path with the extension ".ini", or, where the program cannot write
// beside itself (an installed program), that name in the user's configuration folder.
QString DefaultSettingsFile();
