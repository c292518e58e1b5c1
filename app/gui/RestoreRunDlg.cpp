/*
 * Builds the dialog in code with fixed bounds and turns the state it was closed in into an answer.
 * The list box shows one item for each entry of runs_, in the same order, so the selected index
 * leads straight to the run's folder. The buttons do no work of their own: they set a modal
 * result, from which Options tells a test from a restore, so it is to be called after the dialog
 * has closed.
 */
#include "gui/RestoreRunDlg.h"

#include "platform/gui/ModalResults.h"
#include "platform/gui/StdButtons.h"
#include "platform/gui/StdLabel.h"
#include "platform/gui/StdListBox.h"
#include "platform/gui/TStrings.h"

namespace {

template <typename T>
T* Place(TForm* form, const QString& name, int left, int top, int width, int height) {
    auto* control = new T(form);
    control->SetName(name);
    control->SetParent(form);
    control->SetBounds(left, top, width, height);
    return control;
}

}  // namespace

TRestoreRunDlg::TRestoreRunDlg(const QString& directory, std::vector<RestorableRun> runs, TComponent* owner)
    : TForm(owner), runs_(std::move(runs)) {
    SetName(QStringLiteral("RestoreRunDlg"));
    SetCaption(QStringLiteral("Restore a run"));
    SetClientWidth(480);
    SetClientHeight(300);
    SetPosition(poOwnerFormCenter);
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetHeight(-11);

    lbRuns = Place<TLabel>(this, QStringLiteral("lbRuns"), 8, 8, 464, 13);
    lbRuns->SetCaption(QStringLiteral("Runs of %1 with backups:").arg(directory));
    lbxRuns = Place<TListBox>(this, QStringLiteral("lbxRuns"), 8, 26, 464, 200);
    // Filled from runs_, as the parameter has been moved from. Sorting or skipping items here
    // would make RunFolder return another run's folder.
    TStringList items;
    for (const RestorableRun& run : runs_) {
        // A run that did not finish has no counts: what it did is in its list of backups.
        const QString counts = run.finished ? run.counts : QStringLiteral("did not finish");
        items.Add(counts.isEmpty() ? run.started : run.started + QStringLiteral("   ") + counts);
    }
    lbxRuns->Items()->Assign(items);
    // The first run is selected from the start, so the default button works at once.
    lbxRuns->SetItemIndex(runs_.empty() ? -1 : 0);
    chForce = Place<TCheckBox>(this, QStringLiteral("chForce"), 8, 234, 464, 17);
    chForce->SetCaption(QStringLiteral("Also restore forms changed since the run"));

    btRestore = Place<TButton>(this, QStringLiteral("btRestore"), 234, 264, 75, 25);
    btRestore->SetCaption(QStringLiteral("Restore"));
    btRestore->SetModalResult(mrOk);
    btRestore->SetDefault(true);
    btTest = Place<TButton>(this, QStringLiteral("btTest"), 315, 264, 75, 25);
    btTest->SetCaption(QStringLiteral("Test"));
    btTest->SetModalResult(mrYes);
    btCancel = Place<TButton>(this, QStringLiteral("btCancel"), 397, 264, 75, 25);
    btCancel->SetCaption(QStringLiteral("Cancel"));
    btCancel->SetModalResult(mrCancel);
    btCancel->SetCancel(true);
}

QString TRestoreRunDlg::RunFolder() const {
    const int index = lbxRuns->ItemIndex();
    // With nothing selected the index is -1 and the folder is empty, which makes btRestoreClick
    // stop even after Restore was pressed.
    return index >= 0 && size_t(index) < runs_.size() ? runs_[size_t(index)].folder : QString();
}

RestoreOptions TRestoreRunDlg::Options() const {
    RestoreOptions options;
    // Any result but mrYes reads as a real restore, Cancel included, so the caller must check the
    // result before it acts on these options.
    options.TestRun = ModalResult() == mrYes;
    options.force = chForce->Checked();
    return options;
}
