#pragma once

#include "core/FormFileReader.h"
#include "core/FormRewrite.h"

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// A form of a run as the pipeline hands it out: read, worked on, or the error its work raised.
struct ProcessedForm {
    PreparedForm form;
    FormOutcome outcome;
    std::exception_ptr error;
};

// Reads the form files of a run and works on several of them at once, each on a thread of its
// own, and hands them out in list order, so whoever takes them sees what a sequential run sees.
// The work must touch nothing but its form: everything with an effect (the log, backups,
// rewrites) belongs to whoever takes the forms, in order. At most a window of forms is between
// being taken up and being handed out, so memory stays bounded however many forms there are.
class FormPipeline {
public:
    using Work = std::function<void(ProcessedForm& processed)>;

    // threads: how many forms are worked on at once (at least one).
    FormPipeline(const DirectoryHandle& root, std::vector<FormEntry> entries, Work work, int threads);
    // Waits for the forms in work; the rest are not taken up.
    ~FormPipeline();
    FormPipeline(const FormPipeline&) = delete;
    FormPipeline& operator=(const FormPipeline&) = delete;

    // The next form in list order, waiting for it when needed.
    ProcessedForm Next();

    // One thread per core the process may use.
    static int DefaultThreads();

private:
    void WorkOnForms();
    bool TakerShouldWake() const;

    const DirectoryHandle& root_;
    const std::vector<FormEntry> entries_;
    const Work work_;
    const size_t window_;

    // Each side is woken only when the other has what it waits for: a wake-up per form costs
    // about as much as working on a small form.
    std::mutex mutex_;
    std::condition_variable formDone_;                // the taker waits for the form at handed_
    std::condition_variable windowFreed_;             // threads wait for room in the window
    size_t taken_ = 0;                                // forms taken up by a thread
    size_t handed_ = 0;                               // forms handed out
    std::vector<std::optional<ProcessedForm>> done_;  // by list index modulo the window
    bool takerWaiting_ = false;
    int threadsWaiting_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};
