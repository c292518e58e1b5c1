#include "Main.h"

#include "DialogSeam.h"
#include "StdButtons.h"
#include "StdEdit.h"
#include "StdLabel.h"
#include "StdMemo.h"
#include "StdPanel.h"
#include "StdProgressBar.h"
#include "vStringsHolder.h"
#include "vURLLabel.h"

#include <QGuiApplication>

namespace {

void ShowRunError(const QString& message) {
    DialogSeam::Request request;
    request.kind = DialogSeam::Kind::Message;
    request.title = QGuiApplication::applicationDisplayName();
    request.text = message;
    request.icon = QMessageBox::Critical;
    request.buttons = QMessageBox::Ok;
    DialogSeam::Ask(request);
}

}  // namespace

void TMain::btRunClick(QObject* Sender) {
    if (Running())
        return;
    m->SetText(QString());
    UpdFiles = UpdProps = 0;
    RunRequest request{eDir->Text(), Rules(),
                       RunOptions{Sender == btTest, chBackup->Checked(), chLogFiles->Checked()}};
    SetRunning(true);
    worker_.Start(std::move(request));
}

void TMain::btCancelClick(QObject*) {
    if (Running()) {
        worker_.Cancel();
        btCancel->SetEnabled(false);
    }
}

void TMain::TakeReport() {
    const RunReport report = worker_.TakeReport();
    m->AppendLines(report.Lines);
    if (report.Total > 0) {
        pbRun->SetMax(report.Total);
        pbRun->SetPosition(report.Done);
    }
    lbProgress->SetCaption(report.FileName.isEmpty() ? QString()
                                                     : QStringLiteral("Form file %1 of %2: %3")
                                                           .arg(report.Done + 1)
                                                           .arg(report.Total)
                                                           .arg(report.FileName));
}

void TMain::EndRun(const RunResult& result) {
    TakeReport();
    BkDir = result.BkDir;
    UpdFiles = result.UpdFiles;
    UpdProps = result.UpdProps;
    mFList->Strings() = TStringList(result.Files);
    SetRunning(false);
    if (!result.Error.isEmpty())
        ShowRunError(result.Error);
    Q_EMIT RunEnded();
}

void TMain::SetRunning(bool running) {
    for (TControl* control : std::initializer_list<TControl*>{btRun, btTest, btClear, btLoad, btSave})
        control->SetEnabled(!running);
    btCancel->SetEnabled(running);
    if (running) {
        pbRun->SetPosition(0);
        lbProgress->SetCaption(QString());
    }
    pnRun->SetVisible(running);
}
