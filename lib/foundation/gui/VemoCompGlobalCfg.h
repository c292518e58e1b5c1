#pragma once

#include "foundation/gui/GridLookStyles.h"
#include "platform/grid/GridDrawingStyle.h"
#include "platform/gui/FileDialogOptions.h"
#include "platform/gui/TColor.h"
#include "platform/gui/TComponent.h"

#include <QString>
#include <QVariant>
#include <functional>

class QObject;
class TForm;
class TPicture;
class TvCustomGlyphs;

// The general event: lets an application see every library component being built and loaded.
using TVemoCompGeneralEvent =
    std::function<void(QObject* Sender, int EventID, QObject* Param1, QObject* Param2, QVariant& Value)>;
using TProcOnHelp = std::function<void(TForm* Form, int HelpContext)>;
using TAnchorClickEvent = std::function<void(QObject* Sender, const QString& LinkName)>;

// Raised at the end of a library component's constructor.
constexpr int VemoCompEvent_Constructed = 1101;
// Raised after a library component has been loaded from a form description.
constexpr int VemoCompEvent_Loaded = 1102;

struct TPropSaveCfg {
    // List and combo boxes whose name contains this text do not store their items.
    QString Suffix_BlockSaveItems = QStringLiteral("_nostore");
    QString FieldList_UseNewWidth;
    // Grid savers leave the grids' look keys alone.
    bool Grids_UseGlobalSetting = false;
};

struct TvGroupBoxCfg {
    TColor DefaultCaptionColor = clGray;
    TColor DefaultFontColor = clWhite;
    int DefaultCaptionHeight = 14;
    // The tab-page background: the style's tab-page body, found when the configuration starts;
    // the button face where the style draws none.
    TColor DefaultBkColor = clBtnFace;
    bool UseSimpleTabColor = false;
};

// File-dialog and message-dialog defaults.
struct TvDBToolCfg {
    TOpenOptions FileDialog_Options = ofNoChangeDir | ofFileMustExist | ofEnableSizing;
    // Called with each new file dialog of the library.
    TNotifyEvent FileDialog_InitDialogEvent;
    QString vDlg_DefaultFont = QStringLiteral("Tahoma");
    int vDlg_DefaultSize = 8;
    TAnchorClickEvent vDlg_AnchorClick;
    TGridDrawingStyle vDlg_GridDrawingStyle = gdsGradient;
    bool vDlg_BlockStoringGridFields = false;
};

// Library-wide defaults and hooks that every library component consults. The references are
// not owned.
struct TVemoCompConfig {
    TvCustomGlyphs* Global_CustomGlyphs = nullptr;
    QObject* Global_PropSaveFile = nullptr;
    TProcOnHelp Global_ProcOnHelp;
    QString Global_HelpDirectory;
    // While set, grids pass rich-text hints on instead of turning them into plain text.
    QObject* Global_HTMLHintComponent = nullptr;
    TPicture* Global_HTMLHintPicture = nullptr;
    TVemoCompGeneralEvent Global_OnVemoCompGeneralEvent;
    TPropSaveCfg PropSaveCfg;
    TvGroupBoxCfg vGroupBoxCfg;
    TvDBToolCfg vDBToolCfg;

    TVemoCompConfig();

    // Calls the general event when it is set.
    void DoVemoCompGeneralEvent(QObject* Sender, int EventID, QObject* Param1, QObject* Param2,
                                QVariant& Value) const;
    // The general event without parameters and with the value 0.
    void DoVemoCompGeneralEventSimple(QObject* Sender, int EventID) const;
    void DoProcOnHelp(TForm* Form, int HelpContext) const;
    // A three-state setting: -1 off, 1 on, anything else automatic.
    static bool GetConfig_OnOffAuto(int CfgValue, bool AutoValue);
};

// The one configuration of the library; on first use it also fills the grid look styles and
// loads the built-in glyphs.
TVemoCompConfig& VemoCompConfig();
