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
// rewrites) belongs to whoever takes the forms, in order. At most a window of forms, and at most
// a budget of their bytes, is between being read and being handed out, so memory stays bounded
// however many forms there are, however large and however many threads.
class FormPipeline {
public:
    using Work = std::function<void(ProcessedForm& processed)>;

    // What the run keeps in flight: a few times this in memory, however many threads.
    static constexpr qint64 kDefaultByteBudget = qint64(16) << 20;

    // threads: how many forms are worked on at once (at least one). byteBudget: how many bytes
    // of form files, and of what the work made of them (a real run's bytes, a diff), may be in
    // flight; the form the taker needs next is read whatever its size.
    FormPipeline(const DirectoryHandle& root, std::vector<FormEntry> entries, Work work, int threads,
                 qint64 byteBudget = kDefaultByteBudget);
    // Waits for the forms in work; the rest are not taken up.
    ~FormPipeline();
    FormPipeline(const FormPipeline&) = delete;
    FormPipeline& operator=(const FormPipeline&) = delete;

    // The next form in list order, waiting for it when needed.
    ProcessedForm Next();

    // One thread per core the process may use.
    static int DefaultThreads();

private:
    struct Slot {
        std::optional<ProcessedForm> form;
        qint64 bytes = 0;  // what the form counts against the budget
    };
    // A thread waiting for bytes to read its form; woken alone when they are there.
    struct Reader {
        std::condition_variable canRead;
        size_t index = 0;
        qint64 bytes = 0;
        bool waiting = false;
    };

    void WorkOnForms(Reader& reader);
    void WorkOnForm(Reader& self, FormFileReader& reader, size_t index);
    // Waits until the form at index may be read: while its bytes fit the budget, or when it is
    // the form the taker needs next, so a form larger than the budget goes too and forms
    // further down the list never hold up the one needed.
    void Admit(Reader& reader, size_t index, qint64 bytes);
    bool MayRead(size_t index, qint64 bytes) const;
    bool TakerShouldWake() const;

    const DirectoryHandle& root_;
    const std::vector<FormEntry> entries_;
    const Work work_;
    const size_t window_;
    const qint64 byteBudget_;

    // Each side is woken only when the other has what it waits for: a wake-up per form costs
    // about as much as working on a small form.
    std::mutex mutex_;
    std::condition_variable formDone_;                // the taker waits for the form at handed_
    std::condition_variable windowFreed_;             // threads wait for room in the window
    std::vector<Reader> readers_;                     // one per thread
    size_t taken_ = 0;                                // forms taken up by a thread
    size_t handed_ = 0;                               // forms handed out
    qint64 bytesInFlight_ = 0;                        // of forms let in and not handed out
    std::vector<Slot> done_;                          // by list index modulo the window
    bool takerWaiting_ = false;
    int threadsWaiting_ = 0;
    int admissionWaiting_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};
