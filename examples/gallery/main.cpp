#include "GalleryForm.h"
#include "GalleryGridForm.h"

#include <QApplication>
#include <cstdio>

// quorvane-gallery [--page controls|display|grid] [--screenshot FILE.png]: shows a gallery window,
// or renders it off-screen into FILE.png and exits.
int main(int argc, char* argv[]) {
    QString screenshot;
    GalleryPage page = GalleryPage::Controls;
    for (int i = 1; i + 1 < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == u"--screenshot")
            screenshot = QString::fromLocal8Bit(argv[i + 1]);
        else if (arg == u"--page" && QString::fromLocal8Bit(argv[i + 1]) == u"display")
            page = GalleryPage::Display;
        else if (arg == u"--page" && QString::fromLocal8Bit(argv[i + 1]) == u"grid")
            page = GalleryPage::Grid;
    }
    if (!screenshot.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!screenshot.isEmpty()) {
        if (!RenderGallery(page).save(screenshot)) {
            std::fprintf(stderr, "quorvane-gallery: cannot write %s\n", qPrintable(screenshot));
            return 1;
        }
        return 0;
    }
    RegisterGalleryClasses();
    if (page == GalleryPage::Display) {
        TGalleryDisplayForm form(nullptr);
        form.Show();
        return app.exec();
    }
    if (page == GalleryPage::Grid) {
        TGalleryGridForm form(nullptr);
        form.Show();
        return app.exec();
    }
    TGalleryForm form(nullptr);
    form.Show();
    return app.exec();
}
