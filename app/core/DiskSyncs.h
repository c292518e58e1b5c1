#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

// A few threads that put files on the disk while the run goes on. A sync mostly waits for the
// device, so the syncs of a form's copy, its new file and the list of backups, asked for at
// once, overlap instead of taking their turns.
class DiskSyncs {
public:
    explicit DiskSyncs(int threads = 4);
    // Does the syncs asked for, then ends its threads.
    ~DiskSyncs();
    DiskSyncs(const DiskSyncs&) = delete;
    DiskSyncs& operator=(const DiskSyncs&) = delete;

    // call: a sync that returns errno or 0.
    std::future<int> Start(std::function<int()> call);

private:
    void Serve();

    std::mutex mutex_;
    std::condition_variable asked_;
    std::deque<std::packaged_task<int()>> calls_;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};
