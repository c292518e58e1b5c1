/*
 * Keeps the design's properties in step with the Qt widget and turns Qt's events into the
 * control's own virtuals and handlers. Geometry goes out through SetBounds and comes back through
 * resizeEvent and moveEvent; the fields are stored before Qt is called, so the echo of a change is
 * recognised. Font and colour travel down the tree: a control applies them to its widget, then
 * offers them to its child controls, which take them only while they follow their parent. Layout
 * travels up, as a request to the parent.
 */
#include "platform/gui/TControl.h"

#include "platform/gui/TCursor.h"
#include "platform/gui/TWinControl.h"

#include <QMouseEvent>

namespace {

// Buttons without a counterpart, such as a mouse's back button, are reported as mbLeft.
TMouseButton ButtonOf(Qt::MouseButton button) {
    switch (button) {
    case Qt::RightButton: return mbRight;
    case Qt::MiddleButton: return mbMiddle;
    default: return mbLeft;
    }
}

}  // namespace

TControl::TControl(TComponent* owner, QWidget* parent)
    : QWidget(parent),
      TComponent(owner),
      margins_(new TMargins(this, 3)),
      constraints_(new TSizeConstraints(this)),
      font_(new TFont(this)) {
    // A change made directly on the font ends following the parent; one copied in by
    // ParentFontChanged must not, and syncingFont_ tells the two apart.
    font_->OnChange = [this] {
        if (!syncingFont_)
            parentFont_ = false;
        FontChanged();
    };
    margins_->OnChange = [this] {
        if (alignWithMargins_)
            RequestAlign();
    };
    // Passes the current bounds through the changed limits; if they still fit, SetBounds returns
    // early.
    constraints_->OnChange = [this] { SetBounds(left_, top_, width_, height_); };
    RegisterNotifyEvent(QStringLiteral("OnClick"), OnClick);
    RegisterNotifyEvent(QStringLiteral("OnDblClick"), OnDblClick);
    RegisterNotifyEvent(QStringLiteral("OnResize"), OnResize);
}

TControl::~TControl() {
    // Set here because TComponent's destructor runs next, before QWidget's deletes the child
    // widgets.
    Destroying();
}

TWinControl* TControl::Parent() const {
    return dynamic_cast<TWinControl*>(parentWidget());
}

void TControl::SetParent(TWinControl* parent) {
    if (parent == Parent())
        return;
    // Read before setParent, after which Parent() already gives the new one.
    TWinControl* old = Parent();
    setParent(parent);
    if (parent) {
        ParentFontChanged();
        ParentColorChanged();
        // Qt hides a widget whose parent changes, so the stored visibility is applied again, after
        // the geometry.
        setGeometry(left_, top_, width_, height_);
        QWidget::setVisible(visible_);
        parent->ControlInserted(this);
    }
    if (old)
        old->RequestAlignControls();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    width = constraints_->ConstrainWidth(width);
    height = constraints_->ConstrainHeight(height);
    // Equal fields are not enough to skip the work: the widget itself must be at that place and
    // size too.
    if (left == left_ && top == top_ && width == width_ && height == height_ &&
        QRect(pos(), size()) == QRect(left, top, width, height))
        return;
    const QSize old(width_, height_);
    // Stored before Qt is called, so that resizeEvent finds nothing new and SizeChanged runs once,
    // below. Going from 100x20 to 120x20, resizeEvent sees 120x20 on both sides and returns, and
    // SizeChanged gets 100x20 from here.
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    // A window's Left and Top are those of its frame, as the window manager places it; the
    // client's place (setGeometry) would put the frame a title bar higher.
    if (isWindow()) {
        resize(width, height);
        move(left, top);
    } else {
        setGeometry(left, top, width, height);
    }
    if (old != QSize(width, height))
        SizeChanged(old);
    if (align_ != alNone)
        RequestAlign();
}

void TControl::SizeChanged(QSize) {
    Resize();
}

void TControl::SetAlign(TAlign align) {
    if (align == align_)
        return;
    align_ = align;
    RequestAlign();
}

void TControl::SetVisible(bool visible) {
    visible_ = visible;
    // Showing a widget without a parent would open it as a window; the value is kept for SetParent
    // to apply.
    if (parentWidget())
        QWidget::setVisible(visible);
    RequestAlign();
}

void TControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    QWidget::setEnabled(enabled);
}

void TControl::SetHint(const QString& hint) {
    hint_ = hint;
    UpdateToolTip();
}

void TControl::SetShowHint(bool value) {
    showHint_ = value;
    parentShowHint_ = false;
    UpdateToolTip();
}

