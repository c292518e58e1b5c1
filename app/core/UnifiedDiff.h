#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

// The hunks of a unified diff, built from an alignment the caller already knows: lines that are
// the same on both sides, and lines taken out or put in. Lines are bytes that end in '\n',
// except perhaps the last line of a side; nothing is re-encoded, so a CR before the '\n' shows
// as it is. The views must stay valid until Hunks is called.
class UnifiedDiff {
public:
    explicit UnifiedDiff(int context = 3) : context_(context) {}

    void Same(QByteArrayView line) { ops_.push_back({Op::Same, line}); }
    void Removed(QByteArrayView line) { ops_.push_back({Op::Removed, line}); }
    void Added(QByteArrayView line) { ops_.push_back({Op::Added, line}); }

    bool HasChanges() const;
    // "@@ -a,b +c,d @@" and its lines, for every group of changes with its context; empty when
    // both sides are the same.
    QByteArray Hunks() const;

private:
    struct Op {
        enum Kind : char { Same = ' ', Removed = '-', Added = '+' };
        Kind kind;
        QByteArrayView line;
    };

    void AppendHunk(QByteArray& out, size_t begin, size_t end, int oldStart, int newStart) const;

    int context_;
    std::vector<Op> ops_;
};
