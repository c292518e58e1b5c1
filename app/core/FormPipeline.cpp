#include "core/FormPipeline.h"

#include "platform/core/UsableCores.h"

#include <algorithm>

namespace {

// Forms in the window per thread: enough that a thread rarely waits for a slow form ahead of it
// to be handed out.
constexpr size_t kWindowPerThread = 16;

}  // namespace

FormPipeline::FormPipeline(const DirectoryHandle& root, std::vector<FormEntry> entries, Work work,
                           int threads)
    : root_(root),
      entries_(std::move(entries)),
      work_(std::move(work)),
      window_(kWindowPerThread * size_t(std::max(threads, 1))),
      done_(window_) {
    for (int t = 0; t < std::max(threads, 1); ++t)
        threads_.emplace_back([this] { WorkOnForms(); });
}

FormPipeline::~FormPipeline() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    windowFreed_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

int FormPipeline::DefaultThreads() {
    return UsableCores();
}

void FormPipeline::WorkOnForms() {
    // Each thread reads with a folder handle of its own.
    FormFileReader reader(root_);
    for (;;) {
        size_t index = 0;
        {
            std::unique_lock lock(mutex_);
            ++threadsWaiting_;
            windowFreed_.wait(
                lock, [this] { return stop_ || taken_ == entries_.size() || taken_ < handed_ + window_; });
            --threadsWaiting_;
            if (stop_ || taken_ == entries_.size())
                return;
            index = taken_++;
        }
        ProcessedForm processed;
        try {
            processed.form = reader.Read(entries_[index]);
            work_(processed);
        } catch (...) {
            // Raised again where the form is handed out, so the run stops at the same form as a
            // sequential one would.
            processed.error = std::current_exception();
        }
        bool wake = false;
        {
            std::lock_guard lock(mutex_);
            done_[index % window_] = std::move(processed);
            wake = takerWaiting_ && TakerShouldWake();
        }
        if (wake)
            formDone_.notify_one();
    }
}

bool FormPipeline::TakerShouldWake() const {
    // The taker is quicker than the threads, so it is woken for a batch of forms rather than for
    // each; at the end of the list, or when the window is full, for what there is.
    const size_t batch = std::max<size_t>(1, window_ / 2);
    size_t ready = 0;
    while (ready < batch && done_[(handed_ + ready) % window_].has_value())
        ++ready;
    return ready == batch || (ready > 0 && taken_ == entries_.size());
}

ProcessedForm FormPipeline::Next() {
    std::unique_lock lock(mutex_);
    std::optional<ProcessedForm>& slot = done_[handed_ % window_];
    takerWaiting_ = true;
    formDone_.wait(lock, [&slot] { return slot.has_value(); });
    takerWaiting_ = false;
    ProcessedForm processed = std::move(*slot);
    slot.reset();
    ++handed_;
    const bool wake = threadsWaiting_ > 0;
    lock.unlock();
    if (wake)
        windowFreed_.notify_one();
    return processed;
}
