/*
 * Turns Qt's show, hide, activation, close and key events into the form's notify events, and
 * design properties into window flags, size limits and a first position. The setters of border
 * style, border icons and form style meet in ApplyWindowFlags; moves and resizes meet in
 * KeepRestoredBounds. ShowModal runs a local event loop that SetModalResult ends, and closeEvent
 * ends it the same way. On delete, BeforeDestruction raises OnDestroy while the form is still
 * whole, then the destructors run, then the memory is released.
 */
#include "platform/gui/TForm.h"

#include "platform/gui/FormLoader.h"
#include "platform/gui/StdButtons.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

TForm::TForm(TComponent* owner) : TWinControl(owner, nullptr) {
    setWindowFlag(Qt::Window);
    // A closed form stays allocated and can be shown again; closeEvent deletes it when OnClose
    // asks for caFree.
    setAttribute(Qt::WA_DeleteOnClose, false);
    SetVisible(false);
    RegisterNotifyEvent(QStringLiteral("OnCreate"), OnCreate);
    RegisterNotifyEvent(QStringLiteral("OnDestroy"), OnDestroy);
    RegisterNotifyEvent(QStringLiteral("OnShow"), OnShow);
    RegisterNotifyEvent(QStringLiteral("OnHide"), OnHide);
    RegisterNotifyEvent(QStringLiteral("OnActivate"), OnActivate);
    RegisterNotifyEvent(QStringLiteral("OnDeactivate"), OnDeactivate);
}

TForm::~TForm() {
    // After a delete expression this call does nothing, because the destroying delete has already
    // raised the event.
    BeforeDestruction();
    DestroyComponents();
}

void TForm::operator delete(TForm* form, std::destroying_delete_t) {
    form->BeforeDestruction();
    // The start of the complete object has to be found before the destructor runs, as dynamic_cast
    // needs a live object; it can differ from form when a derived class has several bases.
    void* const allocation = dynamic_cast<void*>(form);
    form->~TForm();
    ::operator delete(allocation);
}

void TForm::BeforeDestruction() {
    if (destroyRaised_)
        return;
    // Set before the handler runs, so a handler that leads back here does not raise OnDestroy
    // twice.
    destroyRaised_ = true;
    Destroying();
    if (OnDestroy)
        OnDestroy(this);
}

void TForm::LoadDescription(const QString& path, const TBeforeLoaded& beforeLoaded) {
    // If loading throws, DoCreate is not reached and OnCreate does not run.
    LoadFormResource(this, path, beforeLoaded);
    DoCreate();
}

void TForm::DoCreate() {
    if (OnCreate)
        OnCreate(this);
}

void TForm::SetClientWidth(int value) {
    SetBounds(Left(), Top(), value, Height());
}

void TForm::SetClientHeight(int value) {
    SetBounds(Left(), Top(), Width(), value);
}

void TForm::SetBounds(int left, int top, int width, int height) {
    TWinControl::SetBounds(left, top, width, height);
    // A fixed size sets Qt's minimum and maximum together, so the user cannot drag the border of a
    // form that is not sizeable.
    if (!Sizeable())
        setFixedSize(width, height);
    else
        setMinimumSize(Constraints()->MinWidth(), Constraints()->MinHeight());
    // A maximum of 0 means no limit in that direction: MaxWidth 800 with MaxHeight 0 gives 800 by
    // QWIDGETSIZE_MAX.
    if (Sizeable() && (Constraints()->MaxWidth() > 0 || Constraints()->MaxHeight() > 0))
        setMaximumSize(Constraints()->MaxWidth() > 0 ? Constraints()->MaxWidth() : QWIDGETSIZE_MAX,
                       Constraints()->MaxHeight() > 0 ? Constraints()->MaxHeight() : QWIDGETSIZE_MAX);
    KeepRestoredBounds();
}

TWindowState TForm::WindowState() const {
    const Qt::WindowStates states = windowState();
    // Qt can hold both flags at once; a maximised window that was then minimised counts as
    // minimised.
    if (states.testFlag(Qt::WindowMinimized))
        return wsMinimized;
    if (states.testFlag(Qt::WindowMaximized))
        return wsMaximized;
    return wsNormal;
}

