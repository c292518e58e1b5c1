/*
 * Writes and reads the text form of a backup list. Line makes one entry's line and Parse reads
 * such lines back, refusing the whole text at the first complete line it cannot read.
 */
#include "core/BackupManifest.h"

#include "platform/core/Exception.h"
#include "platform/core/ShownName.h"

#include <QStringList>

const QByteArray BackupManifest::FileName = QByteArrayLiteral("_backups.txt");
const QByteArray BackupManifest::RunsFolder = QByteArrayLiteral("_backup_log");

namespace {

constexpr int kHashBytes = 32;

}  // namespace

QByteArray BackupManifest::Line(const Entry& entry) {
    QByteArray line = EscapeName(entry.backupName).toUtf8() + '\t' + EscapeName(entry.formPath).toUtf8();
    // Without a hash the line has two fields, with no tab at its end, which Parse accepts as well.
    if (!entry.writtenHash.isEmpty())
        line += '\t' + entry.writtenHash.toHex();
    return line + "\r\n";
}

BackupManifest BackupManifest::Parse(QByteArrayView text, const QString& shownPath) {
    BackupManifest manifest;
    const QStringList lines = QString::fromUtf8(text).split(QStringLiteral("\r\n"));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        // Splitting leaves a piece after the last line end: empty when the text is finished,
        // otherwise the start of a broken line. Empty text thus gives no entries and no unfinished
        // line.
        if (n == lines.size() - 1) {
            manifest.unfinishedLine_ = !lines[n].isEmpty();
            break;
        }
        const QStringList fields = lines[n].split(u'\t');
        Entry entry;
        bool readable = (fields.size() == 2 || fields.size() == 3) &&
                        UnescapeName(fields[0], entry.backupName) &&
                        UnescapeName(fields[1], entry.formPath) && !entry.backupName.isEmpty() &&
                        !entry.formPath.isEmpty();
        if (readable && fields.size() == 3) {
            entry.writtenHash = QByteArray::fromHex(fields[2].toLatin1());
            // fromHex skips characters that are not hex digits, so encoding again and comparing
            // proves the field was exactly 64 lowercase digits.
            readable =
                entry.writtenHash.size() == kHashBytes && entry.writtenHash.toHex() == fields[2].toLatin1();
        }
        if (!readable)
            throw Exception(
                QStringLiteral("The list of backups \"%1\" cannot be read: line %2 is not a copy's "
                               "name, a tab and a form's path.")
                    .arg(shownPath)
                    .arg(n + 1));
        manifest.entries_.push_back(std::move(entry));
    }
    return manifest;
}
