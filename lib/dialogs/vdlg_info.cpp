/*
 * Shows a single progress window that lives across calls in one static record. The first call with
 * a text builds the window, later calls update its text, bar and link, and an empty text destroys
 * it and empties the record. Within a call the link is placed from the bar's position, and the
 * label comes last, centred in the room that is left. Pending events run at the very end, which is
 * how a click on the link gets through while the caller is busy.
 */
#include "dialogs/vdlg.h"

#include "display/vHTMLLabel.h"
#include "display/vURLLabel.h"
#include "foundation/gui/VemoCompGlobalCfg.h"
#include "foundation/gui/vtoolGui.h"
#include "platform/gui/StdPanel.h"
#include "platform/gui/StdProgressBar.h"
#include "platform/gui/TForm.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// The information window and its parts. The window belongs to the form that was active when it
// was made; the guard notices when that form takes it along.
struct TInfoWindow {
    // The three raw pointers below are valid only while this guard is set: their controls go with
    // the window, so test form before using them.
    QPointer<TForm> form;
    TvHTMLLabel* label = nullptr;
    TProgressBar* bar = nullptr;
    TvURLLabel* abort = nullptr;
};

TInfoWindow& Info() {
    static TInfoWindow info;
    return info;
}

// The cursor is reset before the check, so that it comes back even when the owner form has already
// taken the window along.
void CloseInfoWindow() {
    CursorDefault();
    TInfoWindow& info = Info();
    if (!info.form)
        return;
    info.form->Hide();
    delete info.form.data();
    info = {};
}

void CreateInfoWindow() {
    TInfoWindow& info = Info();
    auto* form = new TForm(GetOwnerForm());
    form->SetBorderStyle(bsToolWindow);
    form->SetBorderIcons({});
    form->SetPosition(poOwnerFormCenter);
    form->SetCaption(QStringLiteral("Information"));
    const TvDBToolCfg& cfg = VemoCompConfig().vDBToolCfg;
    form->Font()->SetName(cfg.vDlg_DefaultFont);
    form->Font()->SetSize(cfg.vDlg_DefaultSize);
    SetDefaultFontHeight(form->Font());
    form->SetBounds(form->Left(), form->Top(), ScaleToScreen(300), ScaleToScreen(120));

    auto* panel = new TPanel(form);
    panel->SetParent(form);
    panel->SetBevelWidth(2);
    panel->SetCaption(QString());
    panel->SetAlign(alClient);

    info.bar = new TProgressBar(form);
    info.bar->SetParent(panel);
    info.bar->SetAlignWithMargins(true);
    info.bar->SetAlign(alBottom);
    info.bar->SetHeight(17);
    info.bar->SetMin(0);
    info.bar->SetMax(100);
    info.bar->SetPosition(0);
    info.bar->SetStep(1);
    info.bar->SetVisible(false);

    info.abort = new TvURLLabel(form);
    info.abort->SetParent(panel);
    info.abort->SetCaption(QStringLiteral("Abort"));
    info.abort->SetVisible(false);

    info.label = new TvHTMLLabel(form);
    info.label->SetParent(panel);
    info.label->SetAlignment(taCenter);
    info.label->SetWordWrap(true);
    info.label->SetAutoSize(true);
    info.form = form;
}

// The label keeps its text's height and sits in the middle of the room the bar leaves.
void PlaceLabel(TInfoWindow& info) {
    const QWidget* panel = info.label->parentWidget();
    const int bottom = info.bar->Visible() ? info.bar->Top() : panel->height();
    info.label->SetBounds(8, info.label->Top(), panel->width() - 16, info.label->Height());
    info.label->SetTop(std::max(0, (bottom - info.label->Height()) / 2));
}

void PlaceOver(TForm* form, TControl* control) {
    form->SetPosition(poDesigned);
    QPoint reference;
    if (auto* over = dynamic_cast<TForm*>(control)) {
        // The flags are passed along because setParent without them would make the window a child
        // inside the form. The call also hides the window, which ShowInfoWindow shows again later.
        form->setParent(over, form->windowFlags());
        reference = QPoint(over->Left(), over->Top());
    } else {
        reference = control->mapToGlobal(QPoint(0, 0));
    }
    form->SetBounds(reference.x() + (control->Width() - form->Width()) / 2,
                    reference.y() + (control->Height() - form->Height()) / 2, form->Width(), form->Height());
}

}  // namespace

TForm* InfoWindow() {
    return Info().form;
}

void ShowInfoWindow(const QString& Text, TControl* Control, int Percent, TNotifyEvent OnAbort) {
    if (Text.isEmpty()) {
        CloseInfoWindow();
        return;
    }
    TInfoWindow& info = Info();
    if (!info.form)
        CreateInfoWindow();
    // Without a control the window stays where an earlier call put it.
    if (Control)
        PlaceOver(info.form, Control);
    info.label->SetCaption(Text);
    if (Percent >= 0)
        SetProgress(info.bar, Percent, 100);
    const bool abortable = bool(OnAbort);
    info.abort->OnClick = std::move(OnAbort);
    // With a link 40 wide the bar's right margin becomes 56, so the link sits 8 after the bar with
    // 8 left over at the edge.
    info.bar->Margins()->SetRight(abortable ? info.abort->Width() + 16 : info.bar->Margins()->Left());
    info.bar->SetVisible(Percent >= 0);
    info.abort->SetVisible(abortable);
    if (abortable) {
        info.abort->SetBounds(info.bar->Left() + info.bar->Width() + 8,
                              info.bar->Top() + (info.bar->Height() - info.abort->Height()) / 2,
                              info.abort->Width(), info.abort->Height());
        CursorDefault();
    } else {
        CursorHourGlass();
    }
    info.form->Show();
    PlaceLabel(info);
    info.form->repaint();
    // A handler run here may close the window and empty info, so nothing after this line may use
    // it.
    QCoreApplication::processEvents();
}

void ShowInfo(const QString& Text, TControl* Control) {
    ShowInfoWindow(Text, Control, -1, {});
}
