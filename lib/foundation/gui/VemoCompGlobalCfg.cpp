#include "VemoCompGlobalCfg.h"

#include "vGlyphs.h"
#include "vfiletool.h"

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
        GridLookStyles();
        GlobalGlyphs();
        return defaults;
    }();
    return config;
}
