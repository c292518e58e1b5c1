// Input: a rich text stream, one byte a character as the editor reads it. Reading never fails,
// and whatever is read writes back to text that reads again to the same document.
#include "AnsiCodePage.h"
#include "RtfReader.h"
#include "RtfWriter.h"

#include <QGuiApplication>
#include <QTextDocument>
#include <cstdlib>

namespace {

void Prepare(QTextDocument& document) {
    document.setUndoRedoEnabled(false);
    document.setIndentWidth(24);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "rtf_reader_fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QGuiApplication(argc, argv);
    }();
    (void)app;
    const QString rtf =
        AnsiCodePage::Decode(QByteArrayView(reinterpret_cast<const char*>(data), qsizetype(size)));
    QTextDocument first;
    Prepare(first);
    Rtf::ReadDocument(rtf, first);
    const QString written = Rtf::WriteDocument(first);
    QTextDocument second;
    Prepare(second);
    Rtf::ReadDocument(written, second);
    if (second.toRawText() != first.toRawText() || Rtf::WriteDocument(second) != written)
        std::abort();
    return 0;
}
