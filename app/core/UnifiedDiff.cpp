#include "core/UnifiedDiff.h"

#include <QStringBuilder>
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

void UnifiedDiff::Same(QByteArrayView line) {
    ++oldLine_;
    ++newLine_;
    if (hunk_.empty()) {
        if (context_ == 0)
            return;
        if (leadingCount_ < context_) {
            Leading(leadingCount_++) = line;
        } else {
            Leading(0) = line;
            leadingStart_ = leadingStart_ + 1 < leading_.size() ? leadingStart_ + 1 : 0;
        }
        return;
    }
    hunk_.push_back({Op::Same, line});
    // Changes closer than twice the context share one hunk; further apart, the hunk ends after
    // its context and the last same lines lead the next one.
    if (++trailingSame_ > 2 * context_) {
        leadingStart_ = 0;
        leadingCount_ = context_;
        for (int k = 0; k < context_; ++k)
            leading_[size_t(k)] = hunk_[hunk_.size() - size_t(context_ - k)].line;
        WriteHunk(hunk_.size() - size_t(trailingSame_ - context_));
    }
}

void UnifiedDiff::Change(Op::Kind kind, QByteArrayView line) {
    if (hunk_.empty()) {
        hunkOldStart_ = oldLine_ - leadingCount_;
        hunkNewStart_ = newLine_ - leadingCount_;
        for (int k = 0; k < leadingCount_; ++k)
            hunk_.push_back({Op::Same, Leading(k)});
        leadingCount_ = 0;
    }
    hunk_.push_back({kind, line});
    trailingSame_ = 0;
    changed_ = true;
    ++(kind == Op::Removed ? oldLine_ : newLine_);
}

QByteArray UnifiedDiff::Hunks() {
    if (!hunk_.empty())
        WriteHunk(hunk_.size() - size_t(std::max(0, trailingSame_ - context_)));
    return out_;
}

void UnifiedDiff::WriteHunk(size_t end) {
    static constexpr QByteArrayView kNoNewline = "\n\\ No newline at end of file\n";
    int oldCount = 0;
    int newCount = 0;
    qsizetype bytes = 0;
    for (size_t k = 0; k < end; ++k) {
        const QByteArrayView line = hunk_[k].line;
        oldCount += hunk_[k].kind != Op::Added ? 1 : 0;
        newCount += hunk_[k].kind != Op::Removed ? 1 : 0;
        bytes += 1 + line.size() + (line.endsWith('\n') ? 0 : kNoNewline.size());
    }
    const QByteArray header =
        "@@ -" + Range(hunkOldStart_, oldCount) + " +" + Range(hunkNewStart_, newCount) + " @@\n";
    // The lines are copied into place: appending them one by one cost more than the diff itself.
    // The text grows by at least half at a time, as exact sizes would copy it for every hunk.
    const qsizetype start = out_.size() + header.size();
    if (const qsizetype needed = start + bytes; needed > out_.capacity())
        out_.reserve(std::max(needed, out_.capacity() + out_.capacity() / 2));
    out_ += header;
    out_.resize(start + bytes);
    char* at = out_.data() + start;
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
    for (size_t k = 0; k < end;) {
        if (hunk_[k].kind == Op::Same) {
            append(hunk_[k++]);
            continue;
        }
        // A run of changes reads best as all its old lines, then all its new ones.
        size_t runEnd = k;
        while (runEnd < end && hunk_[runEnd].kind != Op::Same)
            ++runEnd;
        for (const Op::Kind kind : {Op::Removed, Op::Added})
            for (size_t j = k; j < runEnd; ++j)
                if (hunk_[j].kind == kind)
                    append(hunk_[j]);
        k = runEnd;
    }
    Q_ASSERT(at == out_.data() + out_.size());
    hunk_.clear();
}
