/*
 * Keeps an ordered list of texts in lines_ and one object pointer per entry in objects_; edits
 * change both at the same index, so the two stay equally long. Name=value lookups scan the raw
 * lines in order. Loading decodes bytes, remembers their encoding and replaces the entries through
 * SetText; saving joins them with Text and encodes the result in the remembered encoding.
 */
#include "platform/core/TStringList.h"

#include "platform/core/FileAccess.h"
#include "platform/core/LineBreaks.h"

// objects_ takes its size from lines_, because the parameter has been moved from by then; this
// needs lines_ to be declared first.
TStringList::TStringList(QStringList lines)
    : lines_(std::move(lines)), objects_(size_t(lines_.size()), nullptr) {}

int TStringList::Add(const QString& text, QObject* object) {
    lines_.append(text);
    objects_.push_back(object);
    return Count() - 1;
}

void TStringList::Insert(int index, const QString& text, QObject* object) {
    lines_.insert(index, text);
    objects_.insert(objects_.begin() + index, object);
}

void TStringList::Delete(int index) {
    lines_.removeAt(index);
    // Only the pointer is dropped; the object itself is not deleted.
    objects_.erase(objects_.begin() + index);
}

void TStringList::Move(int from, int to) {
    if (from == to)
        return;
    lines_.move(from, to);
    QObject* object = objects_[size_t(from)];
    // After the erase, to is the final index: moving 0 to 2 in a, b, c gives b, c, a, as it does
    // for the texts.
    objects_.erase(objects_.begin() + from);
    objects_.insert(objects_.begin() + to, object);
}

void TStringList::Clear() {
    lines_.clear();
    objects_.clear();
}

int TStringList::IndexOf(QStringView text) const {
    const Qt::CaseSensitivity cs = caseSensitive_ ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int i = 0; i < Count(); ++i)
        if (QStringView(lines_[i]).compare(text, cs) == 0)
            return i;
    return -1;
}

QString TStringList::Names(int index) const {
    const QString& line = lines_[index];
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.left(eq);
}

QString TStringList::ValueFromIndex(int index) const {
    const QString& line = lines_[index];
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : line.mid(eq + 1);
}

int TStringList::IndexOfName(QStringView name) const {
    const Qt::CaseSensitivity cs = caseSensitive_ ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int i = 0; i < Count(); ++i) {
        const qsizetype eq = lines_[i].indexOf(u'=');
        // An entry without '=' has no name and matches nothing, not even an empty name.
        if (eq >= 0 && QStringView(lines_[i]).left(eq).compare(name, cs) == 0)
            return i;
    }
    return -1;
}

QString TStringList::Values(QStringView name) const {
    const int index = IndexOfName(name);
    return index < 0 ? QString() : ValueFromIndex(index);
}

void TStringList::SetValues(const QString& name, const QString& value) {
    const int index = IndexOfName(name);
    if (value.isEmpty()) {
        if (index >= 0)
            Delete(index);
    } else if (index >= 0) {
        // The name is stored as spelled in this call, so its case may change; the entry keeps its
        // position and object.
        lines_[index] = name + u'=' + value;
    } else {
        Add(name + u'=' + value);
    }
}

QString TStringList::Text() const {
    qsizetype size = 0;
    for (const QString& line : lines_)
        size += line.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString& line : lines_) {
        text += line;
        text += u"\r\n";
    }
    return text;
}

QStringList TStringList::SplitLines(QStringView text) {
    QStringList lines;
    ForEachTextLine(text, [&lines](QStringView line) { lines.append(line.toString()); });
    return lines;
}

void TStringList::SetText(QStringView text) {
    lines_ = SplitLines(text);
    objects_.assign(size_t(lines_.size()), nullptr);
}

void TStringList::LoadFromBytes(QByteArrayView bytes, std::optional<TEncoding> encoding) {
    DecodedText decoded = DecodeText(bytes, encoding);
    encoding_ = decoded.encoding;
    SetText(decoded.text);
}

void TStringList::LoadFromFile(const QString& path, std::optional<TEncoding> encoding) {
    // The file is read before the list is touched, so a read that throws leaves the old entries
    // and encoding in place.
    LoadFromBytes(FileAccess::ReadAll(path), encoding);
}

QByteArray TStringList::SaveToBytes() const {
    return EncodeText(Text(), encoding_);
}

void TStringList::SaveToFile(const QString& path) const {
    FileAccess::WriteAtomically(path, SaveToBytes());
}
