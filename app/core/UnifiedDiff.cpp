#include "UnifiedDiff.h"

#include <algorithm>
#include <cstring>

namespace {

// "a,b" as unified diffs write a range: "a" alone for one line, and the line before for none.
QByteArray Range(int start, int count) {
    if (count == 1)
        return QByteArray::number(start);
    return QByteArray::number(count == 0 ? start - 1 : start) + ',' + QByteArray::number(count);
}

}  // namespace

bool UnifiedDiff::HasChanges() const {
    return std::any_of(ops_.begin(), ops_.end(), [](const Op& op) { return op.kind != Op::Same; });
}

QByteArray UnifiedDiff::Hunks() const {
    QByteArray out;
    const size_t count = ops_.size();
    const size_t context = size_t(context_);
    // Where the counting of line numbers stands: at op `at`, the old and new line numbers.
    size_t at = 0;
    int oldLine = 1;
    int newLine = 1;
    const auto advanceTo = [&](size_t target) {
        for (; at < target; ++at) {
            oldLine += ops_[at].kind != Op::Added ? 1 : 0;
            newLine += ops_[at].kind != Op::Removed ? 1 : 0;
        }
    };
    size_t i = 0;
    while (i < count) {
        while (i < count && ops_[i].kind == Op::Same)
            ++i;
        if (i == count)
            break;
        const size_t begin = i > context ? i - context : 0;
        // Changes closer than twice the context share one hunk.
        size_t end = i;
        for (;;) {
            while (end < count && ops_[end].kind != Op::Same)
                ++end;
            size_t next = end;
            while (next < count && ops_[next].kind == Op::Same && next - end <= 2 * context)
                ++next;
            if (next == count || ops_[next].kind == Op::Same || next - end > 2 * context)
                break;
            end = next;
        }
        const size_t hunkEnd = std::min(count, end + context);
        advanceTo(begin);
        AppendHunk(out, begin, hunkEnd, oldLine, newLine);
        i = end;
    }
    return out;
}

void UnifiedDiff::AppendHunk(QByteArray& out, size_t begin, size_t end, int oldStart, int newStart) const {
    static constexpr QByteArrayView kNoNewline = "\n\\ No newline at end of file\n";
    int oldCount = 0;
    int newCount = 0;
    qsizetype bytes = 0;
    for (size_t k = begin; k < end; ++k) {
        const QByteArrayView line = ops_[k].line;
        oldCount += ops_[k].kind != Op::Added ? 1 : 0;
        newCount += ops_[k].kind != Op::Removed ? 1 : 0;
        bytes += 1 + line.size() + (line.endsWith('\n') ? 0 : kNoNewline.size());
    }
    const QByteArray header = "@@ -" + Range(oldStart, oldCount) + " +" + Range(newStart, newCount) + " @@\n";
    // The lines are copied into place: appending them one by one cost more than the diff itself.
    // The text grows by at least half at a time, as exact sizes would copy it for every hunk.
    const qsizetype start = out.size() + header.size();
    if (const qsizetype needed = start + bytes; needed > out.capacity())
        out.reserve(std::max(needed, out.capacity() + out.capacity() / 2));
    out += header;
    out.resize(start + bytes);
    char* at = out.data() + start;
    const auto put = [&at](QByteArrayView text) {
        std::memcpy(at, text.data(), size_t(text.size()));
        at += text.size();
    };
    const auto append = [&](const Op& op) {
        *at++ = char(op.kind);
        put(op.line);
        if (!op.line.endsWith('\n'))
            put(kNoNewline);
    };
    for (size_t k = begin; k < end;) {
        if (ops_[k].kind == Op::Same) {
            append(ops_[k++]);
            continue;
        }
        // A run of changes reads best as all its old lines, then all its new ones.
        size_t runEnd = k;
        while (runEnd < end && ops_[runEnd].kind != Op::Same)
            ++runEnd;
        for (const Op::Kind kind : {Op::Removed, Op::Added})
            for (size_t j = k; j < runEnd; ++j)
                if (ops_[j].kind == kind)
                    append(ops_[j]);
        k = runEnd;
    }
    Q_ASSERT(at == out.data() + out.size());
}
