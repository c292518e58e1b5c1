/*
 * Declares one control whose methods are grouped by the source file that implements them, all
 * working on the private state at the end of the class. Settings that only change the look go
 * through SetAndRepaint, while those that move the client area have setters of their own that
 * request a new alignment. SetMinimized leads to SetCollapsed or SetExpanded, which save and
 * restore the size and the visibility of the children, and an expansion ends with a layout pass.
 * The caption height and the size saved by a collapse are kept unscaled and turned into pixels
 * with the current scale ratio, so they survive a change of scale.
 */
#pragma once

#include "display/vAutoResize.h"

#include "display/vDrawTools.h"
#include "platform/gui/TCustomControl.h"
#include "platform/gui/TRect.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <functional>

class QTimer;
class QUrl;
class TPicture;

namespace vGroupBoxTypes {
// Gives the namespace a meta-object, which Q_ENUM_NS needs to register the enums so that the
// properties below can be read and written by value name.
Q_NAMESPACE

enum TFrameType { ft3D, ftSingleLine, ftDoubleLine, ftNone };
Q_ENUM_NS(TFrameType)
enum TCaptionPosition { cpTop, cpBottom, cpLeft, cpRight };
Q_ENUM_NS(TCaptionPosition)
enum TGradientType { gtNone, gtVertical, gtHorizontal };
Q_ENUM_NS(TGradientType)
enum TMinMaxBtnType { mmbNone, mmbRound, mmbRect, mmbPicture };
Q_ENUM_NS(TMinMaxBtnType)
enum TBackgroundPictureType { bkpNone, bkpCenter, bkpStretch, bkpTile };
Q_ENUM_NS(TBackgroundPictureType)
enum TSetChildrenValueTypes { chvSetVisibility, chvSetEnability, chvSetColor, chvSetDataSource };
Q_ENUM_NS(TSetChildrenValueTypes)

}  // namespace vGroupBoxTypes

// Its types and values at global scope, named one by one rather than opening the namespace.
using vGroupBoxTypes::TFrameType;
using enum vGroupBoxTypes::TFrameType;
using vGroupBoxTypes::TCaptionPosition;
using enum vGroupBoxTypes::TCaptionPosition;
using vGroupBoxTypes::TGradientType;
using enum vGroupBoxTypes::TGradientType;
using vGroupBoxTypes::TMinMaxBtnType;
using enum vGroupBoxTypes::TMinMaxBtnType;
using vGroupBoxTypes::TBackgroundPictureType;
using enum vGroupBoxTypes::TBackgroundPictureType;
using vGroupBoxTypes::TSetChildrenValueTypes;
using enum vGroupBoxTypes::TSetChildrenValueTypes;