void TForm::SetWindowState(TWindowState state) {
    switch (state) {
    case wsMinimized: setWindowState(Qt::WindowMinimized); break;
    case wsMaximized: setWindowState(Qt::WindowMaximized); break;
    case wsNormal: setWindowState(Qt::WindowNoState); break;
    }
}

QRect TForm::RestoredBounds() const {
    // Without kept bounds the current ones are the fallback, whatever the state.
    return WindowState() == wsNormal || !restoredBounds_.isValid() ? BoundsRect() : restoredBounds_;
}

QMargins TForm::FrameMargins() const {
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    // The right and bottom of a QRect lie one pixel inside its edge, but the offset cancels in the
    // subtraction. A frame at left 100 around a client area at left 108 gives a left margin of 8.
    return QMargins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                    frame.bottom() - client.bottom());
}

// Window managers tell the new state before the new geometry, so the bounds of a window being
// maximised or restored are taken only once it is back in its normal state.
void TForm::KeepRestoredBounds() {
    if (WindowState() == wsNormal)
        restoredBounds_ = BoundsRect();
}

void TForm::moveEvent(QMoveEvent* event) {
    TWinControl::moveEvent(event);
    KeepRestoredBounds();
}

void TForm::resizeEvent(QResizeEvent* event) {
    TWinControl::resizeEvent(event);
    KeepRestoredBounds();
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
    borderStyle_ = style;
    ApplyWindowFlags();
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    borderIcons_ = icons;
    ApplyWindowFlags();
}

void TForm::SetFormStyle(TFormStyle style) {
    formStyle_ = style;
    ApplyWindowFlags();
}

// The buttons of the title bar are named one by one (CustomizeWindowHint): X11 window managers
// otherwise show their own set, a close box among them.
void TForm::ApplyWindowFlags() {
    Qt::WindowFlags flags = Qt::Window;
    const bool systemMenu = borderIcons_.testFlag(biSystemMenu);
    switch (borderStyle_) {
    case bsNone: flags |= Qt::FramelessWindowHint; break;
    case bsDialog:
        // Assigned rather than added, since Qt::Dialog and Qt::Tool already contain the Qt::Window
        // bit.
        flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (systemMenu)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (borderIcons_.testFlag(biHelp))
            flags |= Qt::WindowContextHelpButtonHint;
        break;
    case bsToolWindow:
    case bsSizeToolWin:
        flags = Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (systemMenu)
            flags |= Qt::WindowCloseButtonHint;
        break;
    default:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (systemMenu) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (borderIcons_.testFlag(biMinimize))
                flags |= Qt::WindowMinimizeButtonHint;
            // A maximise button needs the system menu, its own icon flag and a border that can be
            // resized.
            if (borderIcons_.testFlag(biMaximize) && Sizeable())
                flags |= Qt::WindowMaximizeButtonHint;
        }
        break;
    }
    if (formStyle_ == fsStayOnTop)
        flags |= Qt::WindowStaysOnTopHint;
    // Changing the flags of a visible window makes Qt hide it, so the visibility is read first and
    // restored afterwards.
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    if (wasVisible)
        show();
}

void TForm::SetModalResult(int value) {
    modalResult_ = value;
    // Zero means no result yet and leaves the loop running. Outside ShowModal there is no loop and
    // the value is just stored.
    if (value != 0 && modalLoop_)
        modalLoop_->quit();
}

void TForm::SetVisible(bool visible) {
    TControl::SetVisible(visible);
    // While the form is loading the value is recorded by the base class, but no window appears or
    // disappears.
    if (ComponentState().testFlag(csLoading))
        return;
    if (visible)
        Show();
    else
        hide();
}

void TForm::Show() {
    // Placed before it is shown, so the window does not appear in one spot and jump to another.
    PlaceOnFirstShow();
    show();
}