// Climbs until a control that does not follow its parent, or one without a parent, answers with
// its own ShowHint.
bool TControl::EffectiveShowHint() const {
    if (!parentShowHint_)
        return showHint_;
    const TControl* parent = Parent();
    return parent ? parent->EffectiveShowHint() : showHint_;
}

void TControl::UpdateToolTip() {
    setToolTip(EffectiveShowHint() ? hint_ : QString());
}

void TControl::SetCursor(int cursor) {
    cursor_ = cursor;
    setCursor(ToQCursor(TCursor(cursor)));
}

void TControl::SetParentFont(bool value) {
    parentFont_ = value;
    if (value)
        ParentFontChanged();
}

void TControl::ParentFontChanged() {
    const TControl* parent = Parent();
    if (!parentFont_ || !parent)
        return;
    // Assign calls OnChange before it returns, so the flag covers exactly this copy, and
    // FontChanged passes the font on to the next level meanwhile.
    syncingFont_ = true;
    font_->Assign(*parent->Font());
    syncingFont_ = false;
}

void SetTextColors(QPalette& palette, const QColor& color) {
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, role, color);
}

void TControl::FontChanged() {
    setFont(font_->ToQFont());
    QPalette p = palette();
    SetTextColors(p, ToQColor(font_->Color()));
    setPalette(p);
    // The children also include the font and margins objects, hence the cast. Only direct children
    // are told; those that follow repeat this for theirs.
    for (QObject* child : children())
        if (auto* control = dynamic_cast<TControl*>(child))
            control->ParentFontChanged();
}

void TControl::SetColor(TColor color) {
    color_ = color;
    parentColor_ = false;
    ColorChanged();
}

void TControl::SetParentColor(bool value) {
    parentColor_ = value;
    if (value)
        ParentColorChanged();
}

void TControl::ParentColorChanged() {
    const TControl* parent = Parent();
    if (!parentColor_ || !parent)
        return;
    color_ = parent->Color();
    ColorChanged();
}

void TControl::ColorChanged() {
    // Works on a copy of the current palette, so the text colours set by FontChanged survive.
    QPalette p = palette();
    p.setColor(QPalette::Window, ToQColor(color_));
    setPalette(p);
    setAutoFillBackground(true);
    for (QObject* child : children())
        if (auto* control = dynamic_cast<TControl*>(child))
            control->ParentColorChanged();
}

void TControl::SetAlignWithMargins(bool value) {
    if (value == alignWithMargins_)
        return;
    alignWithMargins_ = value;
    RequestAlign();
}

void TControl::RequestAlign() {
    if (TWinControl* parent = Parent())
        parent->RequestAlignControls();
}

void TControl::Loaded() {
    TComponent::Loaded();
    // The tool tip depends on the parents' ShowHint as well, so it is worked out again after
    // reading.
    UpdateToolTip();
}

void TControl::Click() {
    if (OnClick)
        OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick)
        OnDblClick(this);
}

void TControl::Resize() {
    if (OnResize)
        OnResize(this);
}

void TControl::MouseDown(TMouseButton, TShiftState, int, int) {}
void TControl::MouseMove(TShiftState, int, int) {}
void TControl::MouseUp(TMouseButton, TShiftState, int, int) {}

void TControl::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left one is held clears the flag, so that left release
    // makes no click.
    pressed_ = event->button() == Qt::LeftButton;
    const QPoint p = event->position().toPoint();
    TShiftState shift = ShiftStateFromQt(event->modifiers(), event->buttons());
    if (event->type() == QEvent::MouseButtonDblClick)
        shift |= ssDouble;
    MouseDown(ButtonOf(event->button()), shift, p.x(), p.y());
}

void TControl::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    MouseMove(ShiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
}

void TControl::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    // A click needs the release inside the control as well: at a width of 80, x = 79 counts and x
    // = 80 does not.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(p);
    pressed_ = false;
    MouseUp(ButtonOf(event->button()), ShiftStateFromQt(event->modifiers(), event->buttons()), p.x(), p.y());
    if (click)
        Click();
}

// Qt sends this in place of the second press. A double click therefore gives MouseDown, MouseUp,
// Click, then MouseDown with ssDouble, DblClick, MouseUp and a second Click.
void TControl::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
    DblClick();
}

void TControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A window's frame changes with its size too (no borders while maximised), and with it the
    // frame's place, though the window did not move.
    if (isWindow()) {
        left_ = x();
        top_ = y();
    }
    // The fields differ from the real size only when the change did not come from SetBounds, for
    // example when the user drags a window's border.
    const QSize old(width_, height_);
    if (old == size())
        return;
    width_ = width();
    height_ = height();
    SizeChanged(old);
}

void TControl::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    left_ = x();
    top_ = y();
}
