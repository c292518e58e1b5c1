#include "platform/gui/StandardControls.h"

#include "platform/gui/ClassRegistry.h"
#include "platform/gui/IntegerIdents.h"
#include "platform/gui/StdButtons.h"
#include "platform/gui/StdColorBox.h"
#include "platform/gui/StdComboBox.h"
#include "platform/gui/StdDateTimePicker.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/StdFileDialogs.h"
#include "platform/gui/StdImage.h"
#include "platform/gui/StdLabel.h"
#include "platform/gui/StdListBox.h"
#include "platform/gui/StdLogView.h"
#include "platform/gui/StdMemo.h"
#include "platform/gui/StdMenus.h"
#include "platform/gui/StdPanel.h"
#include "platform/gui/StdProgressBar.h"
#include "platform/gui/StdRadioGroup.h"
#include "platform/gui/StdTabs.h"
#include "platform/gui/StdTimer.h"
#include "platform/gui/TImageList.h"

void RegisterStandardControls() {
    static const bool registered = [] {
        ClassRegistry::Register<TLabel>("TLabel");
        ClassRegistry::Register<TEdit>("TEdit");
        ClassRegistry::Register<TMemo>("TMemo");
        ClassRegistry::Register<TLogView>("TLogView");
        ClassRegistry::Register<TButton>("TButton");
        ClassRegistry::Register<TCheckBox>("TCheckBox");
        ClassRegistry::Register<TRadioButton>("TRadioButton");
        ClassRegistry::Register<TRadioGroup>("TRadioGroup");
        ClassRegistry::Register<TListBox>("TListBox");
        ClassRegistry::Register<TCheckListBox>("TCheckListBox");
        ClassRegistry::Register<TComboBox>("TComboBox");
        ClassRegistry::Register<TColorBox>("TColorBox");
        ClassRegistry::Register<TDateTimePicker>("TDateTimePicker");
        ClassRegistry::Register<TTabControl>("TTabControl");
        ClassRegistry::Register<TPageControl>("TPageControl");
        ClassRegistry::Register<TTabSheet>("TTabSheet");
        ClassRegistry::Register<TPanel>("TPanel");
        ClassRegistry::Register<TProgressBar>("TProgressBar");
        ClassRegistry::Register<TImage>("TImage");
        ClassRegistry::Register<TPopupMenu>("TPopupMenu");
        ClassRegistry::Register<TMenuItem>("TMenuItem");
        ClassRegistry::Register<TTimer>("TTimer");
        ClassRegistry::Register<TImageList>("TImageList");
        ClassRegistry::Register<TOpenDialog>("TOpenDialog");
        ClassRegistry::Register<TSaveDialog>("TSaveDialog");
        IntegerIdents::Register([](QStringView name, int& value) { return IdentToModalResult(name, value); });
        return true;
    }();
    (void)registered;
}
