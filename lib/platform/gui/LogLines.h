#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

// The lines of a log as UTF-8 in blocks of 1 MiB that never move once filled, so a log of a
// million lines takes little more memory than its text and grows without copying what it has.
class LogLines {
public:
    int Count() const { return int(lines_.size()); }
    QString Line(int index) const;
    // The longest line in bytes: the widest as a rule.
    int LongestLine() const { return longest_; }
    void Append(QStringView line);
    void Clear();
    // Lines joined by line feeds, from (firstLine, firstColumn) up to (lastLine, lastColumn),
    // columns in UTF-16 units.
    QString Text(int firstLine, int firstColumn, int lastLine, int lastColumn) const;
    QString Text() const;
    // Memory held: the blocks and the index of lines.
    qint64 BytesHeld() const;

private:
    struct LineRef {
        quint32 block;
        quint32 offset;
        quint32 bytes;
    };
    static constexpr qsizetype kBlockBytes = 1 << 20;

    QByteArray& BlockFor(qsizetype bytes);

    std::vector<QByteArray> blocks_;
    std::vector<LineRef> lines_;
    int longest_ = -1;
};
