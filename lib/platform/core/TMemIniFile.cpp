#include "platform/core/TMemIniFile.h"

#include "platform/core/FileAccess.h"
#include "platform/core/LineBreaks.h"
#include "platform/core/TrimText.h"

#include <QFileInfo>
#include <QVarLengthArray>
#include <list>

namespace {

// The hash key of a section or key name: names equal without regard to case share it.
// Simple case folding. ASCII names, the rule, take a fast path without allocating: a name
// already in lower case is shared, another is folded into a buffer the key refers to (names
// are looked up far more often than added).
class FoldedName {
public:
    explicit FoldedName(const QString& name) {
        // One pass with one comparison a character: lookups run all the time.
        const char16_t* chars = QStringView(name).utf16();
        const qsizetype n = name.size();
        buffer_.resize(n);
        char16_t* out = buffer_.data();
        char16_t bits = 0;      // every bit of any character
        char16_t lowering = 0;  // set when a letter was upper case
        for (qsizetype i = 0; i < n; ++i) {
            const char16_t c = chars[i];
            const char16_t caseBit = char16_t(c - u'A') < 26 ? 0x20 : 0;
            out[i] = char16_t(c | caseBit);
            bits |= c;
            lowering |= caseBit;
        }
        if (bits >= 0x80 || !lowering) {
            buffer_.clear();
            key_ = bits >= 0x80 ? name.toCaseFolded() : name;
            return;
        }
        key_ = QString::fromRawData(reinterpret_cast<const QChar*>(out), n);
    }
    FoldedName(const FoldedName&) = delete;
    FoldedName& operator=(const FoldedName&) = delete;

    // For lookups: valid while this object lives.
    const QString& Key() const { return key_; }
    // For keeping: a string of its own.
    QString Owned() const { return buffer_.isEmpty() ? key_ : QString(key_.constData(), key_.size()); }

private:
    QVarLengthArray<char16_t, 64> buffer_;
    QString key_;
};

// One stored line: a key line (key and value, written as "key=value") or a parsed line
// without "=", held as its text in value.
struct Line {
    QString key;
    QString value;
    bool hasKey = true;

    QString Text() const { return hasKey ? key + u'=' + value : value; }
    qsizetype TextSize() const { return hasKey ? key.size() + 1 + value.size() : value.size(); }
    void AppendTo(QString& text) const {
        if (hasKey)
            text.append(key).append(u'=');
        text.append(value);
    }
};

struct Section {
    QString name;
    std::list<Line> lines;
    QHash<QString, std::list<Line>::iterator> keys;  // folded key -> its line

    // Writes a key line: replaces the line of the key in place, or appends one.
    void Put(Line line) {
        const FoldedName folded(line.key);
        const auto found = keys.constFind(folded.Key());
        if (found != keys.cend()) {
            *found.value() = std::move(line);
            return;
        }
        lines.push_back(std::move(line));
        keys.insert(folded.Owned(), std::prev(lines.end()));
    }

    const Line* Find(const QString& ident) const {
        const auto found = keys.constFind(FoldedName(ident).Key());
        return found == keys.cend() ? nullptr : &*found.value();
    }
};

}  // namespace

struct TMemIniFile::Data {
    QString fileName;
    // The encoding the caller asked for, if any; it is passed on to every decoding, while the next
    // field holds the one in effect.
    std::optional<TEncoding> givenEncoding;
    TEncoding encoding = TEncoding::ANSI();
    std::list<Section> sections;
    QHash<QString, std::list<Section>::iterator> index;  // folded name -> its section

    const Section* Find(const QString& name) const {
        const auto found = index.constFind(FoldedName(name).Key());
        return found == index.cend() ? nullptr : &*found.value();
    }

    Section* Find(const QString& name) {
        const auto found = index.constFind(FoldedName(name).Key());
        return found == index.cend() ? nullptr : &*found.value();
    }

    // The section of that name, appended at the end when there is none yet.
    Section& Obtain(const QString& name) {
        const FoldedName folded(name);
        const auto found = index.constFind(folded.Key());
        if (found != index.cend())
            return *found.value();
        sections.push_back(Section{name, {}, {}});
        index.insert(folded.Owned(), std::prev(sections.end()));
        return sections.back();
    }

    void Clear() {
        // The index holds iterators into sections, so neither may be emptied without the other.
        index.clear();
        sections.clear();
    }

    // Parsing state: the section that the next lines belong to, none before the first header.
    struct Parser {
        Data& data;
        // The pointer stays good while sections are added, since list nodes do not move; clearing
        // the data during a parse would leave it dangling.
        Section* current = nullptr;

        void Feed(QStringView raw) {
            const QStringView line = TrimText(raw);
            if (line.isEmpty() || line.front() == u';')
                return;
            if (line.front() == u'[' && line.back() == u']') {
                // A repeated header continues the section it names.
                current = &data.Obtain(TrimText(line.sliced(1, line.size() - 2)).toString());
                return;
            }
            if (!current)
                return;
            const qsizetype eq = line.indexOf(u'=');
            if (eq < 0) {
                current->lines.push_back(Line{QString(), line.toString(), false});
                return;
            }
            // A repeated key: the later line replaces the earlier one in place.
            current->Put(Line{TrimText(line.first(eq)).toString(), TrimText(line.sliced(eq + 1)).toString()});
        }
    };

