/*
 * Runs the rules on text decoded from form.bytes, then gives the writer the changed text with the
 * layout and bytes of the original. An Exception from reading or writing becomes form.skipReason
 * and an empty outcome, while hash, bytes and diff are made only as needs asks.
 */
#include "core/BinaryFormRewrite.h"

#include "core/FormFileReader.h"
#include "platform/core/BinaryFormReader.h"
#include "platform/core/BinaryFormWriter.h"
#include "platform/core/Exception.h"
#include "platform/core/TextEncoding.h"

#include <QCryptographicHash>
#include <QFile>

QString BinaryFormLogHead(const QString& fileName) {
    return fileName + QStringLiteral("  >> BINARY FORM FILE");
}

FormOutcome RewriteBinaryForm(PreparedForm& form, const std::vector<CompiledRule>& rules, ObjectScope scope,
                              const RewriteNeeds& needs) {
    BinaryFormText read;
    try {
        read = ReadBinaryForm(form.bytes, QString());
    } catch (const Exception& e) {
        form.skipReason = e.Message();
        return FormOutcome();
    }
    FormRewrite rewrite;
    rewrite.UpdMsg = BinaryFormLogHead(form.fileName);
    rewrite.mFile.SetText(read.text);
    FormOutcome outcome = ApplyRules(rewrite, rules, scope, needs);
    if (outcome.changes == 0)
        return outcome;

    // Written also in a test run, which must report what a real run would do with the form.
    const FormLines& lines = rewrite.mFile;
    QByteArray bytes;
    try {
        // False keeps empty lines, so a line's number in the joined text is still its index in
        // lines.
        bytes = WriteBinaryForm(lines.JoinCrLf(false), QFile::decodeName(form.name), read.layout, form.bytes,
                                [&](int line) { return !lines.IsReplaced(line); });
    } catch (const Exception& e) {
        form.skipReason =
            QStringLiteral("the changed form cannot be written as a binary form: ") + e.Message();
        // A fresh outcome, because the one from ApplyRules counts changes that will not be
        // written.
        return FormOutcome();
    }
    if (needs.hash)
        outcome.newHash = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    // The move empties bytes, so the hash has to be taken before it.
    if (needs.bytes)
        outcome.newBytes = std::move(bytes);
    if (needs.diff) {
        // The old side is the text that lines was split from, as DiffForm pairs old and new lines
        // by index.
        outcome.diff = DiffForm(EncodeText(read.text, TEncoding::UTF8(false)), TEncoding::UTF8(false), lines);
        outcome.diff->appliesToFile = false;
        outcome.diff->binaryForm = true;
    }
    return outcome;
}
