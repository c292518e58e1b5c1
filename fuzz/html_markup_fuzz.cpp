// Input: the markup text of a label, laid out and painted with word wrap on and off.
#include "FuzzSupport.h"
#include "display/vHTMLLabel.h"

#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::EnsureGuiApplication();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    TvHTMLLabel label(nullptr);
    label.SetBounds(0, 0, 160, 80);
    label.SetCaptionStrings(text.split(u'\n'));
    label.grab();
    label.SetWordWrap(true);
    label.grab();
    return 0;
}
