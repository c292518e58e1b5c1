#pragma once

#include "TStringList.h"
#include "TextEncoding.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// An INI store held in memory: ordered sections of ordered lines, section and key names
// compared without regard to case, lookups by hash (never a scan of every key).
class TMemIniFile {
public:
    // Reads fileName as plain text when it exists (in encoding when given, else by its
    // byte-order mark, else in the ANSI code page); an empty store otherwise.
    explicit TMemIniFile(const QString& fileName = QString(),
                         std::optional<TEncoding> encoding = std::nullopt);
    virtual ~TMemIniFile();

    const QString& FileName() const;
    // Changes the target file name without reading anything.
    void Rename(const QString& fileName);
    TEncoding Encoding() const;

    QString ReadString(const QString& section, const QString& ident, const QString& def) const;
    void WriteString(const QString& section, const QString& ident, const QString& value);
    bool SectionExists(const QString& section) const;  // a section with at least one line
    bool ValueExists(const QString& section, const QString& ident) const;
    void ReadSections(TStringList& sections) const;
    void ReadSection(const QString& section, TStringList& keys) const;         // key names
    void ReadSectionValues(const QString& section, TStringList& lines) const;  // lines as stored
    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& ident);
    void Clear();

    // The INI text as lines: "[section]", its lines, one empty line, for every section.
    void GetStrings(TStringList& lines) const;
    // Replaces the content by parsing lines.
    void SetStrings(const TStringList& lines);

    // Writes the whole text to the target name (safely: temporary file and rename).
    // Throws Exception "Cannot create file ..." on failure.
    virtual void UpdateFile();

private:
    struct Data;
    std::unique_ptr<Data> d;
};
