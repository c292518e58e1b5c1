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

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool AutoEnableChildren() const { return autoEnableChildren_; }
    void SetAutoEnableChildren(bool value) { autoEnableChildren_ = value; }
    bool AutoHint() const { return autoHint_; }
    void SetAutoHint(bool value);
    int ClientRectTop() const { return clientRectTop_; }
    void SetClientRectTop(int value);
    TFrameType FrameType() const { return frameType_; }
    void SetFrameType(TFrameType value);
    TColor FrameColor() const { return frameColor_; }
    void SetFrameColor(TColor value) { SetAndRepaint(frameColor_, value); }
    int CaptionHeight() const { return captionHeight_; }
    void SetCaptionHeight(int value);
    bool IsCaptionHeightStored() const;
    TColor CaptionColor() const { return captionColor_; }
    void SetCaptionColor(TColor value) { SetAndRepaint(captionColor_, value); }
    bool IsCaptionColorStored() const;
    TColor CaptionFontColor() const { return captionFontColor_; }
    void SetCaptionFontColor(TColor value) { SetAndRepaint(captionFontColor_, value); }
    bool IsCaptionFontColorStored() const;
    TColor CaptionDisableFontColor() const { return captionDisableFontColor_; }
    void SetCaptionDisableFontColor(TColor value) { SetAndRepaint(captionDisableFontColor_, value); }
    TFont* CaptionFont() const { return captionFont_; }
    QObject* CaptionFontObject() const { return captionFont_; }
    void SetCaptionFont(const TFont& font);
    bool IsCaptionFontStored() const { return !captionParentFont_; }
    bool CaptionParentFont() const { return captionParentFont_; }
    void SetCaptionParentFont(bool value);
    TAlignment CaptionAlignment() const { return captionAlignment_; }
    void SetCaptionAlignment(TAlignment value) { SetAndRepaint(captionAlignment_, value); }
    TCaptionPosition CaptionPosition() const { return captionPosition_; }
    void SetCaptionPosition(TCaptionPosition value);
    TColor GradientColorFrom() const { return gradientColorFrom_; }
    void SetGradientColorFrom(TColor value) { SetAndRepaint(gradientColorFrom_, value); }
    TColor GradientColorTo() const { return gradientColorTo_; }
    void SetGradientColorTo(TColor value) { SetAndRepaint(gradientColorTo_, value); }
    TGradientType GradientType() const { return gradientType_; }
    void SetGradientType(TGradientType value) { SetAndRepaint(gradientType_, value); }
    TMinMaxBtnType MinMaxBtnType() const { return minMaxBtnType_; }
    void SetMinMaxBtnType(TMinMaxBtnType value) { SetAndRepaint(minMaxBtnType_, value); }
    TPicture* MinBtnPicture() const { return minBtnPicture_; }
    TPicture* MaxBtnPicture() const { return maxBtnPicture_; }
    TPicture* BackgroundPicture() const { return backgroundPicture_; }
    QObject* MinBtnPictureObject() const;
    QObject* MaxBtnPictureObject() const;
    QObject* BackgroundPictureObject() const;
    TBackgroundPictureType BackgroundPictureType() const { return backgroundPictureType_; }
    void SetBackgroundPictureType(TBackgroundPictureType value) {
        SetAndRepaint(backgroundPictureType_, value);
    }
    bool UseTabColor() const { return useTabColor_; }
    void SetUseTabColor(bool value);
    bool ShowSizeGrip() const { return showSizeGrip_; }
    void SetShowSizeGrip(bool value) { SetAndRepaint(showSizeGrip_, value); }
    TAutoResizePos* AutoResizePos() const { return autoResizePos_; }
    QObject* AutoResizePosObject() const { return autoResizePos_; }
    TAutoResizeChild* AutoResizeChild() const { return autoResizeChild_; }
    QObject* AutoResizeChildObject() const { return autoResizeChild_; }

    double ScaleRatio() const { return scaleRatio_; }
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
    bool Minimized() const { return minimized_; }
    void SetMinimized(bool value);
    bool MinimizeAnimate() const { return minimizeAnimate_; }
    void SetMinimizeAnimate(bool value) { minimizeAnimate_ = value; }
    // The size to expand back to (unscaled after a collapse).
    int OriginSize() const { return originSize_; }
    void SetOriginSize(int value) { originSize_ = value; }
    void SetAnimationSleep(TAnimationSleep sleep) { animationSleep_ = std::move(sleep); }
    TRect BtnRect() const { return btnRect_; }

