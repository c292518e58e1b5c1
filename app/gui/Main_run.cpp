#include "gui/Main.h"

#include "dialogs/vdlg.h"
#include "display/vStringsHolder.h"
#include "display/vURLLabel.h"
#include "gui/FormDiffDlg.h"
#include "gui/RestoreRunDlg.h"
#include "platform/core/TrimText.h"
#include "platform/gui/DialogSeam.h"
#include "platform/gui/StdButtons.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/StdLabel.h"
#include "platform/gui/StdLogView.h"
#include "platform/gui/StdPanel.h"
#include "platform/gui/StdProgressBar.h"

#include <QElapsedTimer>

namespace {

// The log lines the memo takes at one time: few enough to show well within a frame.
constexpr qsizetype kLinesPerShow = 2000;
// How long the memo may go on taking lines before the window handles its events again: it
// keeps up with a fast run and the window still answers within a few frames.
constexpr qint64 kShowBudgetMs = 30;

// The library's message box: information with its picture, and one "Ok" button.
constexpr int kInfoMessage = 1;
constexpr int kOkButton = 0;

}  // namespace

void TMain::btRunClick(QObject* Sender) {
    if (Running())
        return;
    m->SetText(QString());
    UpdFiles = UpdProps = 0;
    RunOptions options{Sender == btTest, chBackup->Checked(), chLogFiles->Checked()};
    options.scope = chExactScope->Checked() ? ObjectScope::Exact : ObjectScope::FirstEnd;
    options.updateBinary = chBinaryForms->Checked();
    // An emptied field means the default, as in a settings file.
    if (!eForms->Text().trimmed().isEmpty())
        options.formMasks = eForms->Text();
    // The field's text trimmed of blanks and control characters, as the design trims it.
    worker_.Start(RunRequest{TrimText(eDir->Text()).toString(), Rules(), options});
    FollowWorker();
}

void TMain::btRestoreClick(QObject*) {
    if (Running())
        return;
    const QString directory = eDir->Text().trimmed();
    std::vector<RestorableRun> runs = ListRestorableRuns(directory);
    if (runs.empty()) {
        ShowDlgLines(kInfoMessage, kOkButton,
                     QStringLiteral("No run of \"%1\" has backups to restore.").arg(directory));
        return;
    }
    TRestoreRunDlg dialog(directory, std::move(runs), this);
    const int result = DialogSeam::ShowModal(dialog);
    const QString runFolder = dialog.RunFolder();
    if ((result != mrOk && result != mrYes) || runFolder.isEmpty())
        return;
    m->SetText(QString());
    UpdFiles = UpdProps = 0;
    worker_.StartRestore(runFolder, dialog.Options());
    FollowWorker();
}

void TMain::mDblClick(QObject*) {
    if (!Running())
        ShowFormDiffOf(m->CaretPos().y());
}

bool TMain::ShowFormDiffOf(int line) {
    if (diffs_.isEmpty())
        return false;
    // A change's line ("Line 5, Object: ...") belongs to the form named above it.
    for (; line >= 0; --line) {
        const QString text = m->Line(line);
        if (diffs_.contains(text))
            break;
        if (!text.startsWith(QStringLiteral("Line ")))
            return false;
    }
    if (line < 0)
        return false;
    const QString form = m->Line(line);
    TFormDiffDlg dialog(form, diffs_.value(form), this);
    DialogSeam::ShowModal(dialog);
    return true;
}

void TMain::FollowWorker() {
    diffs_.clear();
    ruleMarks_.Clear();
    SetRunning(true);
    showTimer_.start();
}

void TMain::btCancelClick(QObject*) {
    if (Running()) {
        worker_.Cancel();
        btCancel->SetEnabled(false);
    }
}

void TMain::ShowReport() {
    QElapsedTimer spent;
    spent.start();
    do
        ShowLines(kLinesPerShow);
    while (worker_.PendingLines() > 0 && !spent.hasExpired(kShowBudgetMs));
    // Lines still waiting are taken as soon as the events in between are handled.
    showTimer_.setInterval(worker_.PendingLines() > 0 ? 0 : kShowInterval);
    // The run has ended once its thread has and the memo holds its whole log.
    if (finishing_ && worker_.PendingLines() == 0)
        FinishRun();
}

void TMain::ShowLines(qsizetype maxLines) {
    const RunReport report = worker_.TakeReport(maxLines);
    m->AppendLines(report.lines);
    if (report.total > 0) {
        pbRun->SetMax(report.total);
        pbRun->SetPosition(report.done);
    }
    lbProgress->SetCaption(report.fileName.isEmpty() ? QString()
                                                     : QStringLiteral("Form file %1 of %2: %3")
                                                           .arg(report.done + 1)
                                                           .arg(report.total)
                                                           .arg(report.fileName));
}

void TMain::FinishRun() {
    showTimer_.stop();
    const RunResult result = *finishing_;
    finishing_.reset();
    BkDir = result.BkDir;
    UpdFiles = result.UpdFiles;
    UpdProps = result.UpdProps;
    mFList->Strings() = TStringList(result.files);
    diffs_ = result.diffs;
    if (result.statistics)
        ruleMarks_.Show(*result.statistics);
    SetRunning(false);
    if (!result.error.isEmpty())
        ShowError(result.error);
    Q_EMIT RunEnded();
}

void TMain::SetRunning(bool running) {
    for (TControl* control :
         std::initializer_list<TControl*>{btRun, btTest, btClear, btLoad, btSave, btRestore})
        control->SetEnabled(!running);
    btCancel->SetEnabled(running);
    if (running) {
        pbRun->SetPosition(0);
        lbProgress->SetCaption(QString());
    }
    pnRun->SetVisible(running);
}