// The library's container panel: a caption strip on any side with an optional minimise
// button, frames, gradient or picture backgrounds, collapsing to the strip, files dropped onto
// it, and the automatic layout of its children (TAutoResizeChild, TAutoResizePos).
class TvGroupBox : public TCustomControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool AutoEnableChildren READ AutoEnableChildren WRITE SetAutoEnableChildren)
    Q_PROPERTY(bool AutoHint READ AutoHint WRITE SetAutoHint)
    Q_PROPERTY(int ClientRectTop READ ClientRectTop WRITE SetClientRectTop)
    Q_PROPERTY(vGroupBoxTypes::TFrameType FrameType READ FrameType WRITE SetFrameType)
    Q_PROPERTY(int FrameColor READ FrameColor WRITE SetFrameColor)
    Q_PROPERTY(int CaptionHeight READ CaptionHeight WRITE SetCaptionHeight)
    Q_PROPERTY(int CaptionColor READ CaptionColor WRITE SetCaptionColor)
    Q_PROPERTY(int CaptionFontColor READ CaptionFontColor WRITE SetCaptionFontColor)
    Q_PROPERTY(int CaptionDisableFontColor READ CaptionDisableFontColor WRITE SetCaptionDisableFontColor)
    Q_PROPERTY(QObject* CaptionFont READ CaptionFontObject)
    Q_PROPERTY(bool CaptionParentFont READ CaptionParentFont WRITE SetCaptionParentFont)
    Q_PROPERTY(Alignments::TAlignment CaptionAlignment READ CaptionAlignment WRITE SetCaptionAlignment)
    Q_PROPERTY(vGroupBoxTypes::TCaptionPosition CaptionPosition READ CaptionPosition WRITE SetCaptionPosition)
    Q_PROPERTY(int GradientColorFrom READ GradientColorFrom WRITE SetGradientColorFrom)
    Q_PROPERTY(int GradientColorTo READ GradientColorTo WRITE SetGradientColorTo)
    Q_PROPERTY(vGroupBoxTypes::TGradientType GradientType READ GradientType WRITE SetGradientType)
    Q_PROPERTY(vGroupBoxTypes::TMinMaxBtnType MinMaxBtnType READ MinMaxBtnType WRITE SetMinMaxBtnType)
    Q_PROPERTY(QObject* MinBtnPicture READ MinBtnPictureObject)
    Q_PROPERTY(QObject* MaxBtnPicture READ MaxBtnPictureObject)
    Q_PROPERTY(QObject* BackgroundPicture READ BackgroundPictureObject)
    Q_PROPERTY(vGroupBoxTypes::TBackgroundPictureType BackgroundPictureType READ BackgroundPictureType WRITE
                   SetBackgroundPictureType)
    Q_PROPERTY(bool UseTabColor READ UseTabColor WRITE SetUseTabColor)
    Q_PROPERTY(bool Minimized READ Minimized WRITE SetMinimized)
    Q_PROPERTY(bool MinimizeAnimate READ MinimizeAnimate WRITE SetMinimizeAnimate)
    Q_PROPERTY(uint AutoMinimizeTime READ AutoMinimizeTime WRITE SetAutoMinimizeTime)
    Q_PROPERTY(uint AutoMaximizeTime READ AutoMaximizeTime WRITE SetAutoMaximizeTime)
    Q_PROPERTY(bool ShowSizeGrip READ ShowSizeGrip WRITE SetShowSizeGrip)
    Q_PROPERTY(QObject* AutoResizePos READ AutoResizePosObject)
    Q_PROPERTY(QObject* AutoResizeChild READ AutoResizeChildObject)
    Q_PROPERTY(bool EnableDropFile READ EnableDropFile WRITE SetEnableDropFile)
public:
    using TDrawControl = std::function<void(TWinControl* Control, const TRect& Rect)>;
    using TDropFilesEvent = std::function<void(QObject* Sender, int X, int Y)>;
    using TChangeScaleEvent = std::function<void(int M, int D, bool isDpiChange, double ScaleRatio)>;
    // Milliseconds since some fixed point; CheckAutoMinimize compares two of them.
    using TTickSource = std::function<unsigned()>;

    // ---- Construction, published settings, scale, client area and children (vGroupBox.cpp)
