#include "grid/vStringGridEdInplaceEdit.h"

#include "grid/vPopupListbox.h"
#include "grid/vPopupMonthCalendar.h"
#include "grid/vStringGridEd.h"
#include "platform/grid/GridLook.h"

#include "platform/gui/TCanvas.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TWinControl.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontMetrics>

namespace {

// QLineEdit keeps its text this far inside the rectangle its margins leave.
constexpr int kLineEditInnerMarginX = 2;

}  // namespace

TvStringGridEdInplaceEdit::TvStringGridEdInplaceEdit(TvStringGridEd* grid)
    : TInplaceEdit(grid), FOwnerGrid(grid), FCanvas(std::make_unique<TCanvas>()) {
    FEllipsisBtnWidth = GridLook::ScrollBarWidth(this);
    FActBtnWidth = FEllipsisBtnWidth;
    setMouseTracking(true);
    // There is no calendar at design time, so code using FPopupCalendar must allow for null. The
    // callback writes the chosen day only when the cell may be changed.
    if (!(ComponentState() & csDesigning))
        FPopupCalendar = new TvPopupMonthCalendar(this, [this] {
            if (EditCanModify())
                DateSelected();
        });
}

TvStringGridEdInplaceEdit::~TvStringGridEdInplaceEdit() {
    if (QWidget* window = FWatchedWindow.data())
        window->removeEventFilter(this);
    delete FCustomEditor;
}

// ---- Styles

void TvStringGridEdInplaceEdit::UpdateContents() {
    TInplaceEdit::UpdateContents();
    const int col = FOwnerGrid->Col();
    const int row = FOwnerGrid->Row();
    FOwnerGrid->CheckColumns();
    SetEditStyle(FOwnerGrid->GetEditStyleEx(col, row));
    FNumFormat = FOwnerGrid->GetNumFormat(col, row);
    FDataType = FOwnerGrid->GetDataType(col, row);
    // SetEditStyle returns early for an unchanged style, yet the new cell may differ in word wrap,
    // so the layout is redone here.
    UpdateTextRect();
}

void TvStringGridEdInplaceEdit::SetEditStyle(TvStringGridEdEditStyle Value) {
    if (Value == FEditStyle)
        return;
    ClosePopups();
    FEditStyle = Value;
    FActiveList = nullptr;
    if (IsListStyle(FEditStyle)) {
        EnsurePickList();
        FPickList->IsColor = Value == sgbDropDownColor;
        FPickList->IsCheckList = Value == sgbDropDownCheckList || Value == sgbDropDownCheckListOnly;
        FPickList->IsDataImage = Value == sgbDropDownDataImage;
        FActiveList = FPickList;
    } else if (Value == sgbDateTimePicker && FPopupCalendar) {
        FPopupCalendar->HideCalendar();
        FActiveList = FPopupCalendar;
    }
    if (Value == sgbCustomEditor) {
        if (!FCustomEditor)
            FCustomEditor = CreateCustomEditor();
        FCustomEditorVisible = false;
    }
    // PaintEllipsisButton may have stored a width from the application; a new style starts from
    // the standard one.
    FActBtnWidth = FEllipsisBtnWidth;
    UpdateTextRect();
    update();
}

void TvStringGridEdInplaceEdit::EnsurePickList() {
    if (!FPickList)
        FPickList = new TPopupListbox(this);
}

bool TvStringGridEdInplaceEdit::EditCanModify() {
    return IsPickOnlyStyle(FEditStyle) || TInplaceEdit::EditCanModify();
}

// ---- Text rectangle

void TvStringGridEdInplaceEdit::BoundsChanged() {
    UpdateTextRect();
}

