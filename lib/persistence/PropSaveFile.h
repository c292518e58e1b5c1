#pragma once

#include "persistence/core/TMemIniFileEx.h"
#include "persistence/core/TSettingsValues.h"
#include "platform/core/DateTime.h"
#include "platform/core/TextEncoding.h"
#include "platform/core/TStringList.h"
#include "platform/gui/TComponent.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>

class QIODevice;
class TFont;

// Enters with no encoding; the handler may choose one for a plain settings file.
using TGetEncodingEvent = std::function<void(std::optional<TEncoding>& Encoding)>;
// Owns one in-memory settings store and binds it to a settings file (plain or compressed) or
// a stream, with typed access to its values. Loads when loaded from a form description and
// saves when destroyed.
class TPropSaveFile : public TNonVisualComponent {
    Q_OBJECT
    Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)
    Q_PROPERTY(bool DisableAll READ DisableAll WRITE SetDisableAll)
    Q_PROPERTY(bool CompressFile READ CompressFile WRITE SetCompressFile)
    Q_PROPERTY(bool UseAsGlobalFile READ UseAsGlobalFile WRITE SetUseAsGlobalFile)
    // ---- Construction, settings, loading and saving the file (PropSaveFile.cpp)
public:
    explicit TPropSaveFile(TComponent* owner);
    ~TPropSaveFile() override;

    void Loaded() override;

    const QString& FileName() const { return FFileName; }
    // Re-targets an existing store to a non-empty value, unchanged and without reading.
    void SetFileName(const QString& value);
    // Switches writing to disk and to streams off.
    bool DisableAll() const { return FDisableAll; }
    void SetDisableAll(bool value) { FDisableAll = value; }
    bool CompressFile() const { return FCompressFile; }
    // Sets the store's flag too; nothing is read or written.
    void SetCompressFile(bool value);
    bool UseAsGlobalFile() const { return FUseAsGlobalFile; }
    // Turned on, registers this component as the library-wide settings file.
    void SetUseAsGlobalFile(bool value);

    TGetEncodingEvent OnGetIniFileEncoding;
    // Replace the automatic load and save.
    TNotifyEvent OnLoadContent;
    TNotifyEvent OnSaveContent;
    TReadValueEvent OnReadValue;
    TWriteValueEvent OnWriteValue;

    // Replaces the store by one read from AFileName; an empty name reloads the store's target,
    // else names the configured or the default file. Never changes FileName.
    void LoadFile(const QString& AFileName = QString());
    // True when written or when there is nothing to write (no store, DisableAll); false on
    // failure, also for a store without a file to go to (filled from a stream or a handler);
    // the previous file stays whole. SaveFile also shows "Error during saving file ...".
    bool SaveFile(const QString& AFileName = QString());
    bool SaveFileSilent(const QString& AFileName = QString());
    // The rest of Source, compressed when CompressFile, else text in the ANSI code page.
    // Throws Exception for data that cannot be inflated, leaving the store unchanged.
    void LoadFromStream(QIODevice& Source);
    void SaveToStream(QIODevice& Dest);
    // The store's target name; empty without a store.
    QString GetFileName() const;
    // Converts a plain settings file into a compressed one; FileName becomes DestFileName. The
    // original is deleted only when a different file was really written.
    void DoCompressFile(const QString& OrigFileName, const QString& DestFileName, bool DeleteOrigFile);

protected:
    void CreateIniFile(const QString& AFileName, bool Recreate);
    bool InternalSaveFile(const QString& AFileName, bool ShowErr);

private:
    void SaveOnDestruction();
    // The store, made empty and without target name when there is none yet.
    TMemIniFileEx& Store();

    // ---- Typed values and lists (PropSaveFile_typed.cpp)
public:
    // Typed values, encoded as TSettingsValues says.
    QVariant ReadVariant(const QString& Section, const QString& Ident, const QVariant& Default);
    // A value that is (or that OnWriteValue turns into) NullVariant() deletes the key.
    void WriteVariant(const QString& Section, const QString& Ident, const QVariant& Value);
    QString ReadString(const QString& Section, const QString& Ident, const QString& Default);
    void WriteString(const QString& Section, const QString& Ident, const QString& Value);
    int ReadInteger(const QString& Section, const QString& Ident, int Default);
    void WriteInteger(const QString& Section, const QString& Ident, int Value);
    quint16 ReadWord(const QString& Section, const QString& Ident, quint16 Default);
    void WriteWord(const QString& Section, const QString& Ident, quint16 Value);
    bool ReadBool(const QString& Section, const QString& Ident, bool Default);
    void WriteBool(const QString& Section, const QString& Ident, bool Value);
    TDateTime ReadDateTime(const QString& Section, const QString& Ident, TDateTime Default);
    void WriteDateTime(const QString& Section, const QString& Ident, TDateTime Value);
    double ReadFloat(const QString& Section, const QString& Ident, double Default);
    void WriteFloat(const QString& Section, const QString& Ident, double Value);

    // A list in a section of its own: "ItemsCount" and "Item0", "Item1", ...
    void WriteStrings(const QString& Key, const TStringList& L);
    void ReadStrings(const QString& Key, TStringList& L);
    void DeleteStrings(const QString& Key);
    // Stored counts as far as the store backs them (SettingsCodec::ItemsHeld and its kin).
    int ItemsHeld(const QString& Key, int Count);
    int ColumnsHeld(const QString& gridKey, int Count);
    int RowsHeld(const QString& gridKey, int Count);

private:
    TSettingsValues Values();

    // ---- Sections and keys of the store (PropSaveFile_sections.cpp)
public:
    // Direct store operations: no escaping, no events. Without a store they act on an empty
    // one made on demand.
    bool SectionExists(const QString& Section);
    bool ValueExists(const QString& Section, const QString& Ident);
    // The section's lines as stored (key=value, still escaped); Strings is cleared first.
    void ReadSection(const QString& Section, TStringList& Strings);
    // Writes each "key=value" line (a line without "=" is a key with an empty value).
    void WriteSection(const QString& Section, const TStringList& Strings);
    void EraseSection(const QString& Section);
    void DeleteKey(const QString& Section, const QString& Ident);
    // Empties the store; nothing is written.
    void Clear();
    // Erase the sections whose names match at least one mask / match none.
    void EraseSectionWithMasks(const QStringList& SectionMasks);
    void EraseSectionExceptMasks(const QStringList& SectionMasks);
    // Appends the lines of the INI text to List.
    void GetStrings(TStringList& List);
    void SetStrings(const TStringList& List);
    // The first section holding a line that matches the mask Line; empty without a match.
    QString GetSectionFromLine(const QString& Line);

private:
    void EraseSectionsByMasks(const QStringList& SectionMasks, bool eraseMatching);

    // ---- Fonts (PropSaveFile_fonts.cpp)
public:
    // Sizes are stored for a ratio of 1: divided by ScaleRatio when written, multiplied when
    // read, rounded half to even.
    void WriteFont(const QString& Key, const TFont& Font, double ScaleRatio);
    void ReadFont(const QString& Key, TFont& Font, double ScaleRatio);
    void DeleteFont(const QString& Key);

    // ---- State
private:
    std::unique_ptr<TMemIniFileEx> IniFile;
    QString FFileName;
    bool FDisableAll = false;
    bool FCompressFile = false;
    bool FUseAsGlobalFile = false;
};