public:
    explicit TvGroupBox(TComponent* owner, QWidget* parent = nullptr);
    ~TvGroupBox() override;

    const QString& Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    bool AutoEnableChildren() const { return FAutoEnableChildren; }
    // Only stores the flag. The children are touched at the next SetEnabled, not here.
    void SetAutoEnableChildren(bool value) { FAutoEnableChildren = value; }
    bool AutoHint() const { return FAutoHint; }
    void SetAutoHint(bool value);
    int ClientRectTop() const { return FClientRectTop; }
    void SetClientRectTop(int value);
    TFrameType FrameType() const { return FFrameType; }
    void SetFrameType(TFrameType value);
    TColor FrameColor() const { return FFrameColor; }
    void SetFrameColor(TColor value) { SetAndRepaint(FFrameColor, value); }
    int CaptionHeight() const { return FCaptionHeight; }
    void SetCaptionHeight(int value);
    bool IsCaptionHeightStored() const;
    TColor CaptionColor() const { return FCaptionColor; }
    void SetCaptionColor(TColor value) { SetAndRepaint(FCaptionColor, value); }
    bool IsCaptionColorStored() const;
    TColor CaptionFontColor() const { return FCaptionFontColor; }
    void SetCaptionFontColor(TColor value) { SetAndRepaint(FCaptionFontColor, value); }
    bool IsCaptionFontColorStored() const;
    TColor CaptionDisableFontColor() const { return FCaptionDisableFontColor; }
    void SetCaptionDisableFontColor(TColor value) { SetAndRepaint(FCaptionDisableFontColor, value); }
    // Changes made through this pointer reach the box by the font's OnChange handler, which
    // repaints and turns CaptionParentFont off. Code that puts its own handler there cuts that
    // link.
    TFont* CaptionFont() const { return FCaptionFont; }
    QObject* CaptionFontObject() const { return FCaptionFont; }
    void SetCaptionFont(const TFont& font);
    // A font that follows the box can be copied again from Font(), so only a caption font of its
    // own counts as stored.
    bool IsCaptionFontStored() const { return !FCaptionParentFont; }
    bool CaptionParentFont() const { return FCaptionParentFont; }
    void SetCaptionParentFont(bool value);
    TAlignment CaptionAlignment() const { return FCaptionAlignment; }
    void SetCaptionAlignment(TAlignment value) { SetAndRepaint(FCaptionAlignment, value); }
    TCaptionPosition CaptionPosition() const { return FCaptionPosition; }
    void SetCaptionPosition(TCaptionPosition value);
    TColor GradientColorFrom() const { return FGradientColorFrom; }
    void SetGradientColorFrom(TColor value) { SetAndRepaint(FGradientColorFrom, value); }
    TColor GradientColorTo() const { return FGradientColorTo; }
    void SetGradientColorTo(TColor value) { SetAndRepaint(FGradientColorTo, value); }
    TGradientType GradientType() const { return FGradientType; }
    void SetGradientType(TGradientType value) { SetAndRepaint(FGradientType, value); }
    TMinMaxBtnType MinMaxBtnType() const { return FMinMaxBtnType; }
    void SetMinMaxBtnType(TMinMaxBtnType value) { SetAndRepaint(FMinMaxBtnType, value); }
    // The pictures have no setters: they are edited in place, and the OnChange handler set in the
    // constructor repaints the box.
    TPicture* MinBtnPicture() const { return FMinBtnPicture; }
    TPicture* MaxBtnPicture() const { return FMaxBtnPicture; }
    TPicture* BackgroundPicture() const { return FBackgroundPicture; }
    // Defined in the source file because TPicture is only forward declared here, and the
    // conversion to QObject* needs the complete class.
    QObject* MinBtnPictureObject() const;
    QObject* MaxBtnPictureObject() const;
    QObject* BackgroundPictureObject() const;
    TBackgroundPictureType BackgroundPictureType() const { return FBackgroundPictureType; }
    void SetBackgroundPictureType(TBackgroundPictureType value) {
        SetAndRepaint(FBackgroundPictureType, value);
    }
    bool UseTabColor() const { return FUseTabColor; }
    void SetUseTabColor(bool value);
    bool ShowSizeGrip() const { return FShowSizeGrip; }
    void SetShowSizeGrip(bool value) { SetAndRepaint(FShowSizeGrip, value); }
    TAutoResizePos* AutoResizePos() const { return FAutoResizePos; }
    QObject* AutoResizePosObject() const { return FAutoResizePos; }
    TAutoResizeChild* AutoResizeChild() const { return FAutoResizeChild; }
    QObject* AutoResizeChildObject() const { return FAutoResizeChild; }

    // The product of all M / D steps so far, starting from 1.0: a step of 120 / 96 gives 1.25, and
    // a further 192 / 120 gives 2.0.
    double ScaleRatio() const { return FScaleRatio; }
    // value times ScaleRatio, rounded to the nearest integer, ties to even.
    int ScaleValue(int value) const;
    // The platform scaled the box by M / D.
    void ChangeScale(int M, int D, bool isDpiChange = false);

    // The area children share: inside the frame, without the caption strip and the padding.
    TRect AdjustClientRect() const;

    // Sets a value on every descendant, skipping the subtrees of those tagged excludeTag.
    void SetAllChildren(TSetChildrenValueTypes SetChildrenValueType, const QVariant& Value, void* P,
                        int ExcludeTag);
    void SetEnabled(bool enabled) override;

    void Loaded() override;

protected:
    QRect AlignRect() const override;
    void FontChanged() override;

private:
    // Repaints even when the value is unchanged. It requests no alignment, so it suits only
    // settings that AdjustClientRect does not read. T is deduced from both arguments, so the field
    // and the value must have the same type.
    template <class T>
    void SetAndRepaint(T& field, T value) {
        field = value;
        Invalidate();
    }
    // Lets the platform lay the aligned children out again and repaints.
    void Realign();
    bool IsOnTabPage() const;
    void ShowApplicationHint();

    // ---- Automatic layout (vGroupBox_layout.cpp)
