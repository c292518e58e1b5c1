#include "gui/FormDiffDlg.h"

#include "platform/gui/DesignFonts.h"
#include "platform/gui/ModalResults.h"
#include "platform/gui/StdButtons.h"
#include "platform/gui/StdLogView.h"

namespace {

// The background of a diff line, by its first character ($00BBGGRR); clNone: none.
TColor LineColour(QStringView line) {
    if (line.startsWith(u"@@"))
        return TColor(0xFFEEDD);
    if (line.startsWith(u'-'))
        return TColor(0xDDDDFF);
    if (line.startsWith(u'+'))
        return TColor(0xDDFFDD);
    return clNone;
}

}  // namespace

TFormDiffDlg::TFormDiffDlg(const QString& fileName, const QString& diff, TComponent* owner) : TForm(owner) {
    SetName(QStringLiteral("FormDiffDlg"));
    SetCaption(QStringLiteral("Changes of %1").arg(fileName));
    SetClientWidth(700);
    SetClientHeight(480);
    SetPosition(poOwnerFormCenter);
    Font()->SetName(QStringLiteral("Tahoma"));
    Font()->SetHeight(-11);

    mDiff = new TLogView(this);
    mDiff->SetName(QStringLiteral("mDiff"));
    mDiff->SetParent(this);
    mDiff->SetBounds(8, 8, 684, 429);
    mDiff->SetAnchors({akLeft, akTop, akRight, akBottom});
    mDiff->SetScrollBars(ssBoth);
    // Columns of a diff line up only in a fixed-pitch face.
    mDiff->Font()->SetName(DesignFonts::FixedPitchFamily());
    mDiff->OnGetLineColor = [](const QString& line) { return LineColour(line); };
    // The diff's own line ends are CR LF where the form's are; the view shows lines.
    mDiff->SetText(QString(diff).remove(u'\r'));

    btClose = new TButton(this);
    btClose->SetName(QStringLiteral("btClose"));
    btClose->SetParent(this);
    btClose->SetBounds(617, 447, 75, 25);
    btClose->SetAnchors({akRight, akBottom});
    btClose->SetCaption(QStringLiteral("Close"));
    btClose->SetModalResult(mrOk);
    btClose->SetCancel(true);
    btClose->SetDefault(true);
}
