/*
 * Lays out the children of a container control and passes key and focus events to its handlers. A
 * resize first moves anchored children by the change in size, then lays out the aligned ones,
 * which share the client area inside the padding. RequestAlignControls is the gate for layout: it
 * does nothing while alignment is locked or already running, or while the control is loading or
 * being destroyed, and Loaded catches up afterwards. Qt's events go through virtual methods first,
 * so a key press can be swallowed before Qt handles it.
 */
#include "platform/gui/TWinControl.h"

#include <QKeyEvent>
#include <algorithm>

TWinControl::TWinControl(TComponent* owner, QWidget* parent)
    : TControl(owner, parent), padding_(new TMargins(this, 0)) {
    padding_->OnChange = [this] { RequestAlignControls(); };
    RegisterNotifyEvent(QStringLiteral("OnEnter"), OnEnter);
    RegisterNotifyEvent(QStringLiteral("OnExit"), OnExit);
}

// Siblings keep their numbers, so two controls may share one; UpdateTabOrder then leaves them in
// insertion order.
void TWinControl::SetTabOrder(int value) {
    tabOrder_ = value;
    if (TWinControl* parent = Parent())
        parent->UpdateTabOrder();
}

// Without a tab stop the control still takes focus by a click, only not by the Tab key.
void TWinControl::SetTabStop(bool value) {
    tabStop_ = value;
    setFocusPolicy(value ? Qt::StrongFocus : Qt::ClickFocus);
}

QList<TControl*> TWinControl::Controls() const {
    QList<TControl*> controls;
    for (QObject* child : children())
        if (auto* control = dynamic_cast<TControl*>(child))
            controls.append(control);
    return controls;
}

void TWinControl::ControlInserted(TControl* control) {
    // A negative order means none was set: the control goes behind its siblings, so with orders 0
    // and 3 present it gets 4. An order set before is kept.
    if (auto* win = dynamic_cast<TWinControl*>(control); win && win->tabOrder_ < 0) {
        int next = 0;
        for (TControl* sibling : Controls())
            if (auto* w = dynamic_cast<TWinControl*>(sibling); w && w != win)
                next = std::max(next, w->tabOrder_ + 1);
        win->tabOrder_ = next;
    }
    RequestAlignControls();
}

// Must match DisableAlign call for call; with nested pairs only the outermost one lays out.
void TWinControl::EnableAlign() {
    if (--alignLock_ == 0)
        RequestAlignControls();
}

void TWinControl::RequestAlignControls() {
    if (alignLock_ > 0 || aligning_ || ComponentState().testFlag(csLoading) ||
        ComponentState().testFlag(csDestroying))
        return;
    // A request that comes back here while children are being placed is dropped, not queued.
    aligning_ = true;
    AlignControls(AlignRect());
    aligning_ = false;
}

QRect TWinControl::AlignRect() const {
    const QRect client = ClientRect();
    return client.adjusted(padding_->Left(), padding_->Top(), -padding_->Right(), -padding_->Bottom());
}

// Top children from the top down, bottom ones from the bottom up, then left, right, and the
// client child takes what remains; each in the order of its position.
void TWinControl::AlignControls(QRect rect) {
    const QList<TControl*> controls = Controls();
    // rect shrinks with each placed control, so this order decides who gets the corners: a top
    // child spans the full width, a left one only the height between the top and bottom children.
    for (const TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
        QList<TControl*> aligned;
        for (TControl* control : controls)
            if (control->Align() == align && control->Visible())
                aligned.append(control);
        // Present positions decide, so a control moved past its neighbour changes places with it
        // at the next pass; equal ones stay in insertion order.
        std::stable_sort(aligned.begin(), aligned.end(), [align](TControl* a, TControl* b) {
            switch (align) {
            case alTop: return a->Top() < b->Top();
            case alBottom: return a->Top() + a->Height() > b->Top() + b->Height();
            case alLeft: return a->Left() < b->Left();
            case alRight: return a->Left() + a->Width() > b->Left() + b->Width();
            default: return false;
            }
        });
        for (TControl* control : aligned) {
            const TMargins* m = control->Margins();
            const bool useMargins = control->AlignWithMargins();
            const int ml = useMargins ? m->Left() : 0, mt = useMargins ? m->Top() : 0;
            const int mr = useMargins ? m->Right() : 0, mb = useMargins ? m->Bottom() : 0;
            const int w = control->Width(), h = control->Height();
            switch (align) {
            case alTop:
                control->SetBounds(rect.left() + ml, rect.top() + mt, rect.width() - ml - mr, h);
                // The height is read after SetBounds, so the next child follows the size the
                // control really has.
                rect.setTop(rect.top() + mt + control->Height() + mb);
                break;
            case alBottom:
                // QRect's bottom() is the last row inside, hence the + 1: with rows 0 to 99, no
                // margins and h = 20 the control starts at 80 and the rest ends at 79.
                control->SetBounds(rect.left() + ml, rect.bottom() + 1 - mb - h, rect.width() - ml - mr, h);
                rect.setBottom(rect.bottom() - mt - control->Height() - mb);
                break;
            case alLeft:
                control->SetBounds(rect.left() + ml, rect.top() + mt, w, rect.height() - mt - mb);
                rect.setLeft(rect.left() + ml + control->Width() + mr);
                break;
            case alRight:
                control->SetBounds(rect.right() + 1 - mr - w, rect.top() + mt, w, rect.height() - mt - mb);
                rect.setRight(rect.right() - ml - control->Width() - mr);
                break;
            default:
                // rect is not reduced here, so several client children all get the same area.
                control->SetBounds(rect.left() + ml, rect.top() + mt, rect.width() - ml - mr,
                                   rect.height() - mt - mb);
                break;
            }
        }
    }
}

