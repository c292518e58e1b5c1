#include "FormPipeline.h"

#include <algorithm>

namespace {

// Forms in the window per thread: enough that a thread rarely waits for a slow form ahead of it
// to be handed out.
constexpr size_t kWindowPerThread = 3;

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
    changed_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

int FormPipeline::DefaultThreads() {
    return int(std::max(1u, std::thread::hardware_concurrency()));
}

void FormPipeline::WorkOnForms() {
    // Each thread reads with a folder handle of its own.
    FormFileReader reader(root_);
    for (;;) {
        size_t index = 0;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(
                lock, [this] { return stop_ || taken_ == entries_.size() || taken_ < handed_ + window_; });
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
        {
            std::lock_guard lock(mutex_);
            done_[index % window_] = std::move(processed);
        }
        changed_.notify_all();
    }
}

ProcessedForm FormPipeline::Next() {
    std::unique_lock lock(mutex_);
    std::optional<ProcessedForm>& slot = done_[handed_ % window_];
    changed_.wait(lock, [&slot] { return slot.has_value(); });
    ProcessedForm processed = std::move(*slot);
    slot.reset();
    ++handed_;
    lock.unlock();
    changed_.notify_all();
    return processed;
}
