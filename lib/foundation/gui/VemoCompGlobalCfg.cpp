#include "foundation/gui/VemoCompGlobalCfg.h"

#include "foundation/gui/vGlyphs.h"
#include "foundation/vfiletool.h"

#include "platform/gui/StdTabs.h"

#include <QApplication>
#include <QImage>

namespace {

// The body of a tab page as the platform draws it: the middle pixel of a 128 x 128 page. Before
// the application runs there is nothing to draw with, and pages have the button face.
TColor TabPageBodyColor() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return clBtnFace;
    TPageControl pages(nullptr);
    auto* page = new TTabSheet(&pages);
    page->SetParent(&pages);
    pages.SetBounds(0, 0, 160, 192);
    pages.SetActivePage(page);
    const QImage image = pages.grab().toImage();
    const QPoint middle = page->geometry().topLeft() + QPoint(64, 64);
    return image.valid(middle) ? FromQColor(image.pixelColor(middle)) : clBtnFace;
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
