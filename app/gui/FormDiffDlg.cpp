#include "gui/FormDiffDlg.h"

#include "platform/gui/ModalResults.h"
#include "platform/gui/StdButtons.h"
#include "platform/gui/StdMemo.h"

#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

// The background of a diff line, by its first character; invalid: none.
QColor LineColour(QStringView line) {
    if (line.startsWith(u"@@"))
        return QColor(0xDD, 0xEE, 0xFF);
    if (line.startsWith(u'-'))
        return QColor(0xFF, 0xDD, 0xDD);
    if (line.startsWith(u'+'))
        return QColor(0xDD, 0xFF, 0xDD);
    return QColor();
}

void Highlight(QPlainTextEdit& edit) {
    QList<QTextEdit::ExtraSelection> marks;
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        const QColor colour = LineColour(block.text());
        if (!colour.isValid())
            continue;
        QTextEdit::ExtraSelection mark;
        mark.cursor = QTextCursor(block);
        mark.format.setBackground(colour);
        mark.format.setProperty(QTextFormat::FullWidthSelection, true);
        marks.append(mark);
    }
    edit.setExtraSelections(marks);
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

    mDiff = new TMemo(this);
    mDiff->SetName(QStringLiteral("mDiff"));
    mDiff->SetParent(this);
    mDiff->SetBounds(8, 8, 684, 429);
    mDiff->SetAnchors({akLeft, akTop, akRight, akBottom});
    mDiff->SetReadOnly(true);
    mDiff->SetWordWrap(false);
    mDiff->SetScrollBars(ssBoth);
    mDiff->Font()->SetName(QStringLiteral("Courier New"));
    // The diff's own line ends are CR LF where the form's are; the view shows lines.
    mDiff->SetText(QString(diff).remove(u'\r'));
    if (auto* edit = qobject_cast<QPlainTextEdit*>(mDiff->Widget()))
        Highlight(*edit);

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
