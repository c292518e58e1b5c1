#pragma once

#include "FormLines.h"
#include "TextEncoding.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

// A form file read, recognised and tokenised, ready for the rules.
struct PreparedForm {
    QString fileName;
    QByteArray bytes;   // as on disk, for the backup
    QString readError;  // the error's message when the file could not be read
    bool binary = false;
    TEncoding encoding;
    FormLines lines;
};

PreparedForm PrepareForm(const QString& fileName);

// Prepares the form files of a run in a thread of its own, a few files ahead of the run, so
// the run itself only applies rules and writes. Forms come out in list order; nothing is
// written here, so a run that stops on an error has changed nothing beyond that point.
class FormPrefetcher {
public:
    explicit FormPrefetcher(QStringList files, size_t ahead = 4);
    ~FormPrefetcher();
    FormPrefetcher(const FormPrefetcher&) = delete;
    FormPrefetcher& operator=(const FormPrefetcher&) = delete;

    // The next form, waiting for it when needed.
    PreparedForm Next();

private:
    void Work();

    const QStringList files_;
    const size_t ahead_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<PreparedForm> ready_;
    bool stop_ = false;
    std::thread worker_;
};
