#pragma once

#include "platform/core/TextEncoding.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

class QObject;

// An ordered list of texts with an optional object per entry, name=value access and
// encoding-aware loading and saving. Indices are 0-based, as in the design.
class TStringList {
public:
    TStringList() = default;
    explicit TStringList(QStringList lines);

    int Count() const { return int(lines_.size()); }
    bool IsEmpty() const { return lines_.isEmpty(); }
    const QString& operator[](int index) const { return lines_[index]; }
    const QString& Strings(int index) const { return lines_[index]; }
    void SetStrings(int index, const QString& text) { lines_[index] = text; }
    const QStringList& Lines() const { return lines_; }

    int Add(const QString& text, QObject* object = nullptr);
    void Insert(int index, const QString& text, QObject* object = nullptr);
    void Delete(int index);
    void Move(int from, int to);
    void Clear();
    void Assign(const TStringList& other) { *this = other; }

    QObject* Objects(int index) const { return objects_[size_t(index)]; }
    void SetObjects(int index, QObject* object) { objects_[size_t(index)] = object; }

    bool CaseSensitive() const { return caseSensitive_; }
    void SetCaseSensitive(bool value) { caseSensitive_ = value; }
    int IndexOf(QStringView text) const;

    // name=value entries: the name is the text before the first '='.
    QString Names(int index) const;
    QString ValueFromIndex(int index) const;
    int IndexOfName(QStringView name) const;
    QString Values(QStringView name) const;
    // An empty value removes the entry; an unknown name appends one.
    void SetValues(const QString& name, const QString& value);

    // Each entry followed by CR LF.
    QString Text() const;
    // Replaces the entries by the lines of text, split at CR LF, LF or CR.
    void SetText(QStringView text);

    // Decodes bytes (by encoding, else by byte-order mark, else ANSI) into lines; remembers
    // the encoding found for SaveToFile.
    void LoadFromBytes(QByteArrayView bytes, std::optional<TEncoding> encoding = std::nullopt);
    // Throws Exception "Cannot open file ...".
    void LoadFromFile(const QString& path, std::optional<TEncoding> encoding = std::nullopt);
    QByteArray SaveToBytes() const;
    // Writes safely (temporary file and rename); throws Exception "Cannot create file ...".
    void SaveToFile(const QString& path) const;

    TEncoding Encoding() const { return encoding_; }
    void SetEncoding(TEncoding encoding) { encoding_ = encoding; }

    void BeginUpdate() { ++updateCount_; }
    void EndUpdate() { --updateCount_; }
    int UpdateCount() const { return updateCount_; }

    // Splits text into lines at CR LF, LF or CR; a final line break adds no empty line.
    static QStringList SplitLines(QStringView text);

private:
    QStringList lines_;
    std::vector<QObject*> objects_;
    TEncoding encoding_ = TEncoding::ANSI();
    bool caseSensitive_ = false;
    int updateCount_ = 0;
};
