// Input: a run folder's list of backups, its log, a backup copy and a form, separated by NUL
// bytes; "HASH" in the list stands for the SHA-256 (hex) of the form. They are written into a
// run folder made for the purpose (the copy as a.df_bak, b.df_bak and x.df_bak, the form as
// a.dfm and sub/b.dfm below the directory), which is then restored: as a test, for real, and
// forced. Whatever the list names, nothing outside the directory is written, every form it
// names has one outcome, and no line said holds a control character.
#include "FuzzSupport.h"
#include "core/BackupManifest.h"
#include "core/RunRestore.h"
#include "platform/core/Exception.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

using FuzzSupport::Check;

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "the folder cannot be made");
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QList<QByteArray> parts = QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\0');
    while (parts.size() < 4)
        parts.append(QByteArray());
    const QByteArray& form = parts[3];
    const QByteArray list = QByteArray(parts[0]).replace(
        "HASH", QCryptographicHash::hash(form, QCryptographicHash::Sha256).toHex());

    static const QTemporaryDir folder;
    QDir(folder.path()).removeRecursively();
    const QString dir = folder.path() + QStringLiteral("/forms");
    const QString run = dir + QStringLiteral("/_backup_log/20240315_120000");
    Check(QDir().mkpath(run) && QDir().mkpath(dir + QStringLiteral("/sub")), "the folder cannot be made");
    WriteFile(folder.path() + QStringLiteral("/outside.dfm"), "outside");
    WriteFile(dir + QStringLiteral("/a.dfm"), form);
    WriteFile(dir + QStringLiteral("/sub/b.dfm"), form);
    WriteFile(run + QStringLiteral("/_backups.txt"), list);
    WriteFile(run + QStringLiteral("/_log.txt"), parts[1]);
    for (const char* copy : {"/a.df_bak", "/b.df_bak", "/x.df_bak"})
        WriteFile(run + QLatin1StringView(copy), parts[2]);

    size_t entries = 0;
    try {
        const BackupManifest manifest = BackupManifest::Parse(list, QStringLiteral("_backups.txt"));
        entries = manifest.Entries().size();
        // What is read back is written the same way.
        QByteArray again;
        for (const BackupManifest::Entry& entry : manifest.Entries())
            again += BackupManifest::Line(entry);
        Check(BackupManifest::Parse(again, QString()).Entries().size() == entries, "a list not read back");
    } catch (const Exception&) {
        // The restore refuses the list the same way.
    }
    for (const RestoreOptions options :
         {RestoreOptions{true, false}, RestoreOptions{false, false}, RestoreOptions{false, true}}) {
        int lines = 0;
        try {
            const RestoreResult result = RestoreRun(run, options, [&](const QString& line) {
                ++lines;
                for (const QChar c : line)
                    Check(c.unicode() >= 0x20 && c.unicode() != 0x7F, "a control character in a line");
            });
            Check(size_t(result.restored + result.unchanged + result.refused + result.failed) == entries,
                  "a form without its one outcome");
            Check(size_t(lines) >= entries + 1, "a form or the summary not said");
        } catch (const Exception&) {
            // A list that cannot be read, or names a file outside the directory, is refused.
        }
        Check(ReadFile(folder.path() + QStringLiteral("/outside.dfm")) == "outside",
              "a file outside was written");
    }
    return 0;
}
