#include "core/BackupManifest.h"

#include "platform/core/Exception.h"
#include "platform/core/TextEncoding.h"

const QByteArray BackupManifest::FileName = QByteArrayLiteral("_backups.txt");
const QByteArray BackupManifest::RunsFolder = QByteArrayLiteral("_backup_log");

namespace {

constexpr int kHashBytes = 32;

}  // namespace

QString BackupManifest::Escape(const QByteArray& name) {
    // Decoding keeps each byte that is not valid UTF-8 as a character of its own (U+DC80 + byte).
    const QString text = DecodeText(name, TEncoding::UTF8(false)).text;
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.utf16()[i];
        if (const int byte = EscapedByteAt(text, i); byte >= 0)
            out += u"\\x" + QString::number(byte, 16).toUpper().rightJustified(2, u'0');
        else if (c == u'\\')
            out += QStringLiteral("\\\\");
        else if (c == u'\t')
            out += QStringLiteral("\\t");
        else if (c == u'\r')
            out += QStringLiteral("\\r");
        else if (c == u'\n')
            out += QStringLiteral("\\n");
        else
            out += QChar(c);
    }
    return out;
}

bool BackupManifest::Unescape(QStringView text, QByteArray& name) {
    name.clear();
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\\')
            continue;
        name += text.sliced(start, i - start).toUtf8();
        if (i + 1 >= text.size())
            return false;
        const char16_t code = text[++i].unicode();
        switch (code) {
        case u'\\': name += '\\'; break;
        case u't': name += '\t'; break;
        case u'r': name += '\r'; break;
        case u'n': name += '\n'; break;
        case u'x': {
            bool ok = false;
            const int byte = i + 2 < text.size() ? text.sliced(i + 1, 2).toInt(&ok, 16) : -1;
            if (!ok || byte < 0)
                return false;
            name += char(byte);
            i += 2;
            break;
        }
        default: return false;
        }
        start = i + 1;
    }
    name += text.sliced(start).toUtf8();
    return true;
}

QByteArray BackupManifest::Line(const Entry& entry) {
    QByteArray line = Escape(entry.backupName).toUtf8() + '\t' + Escape(entry.formPath).toUtf8();
    if (!entry.writtenHash.isEmpty())
        line += '\t' + entry.writtenHash.toHex();
    return line + "\r\n";
}

BackupManifest BackupManifest::Parse(QByteArrayView text, const QString& shownPath) {
    BackupManifest manifest;
    const QStringList lines = QString::fromUtf8(text).split(QStringLiteral("\r\n"));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        if (n == lines.size() - 1) {
            manifest.unfinishedLine_ = !lines[n].isEmpty();
            break;
        }
        const QStringList fields = lines[n].split(u'\t');
        Entry entry;
        bool readable = (fields.size() == 2 || fields.size() == 3) && Unescape(fields[0], entry.backupName) &&
                        Unescape(fields[1], entry.formPath) && !entry.backupName.isEmpty() &&
                        !entry.formPath.isEmpty();
        if (readable && fields.size() == 3) {
            entry.writtenHash = QByteArray::fromHex(fields[2].toLatin1());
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
