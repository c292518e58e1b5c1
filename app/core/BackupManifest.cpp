#include "BackupManifest.h"

#include "AtomicFileWriter.h"
#include "TextEncoding.h"

const QByteArray BackupManifest::FileName = QByteArrayLiteral("_backups.txt");

void BackupManifest::Add(QByteArray backupName, QByteArray formPath) {
    entries_.emplace_back(std::move(backupName), std::move(formPath));
}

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

QByteArray BackupManifest::Text() const {
    QByteArray text;
    for (const auto& [backup, form] : entries_)
        text += Escape(backup).toUtf8() + '\t' + Escape(form).toUtf8() + "\r\n";
    return text;
}

void BackupManifest::Write(const DirectoryHandle& folder, const QString& shownPath) const {
    AtomicFileWriter writer(folder, FileName, shownPath);
    writer.Write(Text());
    writer.Commit();
}