// dw and dh are this control's growth, negative when it shrinks. For dw = 20 a child anchored left
// and right gets 20 wider, one anchored only right moves 20 to the right, and the others keep
// their horizontal place.
void TWinControl::ApplyAnchors(int dw, int dh) {
    for (TControl* control : Controls()) {
        if (control->Align() != alNone)
            continue;
        const TAnchors a = control->Anchors();
        int left = control->Left(), top = control->Top();
        int width = control->Width(), height = control->Height();
        if (a.testFlag(akRight)) {
            if (a.testFlag(akLeft))
                width += dw;
            else
                left += dw;
        }
        if (a.testFlag(akBottom)) {
            if (a.testFlag(akTop))
                height += dh;
            else
                top += dh;
        }
        control->SetBounds(left, top, width, height);
    }
}

void TWinControl::SizeChanged(QSize old) {
    // Sizes set during loading must not shift the children from the positions being read.
    if (!ComponentState().testFlag(csLoading))
        ApplyAnchors(Width() - old.width(), Height() - old.height());
    RequestAlignControls();
    TControl::SizeChanged(old);
}

void TWinControl::UpdateTabOrder() {
    QList<TWinControl*> stops;
    for (TControl* control : Controls())
        if (auto* win = dynamic_cast<TWinControl*>(control))
            stops.append(win);
    std::stable_sort(stops.begin(), stops.end(),
                     [](TWinControl* a, TWinControl* b) { return a->tabOrder_ < b->tabOrder_; });
    // Qt takes the order in pairs: a, b, c is set as a-b, then b-c.
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

void TWinControl::Loaded() {
    TControl::Loaded();
    UpdateTabOrder();
    RequestAlignControls();
}

bool TWinControl::CanFocus() const {
    return isVisible() && isEnabled();
}

void TWinControl::SetFocus() {
    setFocus(Qt::OtherFocusReason);
}

// A control that hands its focus to an inner widget through a focus proxy counts as focused too.
bool TWinControl::Focused() const {
    return hasFocus() || (focusProxy() && focusProxy()->hasFocus());
}

void TWinControl::KeyDown(int& key, TShiftState shift) {
    if (OnKeyDown)
        OnKeyDown(this, key, shift);
}

void TWinControl::KeyUp(int& key, TShiftState shift) {
    if (OnKeyUp)
        OnKeyUp(this, key, shift);
}

void TWinControl::KeyPress(QChar& key) {
    if (OnKeyPress)
        OnKeyPress(this, key);
}

void TWinControl::DoEnter() {
    if (OnEnter)
        OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit)
        OnExit(this);
}

// KeyDown may swallow a key by setting it to 0, KeyPress a character by making it null.
void TWinControl::keyPressEvent(QKeyEvent* event) {
    // Keys without a virtual key code (punctuation on some layouts) still type their character.
    const int code = KeyCodeFromQt(*event);
    // KeyDown works on a copy, so code still tells a key that was 0 from the start, which goes on
    // to type its character, from one the handler set to 0.
    int key = code;
    KeyDown(key, ShiftStateFromQt(event->modifiers()));
    if (code != 0 && key == 0) {
        event->accept();
        return;
    }
    // Only a null character stops the event; otherwise the original event goes on to QWidget.
    if (QChar c = KeyCharFromQt(*event); !c.isNull()) {
        KeyPress(c);
        if (c.isNull()) {
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void TWinControl::keyReleaseEvent(QKeyEvent* event) {
    int key = KeyCodeFromQt(*event);
    KeyUp(key, ShiftStateFromQt(event->modifiers()));
    QWidget::keyReleaseEvent(event);
}

void TWinControl::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    DoEnter();
}

void TWinControl::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    DoExit();
}
