/*
 * Reads form files on a worker thread and queues them, so that a caller of Next gets them in list
 * order while later ones are still being read. Worker and caller share the queue and the stop flag
 * under one mutex, and one condition variable serves both directions. PrepareForm does the work on
 * a file outside the lock.
 */
#include "FormPrefetcher.h"

#include "Exception.h"
#include "FileAccess.h"

namespace {

// Binary form files start with the resource header FF 0A 00 or with the "TPF0" signature.
bool IsBinaryForm(const QByteArray& bytes) {
    return bytes.startsWith(QByteArrayView("\xFF\x0A\x00", 3)) || bytes.startsWith("TPF0");
}

}  // namespace

PreparedForm PrepareForm(const QString& fileName) {
    PreparedForm form;
    form.fileName = fileName;
    try {
        form.bytes = FileAccess::ReadAll(fileName);
    } catch (const Exception& e) {
        // The error travels in the form, since an exception leaving the worker's thread function
        // would end the process.
        form.readError = e.Message();
        return form;
    }
    form.binary = IsBinaryForm(form.bytes);
    if (form.binary)
        return form;
    DecodedText decoded = DecodeText(form.bytes);
    form.encoding = decoded.encoding;
    form.lines.SetText(std::move(decoded.text));
    return form;
}

FormPrefetcher::FormPrefetcher(QStringList files, size_t ahead)
    : files_(std::move(files)), ahead_(ahead), worker_([this] { Work(); }) {}

FormPrefetcher::~FormPrefetcher() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void FormPrefetcher::Work() {
    for (const QString& file : files_) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [this] { return stop_ || ready_.size() < ahead_; });
            if (stop_)
                return;
        }
        PreparedForm form = PrepareForm(file);
        {
            std::lock_guard lock(mutex_);
            ready_.push_back(std::move(form));
        }
        changed_.notify_all();
    }
}

PreparedForm FormPrefetcher::Next() {
    std::unique_lock lock(mutex_);
    // Call Next at most once per listed file: a further call finds nothing to wake it and waits
    // forever.
    changed_.wait(lock, [this] { return !ready_.empty(); });
    PreparedForm form = std::move(ready_.front());
    ready_.pop_front();
    lock.unlock();
    changed_.notify_all();
    return form;
}
