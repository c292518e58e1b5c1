#pragma once

#include "core/RuleRewriter.h"
#include "core/UpdateRule.h"
#include "platform/core/TMemIniFile.h"

#include <QString>

// What the main window's settings file holds for a run: the directory, the options and the
// rule table.
struct RunSettings {
    QString Directory;
    bool CreateBackup = true;
    bool LogFiles = false;
    ObjectScope Scope = ObjectScope::FirstEnd;  // files without the key keep the design's scope
    RuleTable Rules;
};

// Reads a settings file as the main window saves it; a missing file gives the defaults.
// Throws Exception "Cannot open file ..." when the file exists but cannot be read or holds no
// rule table (an empty or binary file, or a settings file of something else).
RunSettings ReadRunSettings(const QString& fileName);
// The same for the store read from the file fileName.
RunSettings ReadRunSettings(TMemIniFile& store, const QString& fileName);

// The settings file the main window remembers its state in and "quorvane run" reads by
// default: the executable's path with the extension ".ini", or, where the program cannot write
// beside itself (an installed program), that name in the user's configuration folder.
QString DefaultSettingsFile();
