#include "core/FormPipeline.h"

#include "platform/core/ThreadMemoryPools.h"
#include "platform/core/UsableCores.h"

#include <algorithm>

namespace {

// Forms in the window per thread: enough that the other threads go on while one works on a form
// many times the size of most (one of 2 MB takes as long as some 500 of the median size), rather
// than wait for it to be handed out. The bytes in flight are bounded apart from this.
constexpr size_t kWindowPerThread = 64;
// With many threads, a longer window only makes threads wait longer for room: they are woken once
// a quarter of it is free.
constexpr size_t kMaxWindow = 512;
// The forms the taker is woken for at once, at most: the threads look at that many slots for
// each form they finish.
constexpr size_t kTakerBatch = 32;
// Forms of one folder a thread takes at once, at most.
constexpr size_t kFormsPerTake = 8;

QByteArrayView FolderOf(const FormEntry& entry) {
    const qsizetype slash = entry.path.lastIndexOf('/');
    return QByteArrayView(entry.path).first(std::max<qsizetype>(slash, 0));
}

bool SameFolder(const FormEntry& a, const FormEntry& b) {
    return FolderOf(a) == FolderOf(b);
}

}  // namespace

FormPipeline::FormPipeline(const DirectoryHandle& root, std::vector<FormEntry> entries, Work work,
                           int threads, qint64 byteBudget)
    : root_(root),
      entries_(std::move(entries)),
      work_(std::move(work)),
      window_(std::min(kWindowPerThread * size_t(std::max(threads, 1)), kMaxWindow)),
      byteBudget_(byteBudget),
      readers_(size_t(std::max(threads, 1))),
      done_(window_) {
    BoundThreadMemoryPools();
    for (Reader& reader : readers_)
        threads_.emplace_back([this, &reader] { WorkOnForms(reader); });
}

FormPipeline::~FormPipeline() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    windowFreed_.notify_all();
    for (Reader& reader : readers_)
        reader.canRead.notify_one();
    for (std::thread& thread : threads_)
        thread.join();
}

int FormPipeline::DefaultThreads() {
    return UsableCores();
}

void FormPipeline::WorkOnForms(Reader& self) {
    // Each thread reads with a folder handle of its own.
    FormFileReader reader(root_);
    for (;;) {
        size_t first = 0;
        size_t end = 0;
        {
            std::unique_lock lock(mutex_);
            ++threadsWaiting_;
            windowFreed_.wait(
                lock, [this] { return stop_ || taken_ == entries_.size() || taken_ < handed_ + window_; });
            --threadsWaiting_;
            if (stop_ || taken_ == entries_.size())
                return;
            first = taken_;
            // The next forms of the same folder come along: the thread reads them through one
            // handle of the folder, where opening it for each form again cost more than the
            // form, and takes the lock once for them.
            const size_t limit = std::min({entries_.size(), handed_ + window_, first + kFormsPerTake});
            for (end = first + 1; end < limit && SameFolder(entries_[end], entries_[first]);)
                ++end;
            taken_ = end;
        }
        for (size_t index = first; index < end; ++index)
            WorkOnForm(self, reader, index);
    }
}

void FormPipeline::WorkOnForm(Reader& self, FormFileReader& reader, size_t index) {
    ProcessedForm processed;
    const auto admit = [&](qint64 size) { Admit(self, index, size); };
    try {
        processed.form = reader.Read(entries_[index], admit);
        work_(processed);
    } catch (...) {
        // Raised again where the form is handed out, so the run stops at the same form as a
        // sequential one would.
        processed.error = std::current_exception();
    }
    // What the work made (the bytes a real run writes, the diff) waits with the form.
    const qint64 made = qint64(processed.outcome.newBytes.size()) +
                        (processed.outcome.diff ? qint64(processed.outcome.diff->hunks.size()) : 0);
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        bytesInFlight_ += made;
        done_[index % window_].bytes += made;
        done_[index % window_].form = std::move(processed);
        wake = takerWaiting_ && TakerShouldWake();
    }
    if (wake)
        formDone_.notify_one();
}

bool FormPipeline::MayRead(size_t index, qint64 bytes) const {
    return stop_ || index == handed_ || bytesInFlight_ + bytes <= byteBudget_;
}

void FormPipeline::Admit(Reader& reader, size_t index, qint64 bytes) {
    std::unique_lock lock(mutex_);
    if (!MayRead(index, bytes)) {
        reader.index = index;
        reader.bytes = bytes;
        reader.waiting = true;
        ++admissionWaiting_;
        // Forms done and not yet handed out may be what holds the bytes: the taker must not
        // wait for a batch that cannot come.
        if (takerWaiting_ && done_[handed_ % window_].form.has_value())
            formDone_.notify_one();
        reader.canRead.wait(lock, [&] { return MayRead(index, bytes); });
        reader.waiting = false;
        --admissionWaiting_;
    }
    bytesInFlight_ += bytes;
    done_[index % window_].bytes = bytes;
}

bool FormPipeline::TakerShouldWake() const {
    // The taker is quicker than the threads, so it is woken for a batch of forms rather than for
    // each; at the end of the list, or when a form waits for bytes to be handed out, for what
    // there is.
    const size_t batch = std::clamp<size_t>(window_ / 2, 1, kTakerBatch);
    size_t ready = 0;
    while (ready < batch && done_[(handed_ + ready) % window_].form.has_value())
        ++ready;
    return ready == batch || (ready > 0 && (taken_ == entries_.size() || admissionWaiting_ > 0));
}

ProcessedForm FormPipeline::Next() {
    std::unique_lock lock(mutex_);
    Slot& slot = done_[handed_ % window_];
    takerWaiting_ = true;
    formDone_.wait(lock, [&slot] { return slot.form.has_value(); });
    takerWaiting_ = false;
    ProcessedForm processed = std::move(*slot.form);
    slot.form.reset();
    bytesInFlight_ -= slot.bytes;
    slot.bytes = 0;
    ++handed_;
    // Only when the budget binds does a thread wait to read, and then it is woken alone.
    if (admissionWaiting_ > 0)
        for (Reader& reader : readers_)
            if (reader.waiting && MayRead(reader.index, reader.bytes))
                reader.canRead.notify_one();
    // Threads waiting for room are woken together once a quarter of the window is free: waking
    // one for each form handed out kept the taker, on which everything waits, busy waking.
    const bool wakeThreads =
        threadsWaiting_ > 0 && handed_ + window_ - taken_ >= std::max<size_t>(1, window_ / 4);
    lock.unlock();
    if (wakeThreads)
        windowFreed_.notify_all();
    return processed;
}
