#include "grid/vStringGridEd.h"

#include "foundation/gui/VemoCompGlobalCfg.h"
#include "platform/core/Exception.h"

#include <QHelpEvent>
#include <QToolTip>

namespace {

// Marks a hint whose text is rich text, for the library-wide hint component to render.
const QString RichTextHintMarker = QStringLiteral("<<HINTRICHTEXT>>");

// ShowHint as the control's parents hand it down.
bool HintsShown(const TControl* control) {
    while (control->ParentShowHint() && control->Parent())
        control = control->Parent();
    return control->ShowHint();
}

}  // namespace

QString TvStringGridEd::GetCellHint(int ACol, int ARow) {
    CheckColumns();
    const QString text = DisplayText(ACol, ARow);
    QString hint = text;
    if (OnGetHintText)
        OnGetHintText(this, ACol, ARow, hint);
    if (hint != text)
        return hint;
    // The text area of a cell leaves out the margins and a pixel of air on either side, so a
    // text cut short by its ellipsis always gets its hint.
    const QSize needed = GetCellSizeNeeded(ACol, ARow);
    const bool fits =
        needed.width() <= ColWidths(ACol) - 2 * (FInnerMargin + 1) && needed.height() <= RowHeights(ARow) + 4;
    if (fits)
        return QString();
    if (!IsRichTextCell(ACol, ARow))
        return text;
    // Rich text goes to the library's rich hint component when there is one, else as what it reads.
    if (VemoCompConfig().Global_HTMLHintComponent)
        return text + RichTextHintMarker;
    return RichTextPlainText(text);
}

bool TvStringGridEd::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return TStringGrid::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const TGridCoord cell = MouseCoord(help->pos().x(), help->pos().y());
    QString hint;
    if (cell.X >= 0 && cell.Y >= 0 && HintsShown(this)) {
        try {
            hint = GetCellHint(cell.X, cell.Y);
        } catch (const Exception&) {
            // A failing hint handler costs the hint, nothing more.
        }
    }
    if (hint.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // Leaving the cell ends the hint, so the next cell gets its own.
    QToolTip::showText(help->globalPos(), hint, this, CellRect(cell.X, cell.Y).ToQRect());
    return true;
}