private:
    bool Sideways() const;
    int CollapsedSize() const;
    void ToggleMinimized();
    void SetCollapsed();
    void SetExpanded();
    void MoveTo(const TRect& target, bool sideways, int size);

    // ---- The mouse, automatic collapsing and dropped files (vGroupBox_input.cpp)
public:
    uint AutoMinimizeTime() const { return autoMinimizeTime_; }
    void SetAutoMinimizeTime(uint value) { autoMinimizeTime_ = value; }
    uint AutoMaximizeTime() const { return autoMaximizeTime_; }
    void SetAutoMaximizeTime(uint value) { autoMaximizeTime_ = value; }
    // Collapses or expands after the mouse stayed outside or inside long enough; a host calls
    // it repeatedly.
    void CheckAutoMinimize();
    void SetTickSource(TTickSource source) { tickSource_ = std::move(source); }

    bool EnableDropFile() const { return enableDropFile_; }
    void SetEnableDropFile(bool value);
    int DropFilesCount() const { return int(dropFiles_.size()); }
    QString DropFileNames(int index) const { return dropFiles_.value(index); }
    TPoint DropPoint() const { return dropPoint_; }
    // Files arrived at point (client coordinates); only local files are taken.
    void FilesDropped(const QList<QUrl>& urls, TPoint point);
    // The first direct child under DropPoint, or null.
    TControl* DropControl() const;

protected:
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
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
    TNotifyEvent OnMinimizeChange;
    TDropFilesEvent OnDropFiles;
    TChangeScaleEvent OnChangeScale;

    // ---- State
private:
    QString caption_;
    bool autoEnableChildren_ = true;
    bool autoHint_ = false;
    int clientRectTop_ = -1;
    TFrameType frameType_ = ft3D;
    TColor frameColor_ = clWindowFrame;
    int captionHeight_;
    int scaledCaptionHeight_;
    TColor captionColor_;
    TColor captionFontColor_;
    TColor captionDisableFontColor_ = clBtnShadow;
    TFont* captionFont_;
    bool captionParentFont_ = true;
    bool syncingCaptionFont_ = false;
    TAlignment captionAlignment_ = taCenter;
    TCaptionPosition captionPosition_ = cpTop;
    TColor gradientColorFrom_;
    TColor gradientColorTo_;
    TGradientType gradientType_ = gtNone;
    TMinMaxBtnType minMaxBtnType_ = mmbNone;
    TPicture* minBtnPicture_;
    TPicture* maxBtnPicture_;
    TPicture* backgroundPicture_;
    TBackgroundPictureType backgroundPictureType_ = bkpNone;
    bool useTabColor_ = false;
    bool minimized_ = false;
    bool minimizeAnimate_ = false;
    uint autoMinimizeTime_ = 0;
    uint autoMaximizeTime_ = 0;
    bool showSizeGrip_ = false;
    bool enableDropFile_ = false;
    TAutoResizePos* autoResizePos_;
    TAutoResizeChild* autoResizeChild_;

    double scaleRatio_ = 1.0;
    TRect btnRect_;
    bool minimizing_ = false;
    QList<bool> controlsVisibility_;
    int originSize_ = 0;
    unsigned lastTickCount_ = 0;
    TTickSource tickSource_;
    TAnimationSleep animationSleep_;
    QStringList dropFiles_;
    TPoint dropPoint_;
    QTimer* intTimer_;
    bool refPosImmediately_ = false;
};
