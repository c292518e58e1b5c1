#pragma once

#include "core/RunRestore.h"
#include "platform/gui/TForm.h"

#include <vector>

class TButton;
class TCheckBox;
class TLabel;
class TListBox;

// "Restore a run...": the runs of a directory that can be restored, the latest first, each with
// its time and its log's counts (or that it did not finish); whether forms changed since the run are restored too. Closes
// with mrOk to restore, mrYes for a test that only tells what would be restored.
class TRestoreRunDlg : public TForm {
    Q_OBJECT
public:
    TRestoreRunDlg(const QString& directory, std::vector<RestorableRun> runs, TComponent* owner);

    // The run picked; empty when none is.
    QString RunFolder() const;
    // The options for the button the dialog was closed with.
    RestoreOptions Options() const;

    TLabel* lbRuns;
    TListBox* lbxRuns;
    TCheckBox* chForce;
    TButton* btRestore;
    TButton* btTest;
    TButton* btCancel;

private:
    std::vector<RestorableRun> runs_;
};