// The text keeps clear of the button and, on one line, sits in the middle of the cell's
// height, where the cell shows it too.
void TvStringGridEdInplaceEdit::UpdateTextRect() {
    FOwnerGrid->CheckColumns();
    const int margin = FOwnerGrid->InnerMargin();
    // Example without word wrap: width 100, height 20, inner margin 2, text height 14 and a 17
    // pixel button give a rectangle from 4 to 79 across and 3 to 17 down. The margins become 2, 3,
    // 19 and 3, the left and right ones less the 2 pixels QLineEdit adds itself.
    TRect rect{margin + 2, 2, width() - margin - 2, height()};
    const int textHeight = QFontMetrics(font()).height();
    const bool wordWrap = FOwnerGrid->IsCellWordWrap(FOwnerGrid->Col(), FOwnerGrid->Row());
    if (!wordWrap && textHeight < rect.Height()) {
        rect.Top = (rect.Height() - textHeight) / 2 + 1;
        rect.Bottom = rect.Top + textHeight;
    }
    if (HasEditorButton(FEditStyle))
        rect.Right -= FActBtnWidth;
    const Qt::Alignment alignment = Qt::AlignLeft | (wordWrap ? Qt::AlignTop : Qt::AlignVCenter);
    if (alignment != this->alignment())
        setAlignment(alignment);
    const QMargins margins(std::max(0, rect.Left - kLineEditInnerMarginX), rect.Top,
                           std::max(0, width() - rect.Right - kLineEditInnerMarginX),
                           std::max(0, height() - rect.Bottom));
    if (margins != textMargins())
        setTextMargins(margins);
}

// A pop-up opened below the cell does not follow it when the grid scrolls.
void TvStringGridEdInplaceEdit::moveEvent(QMoveEvent* event) {
    TInplaceEdit::moveEvent(event);
    ClosePopups();
}

// ---- Focus

void TvStringGridEdInplaceEdit::focusInEvent(QFocusEvent* event) {
    TInplaceEdit::focusInEvent(event);
    WatchWindow();
    if (FEditStyle != sgbRichText && FEditStyle != sgbCustomEditor)
        return;
    const int margin = FOwnerGrid->InnerMargin();
    const QRect bounds = geometry();
    // QRect::right() is the last column inside, so 1 is added for an exclusive edge: left 10 and
    // width 50 give 59, then 60, before the margin comes off.
    const TRect rect{bounds.left() + margin, bounds.top() + 1, bounds.right() + 1 - margin, bounds.bottom()};
    if (FEditStyle == sgbRichText)
        ShowRichEditor(rect);
    else
        ShowCustomEditor(rect);
}

void TvStringGridEdInplaceEdit::focusOutEvent(QFocusEvent* event) {
    TInplaceEdit::focusOutEvent(event);
    // A menu of the calendar's own (month names) takes the keys only for a moment.
    if (event->reason() == Qt::PopupFocusReason && FPopupCalendar &&
        FPopupCalendar->isAncestorOf(QApplication::activePopupWidget()))
        return;
    StopTracking();
    ClosePopups();
}

void TvStringGridEdInplaceEdit::ClosePopups() {
    if (FListVisible)
        CloseUp(false, true);
    if (CalendarVisible())
        FPopupCalendar->HideCalendar();
}

// The pop-ups stay where they opened: when the window they belong to moves or goes, they close.
void TvStringGridEdInplaceEdit::WatchWindow() {
    // The editor may have changed windows since it last had the focus, so the filter moves along;
    // a destroyed window leaves the QPointer null.
    QWidget* current = window();
    if (FWatchedWindow.data() == current)
        return;
    if (QWidget* old = FWatchedWindow.data())
        old->removeEventFilter(this);
    FWatchedWindow = current;
    current->installEventFilter(this);
}

// A press outside the editor and its pop-up, on a control that takes no focus (a label, the
// form's background) or in another window, cancels the pop-up as a focus change would.
void TvStringGridEdInplaceEdit::CancelPopupsOnPressElsewhere(QObject* watched, QEvent* event) {
    if (!FListVisible && !CalendarVisible()) {
        qApp->removeEventFilter(this);
        return;
    }
    if (event->type() != QEvent::MouseButtonPress || !watched->isWidgetType())
        return;
    const auto* pressed = static_cast<QWidget*>(watched);
    // Across windows too: the calendar's month menu is a window of its own.
    const auto inside = [pressed](const QWidget* part) {
        for (const QWidget* w = pressed; w; w = w->parentWidget())
            if (w == part)
                return true;
        return false;
    };
    if (inside(this) || inside(FPickList) || inside(FPopupCalendar))
        return;
    StopTracking();
    ClosePopups();
}

bool TvStringGridEdInplaceEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != this)
        CancelPopupsOnPressElsewhere(watched, event);
    if (OverlayEditorKey(watched, event))
        return true;
    if (watched == FWatchedWindow.data()) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Hide:
        case QEvent::WindowDeactivate:
            StopTracking();
            ClosePopups();
            break;
        default: break;
        }
    }
    return TInplaceEdit::eventFilter(watched, event);
}
