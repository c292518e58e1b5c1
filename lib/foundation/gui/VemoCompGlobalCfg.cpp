#include "VemoCompGlobalCfg.h"

#include "vGlyphs.h"
#include "vfiletool.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

namespace {

// The body of a tab page as the style draws it: the middle pixel of a 128 x 128 tab pane. A
// style that leaves the body to the page, or no style at all (no application yet), gives the
// button face that pages have then.
TColor TabPageBodyColor() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return clBtnFace;
    QImage image(128, 128, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QStyleOptionTabWidgetFrame option;
    option.rect = image.rect();
    option.palette = QApplication::palette();
    option.state = QStyle::State_Enabled;
    QApplication::style()->drawPrimitive(QStyle::PE_FrameTabWidget, &option, &painter);
    painter.end();
    const QColor body = image.pixelColor(64, 64);
    return body.alpha() == 255 ? FromQColor(body) : clBtnFace;
}

}  // namespace

TVemoCompConfig::TVemoCompConfig()
    : Global_HelpDirectory(AddTrailingBackslash(GetAppDir() + QStringLiteral("help"))) {}

void TVemoCompConfig::DoVemoCompGeneralEvent(QObject* Sender, int EventID, QObject* Param1, QObject* Param2,
                                             QVariant& Value) const {
    if (Global_OnVemoCompGeneralEvent)
        Global_OnVemoCompGeneralEvent(Sender, EventID, Param1, Param2, Value);
}

void TVemoCompConfig::DoVemoCompGeneralEventSimple(QObject* Sender, int EventID) const {
    QVariant value(0);
    DoVemoCompGeneralEvent(Sender, EventID, nullptr, nullptr, value);
}

void TVemoCompConfig::DoProcOnHelp(TForm* Form, int HelpContext) const {
    if (Global_ProcOnHelp)
        Global_ProcOnHelp(Form, HelpContext);
}

bool TVemoCompConfig::GetConfig_OnOffAuto(int CfgValue, bool AutoValue) {
    switch (CfgValue) {
    case -1: return false;
    case 1: return true;
    default: return AutoValue;
    }
}

TVemoCompConfig& VemoCompConfig() {
    // The unit's start-up: the defaults, then the look-style table and the built-in glyphs.
    static TVemoCompConfig config = [] {
        TVemoCompConfig defaults;
        defaults.vGroupBoxCfg.DefaultBkColor = TabPageBodyColor();
        GridLookStyles();
        GlobalGlyphs();
        return defaults;
    }();
    return config;
}
