#include "GalleryForm.h"

#include <QApplication>
#include <cstdio>

// quorvane-gallery [--screenshot FILE.png]: shows the gallery, or renders it off-screen into
// FILE.png and exits.
int main(int argc, char* argv[]) {
    QString screenshot;
    for (int i = 1; i + 1 < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == u"--screenshot")
            screenshot = QString::fromLocal8Bit(argv[i + 1]);
    if (!screenshot.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!screenshot.isEmpty()) {
        if (!RenderGallery().save(screenshot)) {
            std::fprintf(stderr, "quorvane-gallery: cannot write %s\n", qPrintable(screenshot));
            return 1;
        }
        return 0;
    }
    RegisterGalleryClasses();
    TGalleryForm form(nullptr);
    form.Show();
    return app.exec();
}
