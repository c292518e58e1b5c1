#include "display/vGroupBox.h"

#include "foundation/gui/VemoCompGlobalCfg.h"
#include "foundation/gui/vtoolGui.h"
#include "platform/gui/ApplicationHint.h"
#include "platform/gui/StdTabs.h"
#include "platform/gui/StyleColors.h"
#include "platform/gui/TPicture.h"

#include <QPointer>
#include <QTimer>
#include <cmath>
#include <optional>

namespace {

// Depth first, each control before its own children; a control tagged excludeTag is left out
// with everything below it.
void ForEachDescendant(TWinControl* parent, std::optional<int> excludeTag,
                       const std::function<void(TControl&)>& action) {
    for (TControl* child : parent->Controls()) {
        if (excludeTag && child->Tag() == *excludeTag)
            continue;
        action(*child);
        if (auto* win = dynamic_cast<TWinControl*>(child))
            ForEachDescendant(win, excludeTag, action);
    }
}

}  // namespace

TvGroupBox::TvGroupBox(TComponent* owner, QWidget* parent)
    : TCustomControl(owner, parent),
      captionHeight_(VemoCompConfig().vGroupBoxCfg.DefaultCaptionHeight),
      scaledCaptionHeight_(captionHeight_),
      captionColor_(VemoCompConfig().vGroupBoxCfg.DefaultCaptionColor),
      captionFontColor_(VemoCompConfig().vGroupBoxCfg.DefaultFontColor),
      captionFont_(new TFont(this)),
      gradientColorFrom_(StyledSysColor(clBtnFace)),
      gradientColorTo_(StyledSysColor(clBtnFace)),
      minBtnPicture_(new TPicture(this)),
      maxBtnPicture_(new TPicture(this)),
      backgroundPicture_(new TPicture(this)),
      autoResizePos_(new TAutoResizePos(this)),
      autoResizeChild_(new TAutoResizeChild(this)),
      intTimer_(new QTimer(this)) {
    captionFont_->Assign(*Font());
    captionFont_->OnChange = [this] {
        if (!syncingCaptionFont_)
            captionParentFont_ = false;
        Invalidate();
    };
    for (TPicture* picture : {minBtnPicture_, maxBtnPicture_, backgroundPicture_})
        picture->OnChange = [this] { Invalidate(); };
    intTimer_->setInterval(100);
    connect(intTimer_, &QTimer::timeout, this, [this] {
        intTimer_->stop();
        RefreshAutoPosition();
    });
    RegisterNotifyEvent(QStringLiteral("OnRefreshAutoPosition"), OnRefreshAutoPosition);
    RegisterNotifyEvent(QStringLiteral("OnMinimizeChange"), OnMinimizeChange);
    VemoCompConfig().DoVemoCompGeneralEventSimple(this, VemoCompEvent_Constructed);
}

TvGroupBox::~TvGroupBox() {
    Destroying();
}

void TvGroupBox::Loaded() {
    TCustomControl::Loaded();
    if (!ComponentState().testFlag(csDesigning) && VemoCompConfig().vGroupBoxCfg.UseSimpleTabColor &&
        IsOnTabPage())
        SetUseTabColor(true);
    if (useTabColor_)
        SetColor(VemoCompConfig().vGroupBoxCfg.DefaultBkColor);
    VemoCompConfig().DoVemoCompGeneralEventSimple(this, VemoCompEvent_Loaded);
}

bool TvGroupBox::IsOnTabPage() const {
    const QWidget* parent = parentWidget();
    while (qobject_cast<const TvGroupBox*>(parent))
        parent = parent->parentWidget();
    return qobject_cast<const TTabSheet*>(parent) || qobject_cast<const TTabControl*>(parent) ||
           qobject_cast<const TPageControl*>(parent);
}

void TvGroupBox::SetCaption(const QString& caption) {
    caption_ = caption;
    Invalidate();
}

// ---- Settings that move the client area

void TvGroupBox::Realign() {
    RequestAlignControls();
    Invalidate();
}

void TvGroupBox::SetClientRectTop(int value) {
    clientRectTop_ = value;
    RequestAlignControls();
}

void TvGroupBox::SetFrameType(TFrameType value) {
    frameType_ = value;
    Realign();
}

void TvGroupBox::SetCaptionHeight(int value) {
    captionHeight_ = std::clamp(value, 0, 255);
    scaledCaptionHeight_ = std::min(ScaleValue(captionHeight_), 255);
    Realign();
}

void TvGroupBox::SetCaptionPosition(TCaptionPosition value) {
    captionPosition_ = value;
    Realign();
}

bool TvGroupBox::IsCaptionHeightStored() const {
    return captionHeight_ != VemoCompConfig().vGroupBoxCfg.DefaultCaptionHeight;
}