void TForm::PlaceOnFirstShow() {
    if (shownOnce_)
        return;
    // Set whatever the position kind, so a later change of Position does not move a form that has
    // been shown through Show.
    shownOnce_ = true;
    QRect area;
    switch (position_) {
    case poScreenCenter:
    case poDesktopCenter:
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
        break;
    case poMainFormCenter:
    case poOwnerFormCenter:
        // Both kinds centre on the form that owns this one, or on the primary screen when the
        // owner is no form.
        if (auto* owner = dynamic_cast<TForm*>(Owner()))
            area = owner->frameGeometry();
        else if (const QScreen* screen = QGuiApplication::primaryScreen())
            area = screen->availableGeometry();
        break;
    default: return;
    }
    // An 800 by 600 form in an area of 1920 by 1040 at (0, 0) goes to (560, 220).
    if (area.isValid())
        move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
}

int TForm::ShowModal() {
    // Cleared before Show, because an OnShow handler may already set the result.
    modalResult_ = 0;
    // Qt applies a change of modality to hidden windows, so it is set before Show and reset after
    // hide.
    setWindowModality(Qt::ApplicationModal);
    Show();
    QEventLoop loop;
    modalLoop_ = &loop;
    // A handler run by Show may have set a result or hidden the form while there was no loop to
    // quit; entering the loop then would wait for a quit that has already been missed.
    if (modalResult_ == 0 && isVisible())
        loop.exec();
    // The loop lives on this stack frame, so the pointer must not outlast it.
    modalLoop_ = nullptr;
    hide();
    setWindowModality(Qt::NonModal);
    // Read after hide, so a result set in OnHide still counts.
    return modalResult_;
}

void TForm::DoShow() {
    if (OnShow)
        OnShow(this);
}

void TForm::DoHide() {
    if (OnHide)
        OnHide(this);
}

void TForm::showEvent(QShowEvent* event) {
    TWinControl::showEvent(event);
    DoShow();
}

void TForm::hideEvent(QHideEvent* event) {
    TWinControl::hideEvent(event);
    // Once destruction has begun, OnHide stays silent, as its handler would meet a form being
    // taken apart.
    if (!ComponentState().testFlag(csDestroying))
        DoHide();
}

void TForm::changeEvent(QEvent* event) {
    TWinControl::changeEvent(event);
    if (event->type() != QEvent::ActivationChange)
        return;
    // The event does not tell the direction of the change, so the window's present state decides
    // which handler runs.
    if (isActiveWindow() && OnActivate)
        OnActivate(this);
    else if (!isActiveWindow() && OnDeactivate)
        OnDeactivate(this);
}

void TForm::closeEvent(QCloseEvent* event) {
    // The window manager's close (its button, Alt+F4) is the system menu's command.
    if (event->spontaneous() && !borderIcons_.testFlag(biSystemMenu)) {
        event->ignore();
        return;
    }
    // Without a handler, or with one that leaves the action alone, closing hides the form.
    TCloseAction action = caHide;
    if (OnClose)
        OnClose(this, action);
    if (action == caNone) {
        event->ignore();
        return;
    }
    // Comes after the caNone exit, so a refused close keeps the modal loop running. A result set
    // earlier, by OnClose for instance, is kept.
    if (isModal() && modalResult_ == 0)
        SetModalResult(2);  // mrCancel
    if (action == caMinimize) {
        event->ignore();
        SetWindowState(wsMinimized);
        return;
    }
    event->accept();
    // Deletion waits for the event loop, because this event and its callers are still using the
    // form.
    if (action == caFree)
        deleteLater();
}

void TForm::keyPressEvent(QKeyEvent* event) {
    TWinControl::keyPressEvent(event);
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad's Enter carries KeypadModifier, which is masked out; Ctrl+Enter or Shift+Enter is
    // left alone.
    if (event->isAccepted() || !enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return;
    TButton* target = nullptr;
    // Climbs from the focused widget towards the form, so a button also counts when the focus is
    // on a child of it.
    for (QWidget* w = focusWidget(); w && w != this && !target; w = w->parentWidget())
        target = dynamic_cast<TButton*>(w);
    if (!target) {
        // The search goes through all descendants, so a button on a hidden parent and one that
        // belongs to a nested form have to be ruled out. The first match wins.
        for (TButton* button : findChildren<TButton*>())
            if (button->Default() && button->isVisibleTo(this) && button->isEnabled() &&
                GetParentForm(button) == this) {
                target = button;
                break;
            }
    }
    if (target) {
        // Accepted before the click, and nothing is touched after it, since the handler may close
        // the form.
        event->accept();
        target->Click();
    }
}
