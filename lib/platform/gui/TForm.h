#pragma once

#include "platform/gui/FormLoader.h"
#include "platform/gui/TWinControl.h"

#include <QMargins>
#include <cstddef>
#include <new>

// A top-level window. Its size and place follow the design's rules (client size, constraints,
// position kinds, window state with restored bounds); OnDestroy runs before the components it
// owns are destroyed, last to first, and before any destructor of the form itself.
class TForm : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
    Q_PROPERTY(Controls::TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(Controls::TWindowState WindowState READ WindowState WRITE SetWindowState)
    Q_PROPERTY(Controls::TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(Controls::TBorderIcons BorderIcons READ BorderIcons WRITE SetBorderIcons)
    Q_PROPERTY(Controls::TFormStyle FormStyle READ FormStyle WRITE SetFormStyle)
    Q_PROPERTY(bool KeyPreview READ KeyPreview WRITE SetKeyPreview)
    Q_PROPERTY(int ModalResult READ ModalResult WRITE SetModalResult)
public:
    using TCloseAction = int;  // caNone, caHide, caFree, caMinimize
    enum { caNone, caHide, caFree, caMinimize };
    using TCloseEvent = std::function<void(QObject* Sender, TCloseAction& Action)>;

    explicit TForm(TComponent* owner);
    ~TForm() override;
    // Every delete of a form (direct, by its Qt parent, deleteLater) comes here, so OnDestroy's
    // handlers, methods of the derived form among them, see the whole form.
    void operator delete(TForm* form, std::destroying_delete_t);
    // The pair the destroying delete needs: memory of a form whose construction failed.
    static void* operator new(std::size_t size) { return ::operator new(size); }
    static void operator delete(void* memory) { ::operator delete(memory); }
    // Raises OnDestroy once; a form that is not deleted (one on the stack) raises it from its
    // destructor instead.
    void BeforeDestruction();

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    void SetClientWidth(int value);
    void SetClientHeight(int value);
    TPosition Position() const { return position_; }
    void SetPosition(TPosition value) { position_ = value; }
    TWindowState WindowState() const;
    void SetWindowState(TWindowState state);
    // The bounds the window has when it is neither minimised nor maximised, as BoundsRect: the
    // place of its frame and the size of its client area.
    QRect RestoredBounds() const;
    // The window manager's frame around the client area; none before the window is shown.
    QMargins FrameMargins() const;
    // Only bsSizeable and bsSizeToolWin windows can be resized; bsDialog has no minimise or
    // maximise button, and a tool window only the close box.
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    // Without biSystemMenu the window has no close box, and the window manager's close (Alt+F4)
    // does not close it.
    TBorderIcons BorderIcons() const { return borderIcons_; }
    void SetBorderIcons(TBorderIcons icons);
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool value) { keyPreview_ = value; }
    int ModalResult() const { return modalResult_; }
    void SetModalResult(int value);

    void SetVisible(bool visible) override;
    void SetBounds(int left, int top, int width, int height) override;
    void Show();
    void Hide() { SetVisible(false); }
    void Close() { close(); }
    // Shows the form and runs a local event loop until ModalResult is set or it is closed.
    int ShowModal();
    // Builds the form's components from a description (file or resource) and runs OnCreate;
    // beforeLoaded runs when every component is built, before their Loaded.
    void LoadDescription(const QString& path, const TBeforeLoaded& beforeLoaded = {});

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;

protected:
    virtual void DoCreate();
    virtual void DoShow();
    virtual void DoHide();

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Return that no control took clicks the focused push button, or else the default one.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PlaceOnFirstShow();
    void ApplyWindowFlags();
    bool Sizeable() const { return borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin; }
    void KeepRestoredBounds();

    TPosition position_ = poDefaultPosOnly;
    TFormBorderStyle borderStyle_ = bsSizeable;
    TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
    TFormStyle formStyle_ = fsNormal;
    bool keyPreview_ = false;
    // The bounds of the last time the window was neither minimised nor maximised.
    QRect restoredBounds_;
    int modalResult_ = 0;
    bool shownOnce_ = false;
    bool destroyRaised_ = false;
    class QEventLoop* modalLoop_ = nullptr;
};
