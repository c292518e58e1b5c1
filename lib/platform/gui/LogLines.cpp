#include "platform/gui/LogLines.h"

#include <algorithm>

QString LogLines::Line(int index) const {
    const LineRef& ref = lines_[size_t(index)];
    return QString::fromUtf8(blocks_[ref.block].constData() + ref.offset, ref.bytes);
}

QByteArray& LogLines::BlockFor(qsizetype bytes) {
    if (blocks_.empty() || blocks_.back().size() + bytes > blocks_.back().capacity()) {
        blocks_.emplace_back();
        blocks_.back().reserve(std::max(bytes, kBlockBytes));
    }
    return blocks_.back();
}

void LogLines::Append(QStringView line) {
    const QByteArray utf8 = line.toUtf8();
    QByteArray& block = BlockFor(utf8.size());
    lines_.push_back({quint32(blocks_.size() - 1), quint32(block.size()), quint32(utf8.size())});
    block.append(utf8);
    if (longest_ < 0 || utf8.size() > qsizetype(lines_[size_t(longest_)].bytes))
        longest_ = Count() - 1;
}

void LogLines::Clear() {
    blocks_.clear();
    lines_.clear();
    longest_ = -1;
}

QString LogLines::Text(int firstLine, int firstColumn, int lastLine, int lastColumn) const {
    if (lines_.empty() || firstLine > lastLine)
        return {};
    if (firstLine == lastLine)
        return Line(firstLine).mid(firstColumn, lastColumn - firstColumn);
    QString text = Line(firstLine).mid(firstColumn);
    for (int line = firstLine + 1; line < lastLine; ++line)
        text += u'\n' + Line(line);
    return text + u'\n' + Line(lastLine).left(lastColumn);
}

QString LogLines::Text() const {
    if (lines_.empty())
        return {};
    QString text;
    text.reserve(qsizetype(lines_.size()) * 2 + blocks_.size() * kBlockBytes);
    for (size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0)
            text += u'\n';
        const LineRef& ref = lines_[i];
        text.append(QString::fromUtf8(blocks_[ref.block].constData() + ref.offset, ref.bytes));
    }
    return text;
}

qint64 LogLines::BytesHeld() const {
    qint64 bytes = qint64(lines_.capacity() * sizeof(LineRef));
    for (const QByteArray& block : blocks_)
        bytes += block.capacity();
    return bytes;
}
