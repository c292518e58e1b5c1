/*
 * Worker threads take calls from one queue under mutex_, oldest first, and each caller follows its
 * own call through a future.
 */
#include "core/DiskSyncs.h"

DiskSyncs::DiskSyncs(int threads) {
    for (int t = 0; t < threads; ++t)
        threads_.emplace_back([this] { Serve(); });
}

DiskSyncs::~DiskSyncs() {
    {
        const std::lock_guard lock(mutex_);
        // Set under the mutex, or a worker about to sleep could miss the wake-up and join would
        // hang.
        stop_ = true;
    }
    asked_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

std::future<void> DiskSyncs::Start(std::function<void()> call) {
    std::packaged_task<void()> task(std::move(call));
    std::future<void> result = task.get_future();
    {
        const std::lock_guard lock(mutex_);
        calls_.push_back(std::move(task));
    }
    asked_.notify_one();
    return result;
}

void DiskSyncs::Serve() {
    for (;;) {
        std::packaged_task<void()> task;
        {
            std::unique_lock lock(mutex_);
            asked_.wait(lock, [this] { return stop_ || !calls_.empty(); });
            if (calls_.empty())
                return;
            task = std::move(calls_.front());
            calls_.pop_front();
        }
        // Runs unlocked so calls can overlap; what a call throws is stored in its future.
        task();
    }
}
