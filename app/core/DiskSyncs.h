#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

// A few threads that write files and put them on the disk while the run goes on. A sync mostly
// waits for the device, so the files of several forms, asked for at once, overlap instead of
// taking their turns, and the run's own thread is left to name and rename them.
class DiskSyncs {
public:
    explicit DiskSyncs(int threads = 4);
    // Does what was asked for, then ends its threads.
    ~DiskSyncs();
    DiskSyncs(const DiskSyncs&) = delete;
    DiskSyncs& operator=(const DiskSyncs&) = delete;

    // call: writing files, putting them on the disk.
    std::future<void> Start(std::function<void()> call);

private:
    void Serve();

    std::mutex mutex_;
    std::condition_variable asked_;
    std::deque<std::packaged_task<void()>> calls_;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};
