// Input: a rich text stream, one byte a character as the editor reads it. Reading never fails,
// and whatever is read writes back to text that reads again to the same document.
#include "FuzzSupport.h"

#include "platform/core/AnsiCodePage.h"
#include "richedit/RtfReader.h"
#include "richedit/RtfWriter.h"

#include <QTextDocument>

namespace {

void Prepare(QTextDocument& document) {
    document.setUndoRedoEnabled(false);
    document.setIndentWidth(24);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::EnsureGuiApplication();
    const QString rtf =
        AnsiCodePage::Decode(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    QTextDocument first;
    Prepare(first);
    Rtf::ReadDocument(rtf, first);
    const QString written = Rtf::WriteDocument(first);
    QTextDocument second;
    Prepare(second);
    Rtf::ReadDocument(written, second);
    FuzzSupport::Check(second.toRawText() == first.toRawText(), "the written text reads to the same text");
    FuzzSupport::Check(Rtf::WriteDocument(second) == written, "the text read back writes the same");
    return 0;
}
