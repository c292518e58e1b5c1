#include "platform/core/TMemIniFile.h"

#include "platform/core/FileAccess.h"
#include "platform/core/LineBreaks.h"
#include "platform/core/TrimText.h"

#include <QFileInfo>
#include <list>

namespace {

// The hash key of a section or key name: names equal without regard to case share it.
// Simple case folding; ASCII names, the rule, take a fast path that shares a name already
// in lower case instead of copying it.
QString Fold(const QString& name) {
    const char16_t* chars = QStringView(name).utf16();
    const qsizetype n = name.size();
    qsizetype firstUpper = -1;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = chars[i];
        if (c >= 0x80)
            return name.toCaseFolded();
        if (firstUpper < 0 && c >= u'A' && c <= u'Z')
            firstUpper = i;
    }
    if (firstUpper < 0)
        return name;
    QString folded = name;
    char16_t* out = reinterpret_cast<char16_t*>(folded.data());
    for (qsizetype i = firstUpper; i < n; ++i)
        if (out[i] >= u'A' && out[i] <= u'Z')
            out[i] = char16_t(out[i] + (u'a' - u'A'));
    return folded;
}

// One stored line. keyLength is the length of the key before the "=" of a key line, or -1
// for a line without key (a parsed line that holds no "=").
struct Line {
    QString text;
    qsizetype keyLength = -1;

    QString Key() const { return text.left(keyLength); }
    QString Value() const { return text.mid(keyLength + 1); }
};

struct Section {
    QString name;
    std::list<Line> lines;
    QHash<QString, std::list<Line>::iterator> keys;  // folded key -> its line

    // Writes a key line: replaces the line of the key in place, or appends one.
    void Put(const QString& folded, Line line) {
        const auto found = keys.constFind(folded);
        if (found != keys.cend()) {
            *found.value() = std::move(line);
            return;
        }
        lines.push_back(std::move(line));
        keys.insert(folded, std::prev(lines.end()));
    }
};

}  // namespace

struct TMemIniFile::Data {
    QString fileName;
    std::optional<TEncoding> givenEncoding;
    TEncoding encoding = TEncoding::ANSI();
    std::list<Section> sections;
    QHash<QString, std::list<Section>::iterator> index;  // folded name -> its section

    const Section* Find(const QString& name) const {
        const auto found = index.constFind(Fold(name));
        return found == index.cend() ? nullptr : &*found.value();
    }

    Section* Find(const QString& name) {
        const auto found = index.constFind(Fold(name));
        return found == index.cend() ? nullptr : &*found.value();
    }

    // The section of that name, appended at the end when there is none yet.
    Section& Obtain(const QString& name) {
        const QString folded = Fold(name);
        const auto found = index.constFind(folded);
        if (found != index.cend())
            return *found.value();
        sections.push_back(Section{name, {}, {}});
        index.insert(folded, std::prev(sections.end()));
        return sections.back();
    }

    void Clear() {
        index.clear();
        sections.clear();
    }

    // Parsing state: the section that the next lines belong to, none before the first header.
    struct Parser {
        Data& data;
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
                current->lines.push_back(Line{line.toString(), -1});
                return;
            }
            const QStringView key = TrimText(line.first(eq));
            const QStringView value = TrimText(line.sliced(eq + 1));
            QString text;
            text.reserve(key.size() + 1 + value.size());
            text.append(key).append(u'=').append(value);
            const QString keyText = text.left(key.size());
            // A repeated key: the later line replaces the earlier one in place.
            current->Put(Fold(keyText), Line{std::move(text), key.size()});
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
    if (!fileName.isEmpty() && QFileInfo(fileName).isFile())
        LoadFromBytes(FileAccess::ReadAll(fileName));
}

TMemIniFile::~TMemIniFile() = default;

const QString& TMemIniFile::FileName() const {
    return d->fileName;
}

void TMemIniFile::Rename(const QString& fileName) {
    d->fileName = fileName;
}

TEncoding TMemIniFile::Encoding() const {
    return d->encoding;
}

QString TMemIniFile::ReadString(const QString& section, const QString& ident, const QString& def) const {
    if (const Section* s = d->Find(section)) {
        const auto found = s->keys.constFind(Fold(ident));
        if (found != s->keys.cend())
            return found.value()->Value();
    }
    return def;
}

void TMemIniFile::WriteString(const QString& section, const QString& ident, const QString& value) {
    QString text;
    text.reserve(ident.size() + 1 + value.size());
    text.append(ident).append(u'=').append(value);
    d->Obtain(section).Put(Fold(ident), Line{std::move(text), ident.size()});
}

bool TMemIniFile::SectionExists(const QString& section) const {
    const Section* s = d->Find(section);
    return s && !s->lines.empty();
}

bool TMemIniFile::ValueExists(const QString& section, const QString& ident) const {
    const Section* s = d->Find(section);
    return s && s->keys.contains(Fold(ident));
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
            if (line.keyLength >= 0)
                keys.Add(line.Key());
}

void TMemIniFile::ReadSectionValues(const QString& section, TStringList& lines) const {
    lines.Clear();
    if (const Section* s = d->Find(section))
        for (const Line& line : s->lines)
            lines.Add(line.text);
}

void TMemIniFile::EraseSection(const QString& section) {
    const auto found = d->index.constFind(Fold(section));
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
    const auto found = s->keys.constFind(Fold(ident));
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
            lines.Add(line.text);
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
            size += line.text.size() + 2;
    }
    QString text;
    text.reserve(size);
    for (const Section& s : d->sections) {
        text.append(u'[').append(s.name).append(u"]\r\n");
        for (const Line& line : s.lines)
            text.append(line.text).append(u"\r\n");
        text.append(u"\r\n");
    }
    return text;
}

void TMemIniFile::SetText(QStringView text) {
    d->ParseText(text);
}

void TMemIniFile::LoadFromBytes(QByteArrayView bytes) {
    DecodedText decoded = DecodeText(bytes, d->givenEncoding);
    d->encoding = decoded.encoding;
    d->ParseText(decoded.text);
}

QByteArray TMemIniFile::SaveToBytes() const {
    const QString text = Text();
    TEncoding encoding = d->encoding;
    if (encoding.kind == TEncoding::Ansi && !d->givenEncoding)
        encoding = LosslessEncodingFor(text);
    return EncodeText(text, encoding);
}

void TMemIniFile::UpdateFile() {
    if (d->fileName.isEmpty())
        return;
    FileAccess::WriteAtomically(d->fileName, SaveToBytes());
}