    void ParseText(QStringView text) {
        Clear();
        Parser parser{*this};
        ForEachTextLine(text, [&parser](QStringView line) { parser.Feed(line); });
    }
};

TMemIniFile::TMemIniFile(const QString& fileName, std::optional<TEncoding> encoding)
    : d(std::make_unique<Data>()) {
    d->fileName = fileName;
    d->givenEncoding = encoding;
    d->encoding = encoding.value_or(TEncoding::ANSI());
    // A missing file is no error: the object starts empty, and UpdateFile can create the file.
    if (!fileName.isEmpty() && QFileInfo(fileName).isFile())
        LoadFromBytes(FileAccess::ReadAll(fileName));
}

TMemIniFile::~TMemIniFile() = default;

const QString& TMemIniFile::FileName() const {
    return d->fileName;
}

void TMemIniFile::Rename(const QString& fileName) {
    // Only the name changes; nothing is read or moved, and the next UpdateFile writes under the
    // new name.
    d->fileName = fileName;
}

TEncoding TMemIniFile::Encoding() const {
    return d->encoding;
}

QString TMemIniFile::ReadString(const QString& section, const QString& ident, const QString& def) const {
    return ReadValue(section, ident).value_or(def);
}

std::optional<QString> TMemIniFile::ReadValue(const QString& section, const QString& ident) const {
    if (const Section* s = d->Find(section))
        if (const Line* line = s->Find(ident))
            return line->value;
    return std::nullopt;
}

void TMemIniFile::WriteString(const QString& section, const QString& ident, const QString& value) {
    d->Obtain(section).Put(Line{ident, value});
}

bool TMemIniFile::SectionExists(const QString& section) const {
    const Section* s = d->Find(section);
    // A section without lines counts as not existing here, although ReadSections lists it.
    return s && !s->lines.empty();
}

bool TMemIniFile::ValueExists(const QString& section, const QString& ident) const {
    const Section* s = d->Find(section);
    return s && s->Find(ident);
}

void TMemIniFile::ReadSections(TStringList& sections) const {
    sections.Clear();
    for (const Section& s : d->sections)
        sections.Add(s.name);
}

void TMemIniFile::ReadSection(const QString& section, TStringList& keys) const {
    keys.Clear();
    if (const Section* s = d->Find(section))
        for (const Line& line : s->lines)
            if (line.hasKey)
                keys.Add(line.key);
}

void TMemIniFile::ReadSectionValues(const QString& section, TStringList& lines) const {
    lines.Clear();
    if (const Section* s = d->Find(section))
        for (const Line& line : s->lines)
            lines.Add(line.Text());
}

void TMemIniFile::EraseSection(const QString& section) {
    const auto found = d->index.constFind(FoldedName(section).Key());
    if (found == d->index.cend())
        return;
    const auto where = found.value();
    d->index.erase(found);
    d->sections.erase(where);
}

void TMemIniFile::DeleteKey(const QString& section, const QString& ident) {
    Section* s = d->Find(section);
    if (!s)
        return;
    const auto found = s->keys.constFind(FoldedName(ident).Key());
    if (found == s->keys.cend())
        return;
    const auto where = found.value();
    s->keys.erase(found);
    s->lines.erase(where);
}

void TMemIniFile::Clear() {
    d->Clear();
}

void TMemIniFile::GetStrings(TStringList& lines) const {
    for (const Section& s : d->sections) {
        lines.Add(u'[' + s.name + u']');
        for (const Line& line : s.lines)
            lines.Add(line.Text());
        lines.Add(QString());
    }
}

void TMemIniFile::SetStrings(const TStringList& lines) {
    d->Clear();
    Data::Parser parser{*d};
    for (const QString& line : lines.Lines())
        parser.Feed(line);
}

QString TMemIniFile::Text() const {
    qsizetype size = 0;
    for (const Section& s : d->sections) {
        size += s.name.size() + 4 + 2;
        for (const Line& line : s.lines)
            size += line.TextSize() + 2;
    }
    QString text;
    text.reserve(size);
    for (const Section& s : d->sections) {
        text.append(u'[').append(s.name).append(u"]\r\n");
        for (const Line& line : s.lines) {
            line.AppendTo(text);
            text.append(u"\r\n");
        }
        text.append(u"\r\n");
    }
    return text;
}

void TMemIniFile::SetText(QStringView text) {
    d->ParseText(text);
}

void TMemIniFile::LoadFromBytes(QByteArrayView bytes) {
    DecodedText decoded = DecodeText(bytes, d->givenEncoding);
    // The encoding found is kept, so that a later save can use it again.
    d->encoding = decoded.encoding;
    d->ParseText(decoded.text);
}

QByteArray TMemIniFile::SaveToBytes() const {
    const QString text = Text();
    TEncoding encoding = d->encoding;
    // ANSI that nobody asked for is not binding: the encoding is then chosen from the present
    // text. An encoding given by the caller, or another one found on loading, is used as it is.
    // The choice is made afresh on each save and does not change Encoding().
    if (encoding.kind == TEncoding::Ansi && !d->givenEncoding)
        encoding = LosslessEncodingFor(text);
    return EncodeText(text, encoding);
}

void TMemIniFile::UpdateFile() {
    // An object without a file name lives in memory only, so there is nothing to write.
    if (d->fileName.isEmpty())
        return;
    FileAccess::WriteAtomically(d->fileName, SaveToBytes());
}
