#pragma once

#include "platform/gui/TForm.h"

class TButton;
class TLogView;

// The changes a run made (or a test run found) in one form, as a unified diff: lines taken out on red, lines
// put in on green, the heads of the changed places on blue.
class TFormDiffDlg : public TForm {
    Q_OBJECT
public:
    TFormDiffDlg(const QString& fileName, const QString& diff, TComponent* owner);

    TLogView* mDiff;
    TButton* btClose;
};
