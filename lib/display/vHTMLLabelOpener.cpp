/*
 * Turns a link target into a URL and hands it to the installed opener, or to the desktop's handler
 * when no opener is set.
 */
#include "display/vHTMLLabelOpener.h"

#include <QDesktopServices>
#include <QDir>

namespace {

TLinkOpener& Opener() {
    static TLinkOpener opener;
    return opener;
}

}  // namespace

void OpenLinkTarget(const QString& target) {
    const QUrl url = QUrl::fromUserInput(target.trimmed(), QDir::currentPath(), QUrl::AssumeLocalFile);
    if (!url.isValid())
        return;
    if (Opener())
        Opener()(url);
    else
        QDesktopServices::openUrl(url);
}

void SetLinkOpener(TLinkOpener opener) {
    Opener() = std::move(opener);
}
