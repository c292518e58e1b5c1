// Input: the markup text of a label, laid out and painted with word wrap on and off.
#include "vHTMLLabel.h"

#include <QApplication>
#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "html_markup_fuzz";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    (void)app;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    TvHTMLLabel label(nullptr);
    label.SetBounds(0, 0, 160, 80);
    label.SetCaptionStrings(text.split(u'\n'));
    label.grab();
    label.SetWordWrap(true);
    label.grab();
    return 0;
}
