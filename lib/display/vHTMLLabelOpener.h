#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Link targets of the labels (web addresses, documents) go to the desktop's default handler as
// one URL; they are never put on a command line.
using TLinkOpener = std::function<void(const QUrl& url)>;

// A target without a scheme is a local file, relative to the working folder. The result of the
// handler is ignored: a target that cannot be opened fails silently.
void OpenLinkTarget(const QString& target);

// Replaces the desktop handler (tests); an empty opener brings the desktop's back.
void SetLinkOpener(TLinkOpener opener);