public:
    // Called when the delay timer runs out and at the end of an expansion.
    void RefreshAutoPosition();
    // A resize started the delay and its pass has not run yet.
    bool AutoPositionPending() const;
    // Runs the pass a resize is waiting for now instead of after the delay.
    void FlushAutoPosition();
    QString SetAutoResizeChildComponentPos(const QString& CompName, TvGroupBoxVerticalAlignment VerticalAlign,
                                           int ColumnIndexFrom, int ColumnIndexTo, int ReduceWidth,
                                           TvGroupBoxHorizontalAlignment HorizontalAlign, int ReduceHeight);
    bool GetAutoResizeChildComponentPos(const QString& CompName, TvGroupBoxVerticalAlignment& VerticalAlign,
                                        int& ColumnIndexFrom, int& ColumnIndexTo, int& ReduceWidth,
                                        TvGroupBoxHorizontalAlignment& HorizontalAlign,
                                        int& ReduceHeight) const;

protected:
    void Resize() override;

private:
    void PlaceNestedBoxes(const TRect& cr);
    void PlaceNestedBox(TvGroupBox& child, const TRect& cr);
    void PlaceNamedControls(const TRect& cr);
    void PlaceNamedControl(TControl& control, const TAutoResizeChildPos& pos, const TRect& cr);
    TControl* FindDirectChild(const QString& name) const;

    // ---- Collapsing (vGroupBox_collapse.cpp)
public:
    bool Minimized() const { return FMinimized; }
    void SetMinimized(bool value);
    bool MinimizeAnimate() const { return FMinimizeAnimate; }
    // Read by MoveTo at the moment of a collapse or expansion, so changing it does not move
    // anything by itself.
    void SetMinimizeAnimate(bool value) { FMinimizeAnimate = value; }
    // The size to expand back to (unscaled after a collapse).
    int OriginSize() const { return FOriginSize; }
    // Takes an unscaled size along the direction of collapsing. The next collapse overwrites it,
    // and a value below the scaled caption height plus 4 makes the next expansion measure the
    // children instead.
    void SetOriginSize(int value) { FOriginSize = value; }
    // Passed to AnimateBounds, so it has an effect only while MinimizeAnimate is on.
    void SetAnimationSleep(TAnimationSleep sleep) { FAnimationSleep = std::move(sleep); }
    TRect BtnRect() const { return FBtnRect; }

private:
    // True when the box collapses in width, false when it collapses in height.
    bool Sideways() const;
    int CollapsedSize() const;
    void ToggleMinimized();
    void SetCollapsed();
    void SetExpanded();
    // The animated branch uses only target, the direct one only sideways and size. The caller must
    // therefore pass matching values: the width of target, or its height when not sideways, equals
    // size.
    void MoveTo(const TRect& target, bool sideways, int size);

    // ---- The mouse, automatic collapsing and dropped files (vGroupBox_input.cpp)
public:
    uint AutoMinimizeTime() const { return FAutoMinimizeTime; }
    void SetAutoMinimizeTime(uint value) { FAutoMinimizeTime = value; }
    uint AutoMaximizeTime() const { return FAutoMaximizeTime; }
    void SetAutoMaximizeTime(uint value) { FAutoMaximizeTime = value; }
    // Collapses or expands after the mouse stayed outside or inside long enough; a host calls
    // it repeatedly.
    void CheckAutoMinimize();
    void SetTickSource(TTickSource source) { FTickSource = std::move(source); }

    bool EnableDropFile() const { return FEnableDropFile; }
    void SetEnableDropFile(bool value);
    int DropFilesCount() const { return int(FDropFiles.size()); }
    // Valid indexes run from 0 to DropFilesCount() - 1; any other gives an empty string, because
    // QList::value checks the range itself.
    QString DropFileNames(int index) const { return FDropFiles.value(index); }
    TPoint DropPoint() const { return FDropPoint; }
    // Files arrived at point (client coordinates); only local files are taken.
    void FilesDropped(const QList<QUrl>& urls, TPoint point);
    // The first direct child under DropPoint, or null.
    TControl* DropControl() const;

protected:
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // SetEnabled calls this after the base class has taken the new state.
    void UpdateDropTarget();

    // ---- Painting (vGroupBox_paint.cpp)
