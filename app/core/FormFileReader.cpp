/*
 * Both ways in, PrepareForm for a single path and FormFileReader::Read for a listed entry, open
 * the folder first and then share one reading step. That step splits a text form into lines, as
 * bytes where the encoding allows it and as UTF-16 otherwise, and leaves a binary form unsplit.
 * Failures to open or read end up in skipReason, so it has to be tested before the lines are used.
 */
#include "core/FormFileReader.h"

#include "platform/core/AnsiCodePage.h"
#include "platform/core/BinaryFormFormat.h"
#include "platform/core/PathBytes.h"
#include "platform/core/ShownName.h"
#include "platform/core/SystemError.h"

#include <QFileInfo>
#include <cerrno>
#include <new>

namespace {

QString ReasonFor(int error) {
    // What a name that became a link after the listing gets, like one that was a link before.
    return error == ELOOP ? QStringLiteral("link") : SystemErrorText(error);
}

// Reads form.name in form.folder and makes it ready for the rules, or says why it is left out.
void ReadForm(PreparedForm& form, const std::function<void(qint64)>& beforeRead) {
    FileContent content = form.folder->ReadFile(form.name, beforeRead);
    if (content.error != 0) {
        form.skipReason = ReasonFor(content.error);
        return;
    }
    if (!content.regular) {
        form.skipReason = QStringLiteral("not a regular file");
        return;
    }
    form.identity = content.identity;
    form.bytes = std::move(content.bytes);
    // Tested before any decoding; a binary form keeps its bytes but has no lines or encoding set
    // here.
    form.binary = BinaryFormFormat::IsBinaryForm(form.bytes);
    if (form.binary)
        return;
    // Forms in the ANSI code page, and UTF-8 forms of plain ASCII, are worked on as bytes.
    const std::optional<TEncoding> bom = EncodingFromBom(form.bytes);
    // Without a byte-order mark a form counts as ANSI, even where its bytes would also read as
    // UTF-8.
    if (!bom) {
        form.encoding = TEncoding::ANSI();
        form.lines.SetBytes(form.bytes, 0, FormLines::SingleByte::Ansi);
        return;
    }
    constexpr qsizetype kUtf8BomSize = 3;
    // The mark's own bytes are not ASCII, so they are cut off before the test, and line offsets
    // then count from behind them.
    if (bom->kind == TEncoding::Utf8 &&
        AnsiCodePage::IsAscii(QByteArrayView(form.bytes).sliced(kUtf8BomSize))) {
        form.encoding = *bom;
        form.lines.SetBytes(form.bytes, kUtf8BomSize, FormLines::SingleByte::Ascii);
        return;
    }
    DecodedText decoded = DecodeText(form.bytes);
    const bool utf16 =
        decoded.encoding.kind == TEncoding::Utf16LE || decoded.encoding.kind == TEncoding::Utf16BE;
    // A unit takes two bytes: a file of 7 holds the mark, two units and half of a third, which the
    // decoded text could not give back.
    if (utf16 && form.bytes.size() % 2 != 0) {
        form.skipReason = QStringLiteral("UTF-16 text with an odd number of bytes");
        return;
    }
    form.encoding = decoded.encoding;
    form.lines.SetText(std::move(decoded.text));
}

// Reading a file too large for memory leaves that file out instead of ending the run.
void ReadFormInBoundedMemory(PreparedForm& form, const std::function<void(qint64)>& beforeRead = {}) {
    try {
        ReadForm(form, beforeRead);
    } catch (const std::bad_alloc&) {
        // Lets go of whatever was read before memory ran out, so the skipped form holds no partial
        // content.
        form.bytes.clear();
        form.lines.SetText(QString());
        form.skipReason = SystemErrorText(ENOMEM);
    }
}

}  // namespace

PreparedForm PrepareForm(const QString& fileName) {
    PreparedForm form;
    form.fileName = ShownPath(fileName);
    form.path = PathBytes(fileName);
    const QFileInfo info(fileName);
    form.name = PathBytes(info.fileName());
    int error = 0;
    form.folder =
        std::make_shared<const DirectoryHandle>(DirectoryHandle::Open(PathBytes(info.path()), error));
    if (error != 0)
        form.skipReason = ReasonFor(error);
    else
        ReadFormInBoundedMemory(form);
    return form;
}

PreparedForm FormFileReader::Read(const FormEntry& entry,
                                  const std::function<void(qint64 size)>& beforeRead) {
    PreparedForm form;
    form.fileName = entry.fileName;
    form.path = entry.path;
    form.skipReason = entry.skipReason;
    form.unreadableFolder = entry.folder;
    // An entry the listing already left out is passed on with its reason, and nothing is opened
    // for it.
    if (!form.skipReason.isEmpty())
        return form;
    const qsizetype slash = entry.path.lastIndexOf('/');
    // "sub/a.dfm" gives folder "sub" and name "a.dfm"; without a slash the index is -1, so the
    // folder is empty and the name is the whole path.
    const QByteArray folderPath = slash < 0 ? QByteArray() : entry.path.left(slash);
    form.name = entry.path.mid(slash + 1);
    // The null test is for the first entry: folderPath_ starts out empty, which equals the folder
    // of a form directly in the root.
    if (!folder_ || folderPath != folderPath_) {
        folderPath_ = folderPath;
        folder_ = std::make_shared<const DirectoryHandle>(root_.OpenBeneath(folderPath, folderError_));
    }
    form.folder = folder_;
    // The error is kept with the handle, so further forms of a folder that failed to open get the
    // same reason without another try.
    if (folderError_ != 0)
        form.skipReason = ReasonFor(folderError_);
    else
        ReadFormInBoundedMemory(form, beforeRead);
    return form;
}
