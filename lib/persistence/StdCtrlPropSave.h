#pragma once

#include "persistence/CustomPropSave.h"

// Stores the values of the standard controls: memo lines, list box items, selection and check
// marks, combo box items with item index or text, check box state, radio group index, radio
// button and menu item check marks, edit text, tab and page index, colour box colour and the
// date of a date-time picker. List and combo boxes whose name holds
// PropSaveCfg.Suffix_BlockSaveItems keep their designed items.
class TStdCtrlPropSave : public TCustomPropSave {
    Q_OBJECT
public:
    using TCustomPropSave::TCustomPropSave;

    bool CanSave(TComponent* Comp) const override;
    void ProcCompProps(TPropSaveAction psAction, TPropSaveFile* PropSaveFile, TComponent* Comp,
                       const QString& Key) override;
};
