#pragma once

#include <QString>

// Whether a file can be the window's settings file: the window reads it at start or on "Load
// setting" and writes its state over it at exit, so a file that does not read as its settings
// (a form file, a binary or empty file, a settings file of something else) must never become it.
struct SettingsFileCheck {
    // Empty when the file is missing (it is made at exit) or holds settings of formKey's window;
    // otherwise the message that refuses it, naming it.
    QString problem;
    // It is one zlib stream, and is to be written back as one.
    bool compressed = false;
};

SettingsFileCheck CheckSettingsFile(const QString& fileName, const QString& formKey);

// Renames a damaged settings file to a free name beside it ("quorvane.ini.damaged", then
// "quorvane.ini.damaged-2", ...); the new name, or empty when it could not be moved.
QString KeepAside(const QString& fileName);
