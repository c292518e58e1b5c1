/*
 * Reads the command line, then either saves a picture of one gallery page or opens that page as a
 * window and runs the event loop. Parsing comes before the application object exists, because the
 * chosen mode can still change the Qt platform. The exit status is 0 after help or a saved
 * picture, 1 when the picture cannot be written, 2 for bad arguments, and otherwise what the event
 * loop returns.
 */
#include "GalleryForm.h"
#include "GalleryGridForm.h"
#include "GalleryRichForm.h"

#include <QApplication>
#include <cstdio>
#include <optional>

namespace {

const char* const Usage =
    "usage: quorvane-gallery [--page controls|display|grid|rich] [--screenshot FILE.png]\n"
    "Shows a window of the component gallery, or with --screenshot renders it off-screen into\n"
    "FILE.png and exits.\n";

struct Arguments {
    GalleryPage page = GalleryPage::Controls;
    QString screenshot;
};

std::optional<GalleryPage> PageNamed(const QString& name) {
    if (name == u"controls")
        return GalleryPage::Controls;
    if (name == u"display")
        return GalleryPage::DisplayComponents;
    if (name == u"grid")
        return GalleryPage::Grid;
    if (name == u"rich")
        return GalleryPage::Rich;
    return std::nullopt;
}

// Nothing when the arguments are not understood; the message is printed.
std::optional<Arguments> ParseArguments(int argc, char* argv[]) {
    Arguments arguments;
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        // An option given last has no value and so ends in the unknown argument branch: a lone
        // --page is reported there.
        const bool hasValue = i + 1 < argc;
        if (arg == u"--page" && hasValue) {
            const std::optional<GalleryPage> page = PageNamed(QString::fromLocal8Bit(argv[++i]));
            if (!page) {
                std::fprintf(stderr, "quorvane-gallery: unknown page %s\n%s", argv[i], Usage);
                return std::nullopt;
            }
            arguments.page = *page;
        } else if (arg == u"--screenshot" && hasValue) {
            arguments.screenshot = QString::fromLocal8Bit(argv[++i]);
        } else {
            std::fprintf(stderr, "quorvane-gallery: unknown argument %s\n%s", argv[i], Usage);
            return std::nullopt;
        }
    }
    return arguments;
}

// The form lives on the stack until the event loop ends, so it is destroyed while the application
// object still exists.
template <class TPageForm>
int ShowPage() {
    TPageForm form(nullptr);
    form.Show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[]) {
    // Help wins over the other arguments, even ones the parser would refuse.
    for (int i = 1; i < argc; ++i)
        if (QByteArray(argv[i]) == "--help" || QByteArray(argv[i]) == "-h") {
            std::fputs(Usage, stdout);
            return 0;
        }
    const std::optional<Arguments> arguments = ParseArguments(argc, argv);
    if (!arguments)
        return 2;
    // Qt picks its platform while QApplication is constructed, so this has to come first; a
    // platform already set in the environment is kept.
    if (!arguments->screenshot.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!arguments->screenshot.isEmpty()) {
        if (!RenderGallery(arguments->page).save(arguments->screenshot)) {
            std::fprintf(stderr, "quorvane-gallery: cannot write %s\n", qPrintable(arguments->screenshot));
            return 1;
        }
        return 0;
    }
    RegisterGalleryClasses();
    switch (arguments->page) {
    case GalleryPage::DisplayComponents: return ShowPage<TGalleryDisplayForm>();
    case GalleryPage::Grid: return ShowPage<TGalleryGridForm>();
    case GalleryPage::Rich: return ShowPage<TGalleryRichForm>();
    case GalleryPage::Controls: break;
    }
    return ShowPage<TGalleryForm>();
}
