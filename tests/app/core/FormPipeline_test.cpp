#include "core/FormPipeline.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Forms of size bytes each in one folder, form000.dfm, form001.dfm, ...
std::vector<FormEntry> WriteForms(const QString& dir, int count, int size) {
    std::vector<FormEntry> entries;
    for (int n = 0; n < count; ++n) {
        const QByteArray name = "form" + QByteArray::number(n).rightJustified(3, '0') + ".dfm";
        QFile file(dir + u'/' + QString::fromLatin1(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        const QByteArray line = "  Tag = " + QByteArray::number(n) + "\r\n";
        QByteArray bytes = line.repeated(size / int(line.size()) + 1);
        bytes.truncate(size);
        file.write(bytes);
        FormEntry entry;
        entry.fileName = file.fileName();
        entry.path = name;
        entries.push_back(entry);
    }
    return entries;
}

// How many forms are read and worked on at once under a budget of bytes: the budget, not the
// threads, bounds it, besides the form the taker needs next, which is read however large, so a
// budget below a form's size goes form by form; forms still come out whole and in order.
TEST(FormPipeline, BytesInFlightStayWithinTheBudget) {
    constexpr int kForms = 40;
    constexpr int kSize = 1000;
    QTemporaryDir temp;
    int error = 0;
    const DirectoryHandle root = DirectoryHandle::Open(QFile::encodeName(temp.path()), error);
    ASSERT_EQ(error, 0);
    const std::vector<FormEntry> entries = WriteForms(temp.path(), kForms, kSize);
    const struct {
        qint64 budget;
        int mostAtOnce;
    } cases[] = {{1, 1}, {kSize - 1, 1}, {kSize, 2}, {2 * kSize + 500, 3}, {100 * kSize, 6}};
    for (const auto& c : cases) {
        std::atomic<int> working = 0;
        std::atomic<int> most = 0;
        FormPipeline pipeline(
            root, entries,
            [&](ProcessedForm& processed) {
                const int now = ++working;
                most = std::max(most.load(), now);
                // Long enough that the other threads would take forms if they could.
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                --working;
                processed.outcome.changes = int(processed.form.bytes.size());
            },
            6, c.budget);
        for (int n = 0; n < kForms; ++n) {
            const ProcessedForm processed = pipeline.Next();
            EXPECT_EQ(processed.form.path, entries[size_t(n)].path) << c.budget;
            EXPECT_EQ(processed.outcome.changes, kSize) << c.budget;
        }
        EXPECT_LE(most.load(), c.mostAtOnce) << "budget " << c.budget;
    }
}

}  // namespace