protected:
    void Paint() override;

private:
    void PaintBackground(const TRect& body);
    void PaintCaptionText(const TRect& strip);
    void PaintMinMaxButton(const TRect& strip);
    void PaintSizeGrip(const TRect& body);
    void PaintFrame();
    void PaintGuideLines(const TRect& body);
    TColor CaptionTextColor() const;

    // ---- Events (raised by the sections above)
public:
    TDrawControl OnDrawControl;
    TNotifyEvent OnRefreshAutoPosition;
    // Raised after the size, the visibility of the children and FMinimized have their new values.
    // A change while loading raises nothing, and neither does a box aligned alClient, which
    // refuses to collapse or expand.
    TNotifyEvent OnMinimizeChange;
    TDropFilesEvent OnDropFiles;
    // Raised at the end of ChangeScale with the M and D of that step and the ratio accumulated so
    // far: after 120 / 96, a step of 192 / 120 passes 192, 120 and 2.0.
    TChangeScaleEvent OnChangeScale;

    // ---- State
private:
    QString FCaption;
    bool FAutoEnableChildren = true;
    bool FAutoHint = false;
    // A negative value means the top is computed from the padding, the frame and the strip.
    int FClientRectTop = -1;
    TFrameType FFrameType = ft3D;
    TColor FFrameColor = clWindowFrame;
    // Unscaled. SetCaptionHeight keeps it between 0 and 255, and 0 means there is no strip to
    // leave room for.
    int FCaptionHeight;
    // FCaptionHeight in pixels, at most 255. It must be computed again whenever the height or the
    // ratio changes, and it has to stay declared after FCaptionHeight, from which the constructor
    // initialises it.
    int FScaledCaptionHeight;
    TColor FCaptionColor;
    TColor FCaptionFontColor;
    TColor FCaptionDisableFontColor = clBtnShadow;
    TFont* FCaptionFont;
    // True while the caption font is a copy of Font() that FontChanged renews. A change to the
    // font from outside clears it.
    bool FCaptionParentFont = true;
    // True only while the box itself writes to the caption font, so that the OnChange handler can
    // tell this from a change made outside.
    bool FSyncingCaptionFont = false;
    TAlignment FCaptionAlignment = taCenter;
    TCaptionPosition FCaptionPosition = cpTop;
    TColor FGradientColorFrom;
    TColor FGradientColorTo;
    TGradientType FGradientType = gtNone;
    TMinMaxBtnType FMinMaxBtnType = mmbNone;
    TPicture* FMinBtnPicture;
    TPicture* FMaxBtnPicture;
    TPicture* FBackgroundPicture;
    TBackgroundPictureType FBackgroundPictureType = bkpNone;
    // Set by the property, or by Loaded for a box on a tab page when the configuration asks for
    // it.
    bool FUseTabColor = false;
    // A collapse sets this after the box has moved and an expansion clears it before, so a resize
    // raised by the move sees false in both directions.
    bool FMinimized = false;
    bool FMinimizeAnimate = false;
    uint FAutoMinimizeTime = 0;
    uint FAutoMaximizeTime = 0;
    bool FShowSizeGrip = false;
    bool FEnableDropFile = false;
    TAutoResizePos* FAutoResizePos;
    TAutoResizeChild* FAutoResizeChild;

    double FScaleRatio = 1.0;
    TRect FBtnRect;
    // True while a collapse or expansion changes sizes and visibility. A scope guard clears it on
    // every way out, and before OnMinimizeChange is raised.
    bool FMinimizing = false;
    // The visibility of each direct child at the last collapse, in the order of Controls(). An
    // expansion matches the entries by index, so that order must not change while the box is
    // collapsed.
    QList<bool> FControlsVisibility;
    // The height or width before the last collapse, divided by the scale ratio. The initial 0
    // stands for nothing saved.
    int FOriginSize = 0;
    unsigned FLastTickCount = 0;
    TTickSource FTickSource;
    TAnimationSleep FAnimationSleep;
    QStringList FDropFiles;
    TPoint FDropPoint;
    // A child object of the box, deleted with it by Qt. Its handler stops it, so the interval acts
    // as a single delay.
    QTimer* FIntTimer;
    bool FRefPosImmediately = false;
};