bool TvGroupBox::IsCaptionColorStored() const {
    return captionColor_ != VemoCompConfig().vGroupBoxCfg.DefaultCaptionColor;
}

bool TvGroupBox::IsCaptionFontColorStored() const {
    return captionFontColor_ != VemoCompConfig().vGroupBoxCfg.DefaultFontColor;
}

TRect TvGroupBox::AdjustClientRect() const {
    const int f = frameType_ == ftNone ? -1 : frameType_ == ftSingleLine ? 0 : 1;
    const TMargins* p = Padding();
    TRect r{p->Left() + 1 + f, p->Top() + 1 + f, Width() - p->Right() - 1 - f,
            Height() - p->Bottom() - 1 - f};
    if (const int sch = scaledCaptionHeight_; sch > 0) {
        switch (captionPosition_) {
        case cpTop: r.Top += sch + 1; break;
        case cpBottom: r.Bottom -= sch + 1; break;
        case cpLeft: r.Left += sch + 1; break;
        case cpRight: r.Right -= sch + 1; break;
        }
    }
    if (clientRectTop_ >= 0)
        r.Top = clientRectTop_;
    return r;
}

QRect TvGroupBox::AlignRect() const {
    return AdjustClientRect().ToQRect();
}

// ---- Fonts, pictures, colours

void TvGroupBox::SetCaptionFont(const TFont& font) {
    captionFont_->Assign(font);
}

void TvGroupBox::SetCaptionParentFont(bool value) {
    if (value) {
        syncingCaptionFont_ = true;
        captionFont_->Assign(*Font());
        syncingCaptionFont_ = false;
    }
    captionParentFont_ = value;
    Invalidate();
}

void TvGroupBox::FontChanged() {
    TCustomControl::FontChanged();
    if (captionParentFont_)
        SetCaptionParentFont(true);
}

QObject* TvGroupBox::MinBtnPictureObject() const {
    return minBtnPicture_;
}
QObject* TvGroupBox::MaxBtnPictureObject() const {
    return maxBtnPicture_;
}
QObject* TvGroupBox::BackgroundPictureObject() const {
    return backgroundPicture_;
}

void TvGroupBox::SetUseTabColor(bool value) {
    useTabColor_ = value;
    if (value) {
        setAutoFillBackground(true);
        if (!ComponentState().testFlag(csDesigning))
            SetColor(VemoCompConfig().vGroupBoxCfg.DefaultBkColor);
    }
    Invalidate();
}

// ---- Scale

int TvGroupBox::ScaleValue(int value) const {
    return int(std::nearbyint(value * scaleRatio_));
}

void TvGroupBox::ChangeScale(int M, int D, bool isDpiChange) {
    if (D == 0)
        return;
    scaleRatio_ = scaleRatio_ * M / D;
    scaledCaptionHeight_ = std::min(ScaleValue(captionHeight_), 255);
    if (!captionParentFont_) {
        syncingCaptionFont_ = true;
        ScaleFontHeight(captionFont_, M, D);
        syncingCaptionFont_ = false;
    }
    Realign();
    if (OnChangeScale)
        OnChangeScale(M, D, isDpiChange, scaleRatio_);
}

// ---- Enabled state and children

void TvGroupBox::SetEnabled(bool enabled) {
    TCustomControl::SetEnabled(enabled);
    UpdateDropTarget();
    if (autoEnableChildren_)
        ForEachDescendant(this, std::nullopt, [enabled](TControl& child) { child.SetEnabled(enabled); });
    Invalidate();
}

void TvGroupBox::SetAllChildren(TSetChildrenValueTypes SetChildrenValueType, const QVariant& Value, void*,
                                int ExcludeTag) {
    ForEachDescendant(this, ExcludeTag, [&](TControl& child) {
        switch (SetChildrenValueType) {
        case chvSetVisibility: child.SetVisible(Value.toBool()); break;
        case chvSetEnability: child.SetEnabled(Value.toBool()); break;
        case chvSetColor: child.SetColor(TColor(Value.toInt())); break;
        case chvSetDataSource: break;
        }
    });
}

// ---- Application hint in the caption

void TvGroupBox::SetAutoHint(bool value) {
    autoHint_ = value;
    if (!value || ComponentState().testFlag(csDesigning))
        return;
    // The platform keeps one hint handler: the last box that asks for hints shows them.
    Application::SetOnHint([box = QPointer<TvGroupBox>(this)] {
        if (box && box->autoHint_)
            box->ShowApplicationHint();
    });
}

void TvGroupBox::ShowApplicationHint() {
    SetCaption(Application::Hint());
}
