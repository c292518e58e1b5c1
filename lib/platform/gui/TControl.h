/*
 * Declares the visual base class, which is both a QWidget and a TComponent and offers the design's
 * properties to Qt's property system. Setters store the value in a field and then apply it to the
 * widget, so getters return what the design asked for, even where Qt's effective state differs.
 * Qt's events arrive in the protected overrides, pass through the design's virtuals and end in the
 * On handlers. Derived classes hook in at those virtuals.
 */
#pragma once

#include "platform/gui/ControlTypes.h"
#include "platform/gui/KeyCodes.h"
#include "platform/gui/TColor.h"
#include "platform/gui/TComponent.h"
#include "platform/gui/TFont.h"
#include "platform/gui/TMargins.h"

#include <QRect>
#include <QWidget>

// Derives from TControl, so it can only be named here; the source file includes its definition.
class TWinControl;

// The font colour as the text of the active and inactive groups; the disabled group keeps the
// style's greyed text, so a disabled control looks disabled whatever its font colour.
void SetTextColors(QPalette& palette, const QColor& color);

// A visual component: a QWidget with the design's geometry, alignment, anchors and events.
// Left and Top are relative to the parent's client area.
class TControl : public QWidget, public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(Controls::TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(Controls::TAnchors Anchors READ Anchors WRITE SetAnchors)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(int Cursor READ Cursor WRITE SetCursor)
    Q_PROPERTY(QObject* Margins READ MarginsObject)
    Q_PROPERTY(bool AlignWithMargins READ AlignWithMargins WRITE SetAlignWithMargins)
    Q_PROPERTY(QObject* Constraints READ ConstraintsObject)
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)
    Q_PROPERTY(QObject* Font READ FontObject)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(int Color READ Color WRITE SetColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
public:
    // The owner serves names and lookup, the parent Qt's memory and display. A parent given here
    // goes straight to QWidget, without the font, colour and layout steps of SetParent.
    explicit TControl(TComponent* owner, QWidget* parent = nullptr);
    ~TControl() override;
    QObject* AsObject() override { return this; }

    // Null without a parent, and also when the parent is a plain QWidget that is no TWinControl.
    TWinControl* Parent() const;
    // Null detaches the control. The stored bounds and visibility are kept for the next parent.
    virtual void SetParent(TWinControl* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The four setters go through SetBounds with the other three values unchanged, so limits and
    // layout requests apply to them too.
    void SetLeft(int value) { SetBounds(value, top_, width_, height_); }
    void SetTop(int value) { SetBounds(left_, value, width_, height_); }
    void SetWidth(int value) { SetBounds(left_, top_, value, height_); }
    void SetHeight(int value) { SetBounds(left_, top_, width_, value); }
    // The limits may change width and height before they are stored, so read them back instead of
    // relying on the arguments.
    virtual void SetBounds(int left, int top, int width, int height);
    QRect BoundsRect() const { return QRect(left_, top_, width_, height_); }
    // The whole control by default; ClientWidth and ClientHeight follow an override.
    virtual QRect ClientRect() const { return QRect(0, 0, width_, height_); }
    int ClientWidth() const { return ClientRect().width(); }
    int ClientHeight() const { return ClientRect().height(); }

    TAlign Align() const { return align_; }
    void SetAlign(TAlign align);
    TAnchors Anchors() const { return anchors_; }
    // Only stored: unlike SetAlign, this asks for no new layout.
    void SetAnchors(TAnchors anchors) { anchors_ = anchors; }
    // The control's own setting, not QWidget's isVisible: it stays true inside a hidden parent.
    bool Visible() const { return visible_; }
    virtual void SetVisible(bool visible);
    // Likewise the own setting, while Qt also disables a control whose parent is disabled.
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool enabled);
    const QString& Hint() const { return hint_; }
    void SetHint(const QString& hint);
    bool ShowHint() const { return showHint_; }
    void SetShowHint(bool value);
    bool ParentShowHint() const { return parentShowHint_; }
    // ShowHint keeps its value and still decides while there is no parent to follow.
    void SetParentShowHint(bool value) {
        parentShowHint_ = value;
        UpdateToolTip();
    }
    int Cursor() const { return cursor_; }
    void SetCursor(int cursor);
    TMargins* Margins() const { return margins_; }
    // The same object as a QObject, the type under which the property is declared.
    QObject* MarginsObject() const { return margins_; }
    bool AlignWithMargins() const { return alignWithMargins_; }
    void SetAlignWithMargins(bool value);
    TSizeConstraints* Constraints() const { return constraints_; }
    QObject* ConstraintsObject() const { return constraints_; }
    int HelpContext() const { return helpContext_; }
    void SetHelpContext(int value) { helpContext_ = value; }

    TFont* Font() const { return font_; }
    QObject* FontObject() const { return font_; }
    bool ParentFont() const { return parentFont_; }
    // True takes over the parent's font at once; false keeps the present font and stops following.
    void SetParentFont(bool value);
    TColor Color() const { return color_; }
    // Ends following the parent, even when the colour is the same.
    void SetColor(TColor color);
    bool ParentColor() const { return parentColor_; }
    void SetParentColor(bool value);

    // Qt merges pending updates into a later paint event; Repaint paints before it returns.
    void Invalidate() { update(); }
    void Repaint() { repaint(); }
    void Loaded() override;

    // Empty until assigned. The constructor registers the three by name, so a form description can
    // bind them.
    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;

protected:
    // The design's event virtuals, fed from Qt's events.
    virtual void Click();
    virtual void DblClick();
    virtual void Resize();
    // The mouse virtuals do nothing by default; x and y are relative to the control's top left
    // corner.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    // The parent lays its children out again when one of them changes where it goes.
    void RequestAlign();
    // The size changed, through SetBounds or from outside (the window manager).
    virtual void SizeChanged(QSize old);
    // The font or colour took effect; controls that wrap a Qt widget pass them on.
    virtual void FontChanged();
    virtual void ColorChanged();
    // A parent's font or colour changed: children that follow it take it over.
    void ParentFontChanged();
    void ParentColorChanged();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // Must run after a change to the hint or to either of the two flags it depends on.
    void UpdateToolTip();
    bool EffectiveShowHint() const;

    // For a window, the position is that of the frame and the size that of the client area.
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    TAlign align_ = alNone;
    TAnchors anchors_ = TAnchors(akLeft | akTop);
    bool visible_ = true;
    bool enabled_ = true;
    QString hint_;
    bool showHint_ = false;
    bool parentShowHint_ = true;
    int cursor_ = 0;
    // Created in the constructor with this control as Qt parent, which deletes them; the same
    // holds for the constraints and the font.
    TMargins* margins_;
    bool alignWithMargins_ = false;
    TSizeConstraints* constraints_;
    int helpContext_ = 0;
    // True from a left press until the next press or release decides about the click.
    bool pressed_ = false;
    TFont* font_;
    bool parentFont_ = true;
    bool syncingFont_ = false;
    TColor color_ = clBtnFace;
    // Off by default, unlike ParentFont: a parent's colour is not taken over until this is set.
    bool parentColor_ = false;
};
