#pragma once

#include "platform/core/TextEncoding.h"
#include "platform/core/TStringList.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <optional>
#include <vector>

// An INI store held in memory: ordered sections of ordered lines, section and key names
// compared without regard to case, lookups by hash (never a scan of every key).
class TMemIniFile {
public:
    // Reads fileName as plain text when it is an existing file (in encoding when given, else
    // by its byte-order mark, else in the ANSI code page); an empty store otherwise.
    // Throws Exception "Cannot open file ..." when the file exists but cannot be read.
    explicit TMemIniFile(const QString& fileName = QString(),
                         std::optional<TEncoding> encoding = std::nullopt);
    virtual ~TMemIniFile();
    TMemIniFile(const TMemIniFile&) = delete;
    TMemIniFile& operator=(const TMemIniFile&) = delete;

    const QString& FileName() const;
    // Changes the target file name without reading anything.
    void Rename(const QString& fileName);
    // The encoding given at creation, else the one found when the file was read, else ANSI.
    TEncoding Encoding() const;

    QString ReadString(const QString& section, const QString& ident, const QString& def) const;
    // The value of ident in section; nothing when the section has no such key.
    std::optional<QString> ReadValue(const QString& section, const QString& ident) const;
    void WriteString(const QString& section, const QString& ident, const QString& value);
    bool SectionExists(const QString& section) const;  // a section with at least one line
    bool ValueExists(const QString& section, const QString& ident) const;
    // The Read... listings clear their list first; GetStrings appends.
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

    // The INI text, each line followed by CR LF.
    QString Text() const;
    // Replaces the content by parsing text split into lines at CR LF, LF or CR.
    void SetText(QStringView text);

    // Replaces the content by parsing bytes read as a file is (the encoding given at creation,
    // else the byte-order mark, else the ANSI code page) and remembers the encoding found.
    void LoadFromBytes(QByteArrayView bytes);
    // The bytes UpdateFile writes: the text in the store's encoding, byte-order mark first
    // when it has one. A store in the ANSI code page that was not given that encoding
    // explicitly writes UTF-8 with byte-order mark when its text holds characters the code
    // page lacks, so nothing is lost.
    QByteArray SaveToBytes() const;

    // Writes SaveToBytes() to the target name (safely: temporary file and rename); an empty
    // target name writes nothing. Throws Exception "Cannot create file ..." on failure.
    virtual void UpdateFile();

private:
    struct Data;
    std::unique_ptr<Data> d;
};
