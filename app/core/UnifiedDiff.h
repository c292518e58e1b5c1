#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <vector>

// The hunks of a unified diff, built from an alignment the caller already knows: lines that are
// the same on both sides, and lines taken out or put in. Lines are bytes that end in '\n',
// except perhaps the last line of a side; nothing is re-encoded, so a CR before the '\n' shows
// as it is. Hunks are written as soon as they end, so only the lines of the open hunk and the
// context before it are kept; their views must stay valid until the hunk is written (at the
// latest when Hunks is called).
class UnifiedDiff {
public:
    explicit UnifiedDiff(int context = 3) : context_(context), leading_(size_t(context)) {}

    void Same(QByteArrayView line);
    // count same lines, line k being lineAt(k): only those an open hunk shows and the last ones,
    // which may lead the next hunk, are looked at.
    template <typename LineAt>
    void SameLines(size_t count, LineAt lineAt) {
        size_t k = 0;
        while (k < count && !hunk_.empty())
            Same(lineAt(k++));
        const size_t skipped = count - k > size_t(context_) ? count - k - size_t(context_) : 0;
        oldLine_ += int(skipped);
        newLine_ += int(skipped);
        for (k += skipped; k < count; ++k)
            Same(lineAt(k));
    }
    void Removed(QByteArrayView line) { Change(Op::Removed, line); }
    void Added(QByteArrayView line) { Change(Op::Added, line); }

    bool HasChanges() const { return changed_; }
    // "@@ -a,b +c,d @@" and its lines, for every group of changes with its context; empty when
    // both sides are the same. Ends the diff: lines given after it are not shown.
    QByteArray Hunks();

private:
    struct Op {
        enum Kind : char { Same = ' ', Removed = '-', Added = '+' };
        Kind kind;
        QByteArrayView line;
    };

    void Change(Op::Kind kind, QByteArrayView line);
    QByteArrayView& Leading(int k) {
        const size_t at = leadingStart_ + size_t(k);
        return leading_[at < leading_.size() ? at : at - leading_.size()];
    }
    // Writes the open hunk up to op end, leaving out the same lines after it.
    void WriteHunk(size_t end);

    const int context_;
    int oldLine_ = 1;  // the number of the next line on each side
    int newLine_ = 1;
    // The last same lines while no hunk is open, as a ring of context_ lines from leadingStart_.
    std::vector<QByteArrayView> leading_;
    size_t leadingStart_ = 0;
    int leadingCount_ = 0;
    std::vector<Op> hunk_;  // the open hunk, empty while there is none
    int hunkOldStart_ = 0;
    int hunkNewStart_ = 0;
    int trailingSame_ = 0;  // same lines since the open hunk's last change
    bool changed_ = false;
    QByteArray out_;
};
