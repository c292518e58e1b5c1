/*
 * Fills ClassRegistry with the control, menu, timer, image list and dialog classes, and adds the
 * modal result lookup to IntegerIdents. Everything happens inside the initialiser of a
 * function-local static, so calls after the first do nothing.
 */
#include "StandardControls.h"

#include "ClassRegistry.h"
#include "IntegerIdents.h"
#include "StdButtons.h"
#include "StdColorBox.h"
#include "StdComboBox.h"
#include "StdDateTimePicker.h"
#include "StdEdit.h"
#include "StdFileDialogs.h"
#include "StdImage.h"
#include "StdLabel.h"
#include "StdListBox.h"
#include "StdMemo.h"
#include "StdMenus.h"
#include "StdPanel.h"
#include "StdProgressBar.h"
#include "StdRadioGroup.h"
#include "StdTabs.h"
#include "StdTimer.h"
#include "TImageList.h"

void RegisterStandardControls() {
    // C++ runs this initialiser once even when several threads arrive together; the others wait
    // until it is done. The lambda returns true merely to give the static a value.
    static const bool registered = [] {
        // The string is given separately from the type, so renaming a class in C++ does not change
        // the name it is registered under.
        ClassRegistry::Register<TLabel>("TLabel");
        ClassRegistry::Register<TEdit>("TEdit");
        ClassRegistry::Register<TMemo>("TMemo");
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
        // Passing value straight through compiles because TModalResult is int; with another type
        // the reference would not bind.
        IntegerIdents::Register([](QStringView name, int& value) { return IdentToModalResult(name, value); });
        return true;
    }();
    (void)registered;
}
