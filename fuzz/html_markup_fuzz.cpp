// Input: a first line of label settings, then the markup text of a label. The settings line's
// characters pick, one each: bevel, 3D text, shadow size, alignment, layout, auto-size, word
// wrap, transparency, inner space, tab grid, skipping line ends, simple text, enabled, and the
// label's width. The label is laid out and painted, then the mouse moves over every anchor it
// drew and clicks it; links go nowhere (the opener is replaced) and anchors reach a handler.
#include "FuzzSupport.h"
#include "display/vHTMLLabel.h"
#include "display/vHTMLLabelOpener.h"

#include <QMouseEvent>

namespace {

void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, widget.mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// The setting at index, or 0 past the end of the line.
int Setting(const QString& settings, int index) {
    return index < settings.size() ? settings[index].unicode() : 0;
}

void Configure(TvHTMLLabel& label, const QString& settings) {
    label.SetShowBeveled(Setting(settings, 0) & 1);
    label.SetShowText3D(Setting(settings, 1) & 1);
    label.SetShadowSize(Setting(settings, 2) % 6);
    label.SetAlignment(TAlignment(Setting(settings, 3) % 3));
    label.SetLayout(TTextLayout(Setting(settings, 4) % 3));
    label.SetAutoSize(Setting(settings, 5) & 1);
    label.SetWordWrap(Setting(settings, 6) & 1);
    label.SetTransparent(Setting(settings, 7) & 1);
    label.SetInnerSpace(Setting(settings, 8) % 12);
    label.SetTabGridWidth(Setting(settings, 9) % 80);
    label.SetCaptionSkipEnter(Setting(settings, 10) & 1);
    label.SetCaptionSimpleText(Setting(settings, 11) & 1);
    label.SetEnabled(!(Setting(settings, 12) & 1));
    label.SetBounds(0, 0, 20 + Setting(settings, 13) % 300, 80);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::EnsureGuiApplication();
    static const bool quiet = [] {
        SetLinkOpener([](const QUrl&) {});
        return true;
    }();
    (void)quiet;
    const QString input = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype lineEnd = input.indexOf(u'\n');
    const QString settings = lineEnd < 0 ? input : input.left(lineEnd);
    const QString text = lineEnd < 0 ? QString() : input.mid(lineEnd + 1);

    TvHTMLLabel label(nullptr);
    int anchorClicks = 0;
    label.OnAnchorClick = [&](QObject*, const QString&) { ++anchorClicks; };
    label.OnGetParameter = [](QObject*, QString& param) { param = param.toUpper(); };
    Configure(label, settings);
    label.SetCaptionStrings(text.split(u'\n'));
    label.grab();
    // Every anchor piece the paint drew is hovered and clicked; then the mouse leaves.
    const QVector<TAnchorInfo> anchors = label.AnchorInfoList();
    for (const TAnchorInfo& anchor : anchors.mid(0, 16)) {
        const QPoint centre = anchor.Rect.ToQRect().center();
        SendMouse(label, QEvent::MouseMove, centre, Qt::NoButton);
        SendMouse(label, QEvent::MouseButtonPress, centre, Qt::LeftButton);
        SendMouse(label, QEvent::MouseButtonRelease, centre, Qt::NoButton);
    }
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    FuzzSupport::Check(anchorClicks <= int(anchors.size()), "a click raised more than one anchor event");
    label.SetWordWrap(!label.WordWrap());
    label.grab();
    return 0;
}
