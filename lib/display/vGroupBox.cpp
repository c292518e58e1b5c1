/*
 * Builds the box, keeps its published settings and computes the area its children are laid out in.
 * Settings that move that area end in RequestAlignControls, and AlignRect then hands the platform
 * the rectangle worked out by AdjustClientRect. A change of scale derives the pixel height of the
 * caption strip from the unscaled one and asks for the same alignment. The caption font follows
 * the box's own font until it is changed from outside, which the font's OnChange handler and a
 * guard flag keep track of.
 */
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
        // The child is still used after the action, for its own children, so an action must not
        // destroy it.
        action(*child);
        if (auto* win = dynamic_cast<TWinControl*>(child))
            ForEachDescendant(win, excludeTag, action);
    }
}

}  // namespace

TvGroupBox::TvGroupBox(TComponent* owner, QWidget* parent)
    : TCustomControl(owner, parent),
      FCaptionHeight(VemoCompConfig().vGroupBoxCfg.DefaultCaptionHeight),
      FScaledCaptionHeight(FCaptionHeight),
      FCaptionColor(VemoCompConfig().vGroupBoxCfg.DefaultCaptionColor),
      FCaptionFontColor(VemoCompConfig().vGroupBoxCfg.DefaultFontColor),
      FCaptionFont(new TFont(this)),
      FGradientColorFrom(StyledSysColor(clBtnFace)),
      FGradientColorTo(StyledSysColor(clBtnFace)),
      FMinBtnPicture(new TPicture(this)),
      FMaxBtnPicture(new TPicture(this)),
      FBackgroundPicture(new TPicture(this)),
      FAutoResizePos(new TAutoResizePos(this)),
      FAutoResizeChild(new TAutoResizeChild(this)),
      FIntTimer(new QTimer(this)) {
    FCaptionFont->Assign(*Font());
    // Hooked up after the first Assign, so copying the box's font here does not count as giving
    // the caption a font of its own.
    FCaptionFont->OnChange = [this] {
        if (!FSyncingCaptionFont)
            FCaptionParentFont = false;
        Invalidate();
    };
    for (TPicture* picture : {FMinBtnPicture, FMaxBtnPicture, FBackgroundPicture})
        picture->OnChange = [this] { Invalidate(); };
    FIntTimer->setInterval(100);
    connect(FIntTimer, &QTimer::timeout, this, [this] {
        // Without the stop the timer would repeat the layout pass every 100 ms; with it, one start
        // gives one pass.
        FIntTimer->stop();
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
    // The flag may come from the loaded properties or from the test above. Either way the
    // configured background replaces the loaded colour, at design time too.
    if (FUseTabColor)
        SetColor(VemoCompConfig().vGroupBoxCfg.DefaultBkColor);
    VemoCompConfig().DoVemoCompGeneralEventSimple(this, VemoCompEvent_Loaded);
}

bool TvGroupBox::IsOnTabPage() const {
    const QWidget* parent = parentWidget();
    // Group boxes nested in one another are climbed through, so a box within a box on a tab sheet
    // counts. Any other container in between ends the search with false, as does having no parent.
    while (qobject_cast<const TvGroupBox*>(parent))
        parent = parent->parentWidget();
    return qobject_cast<const TTabSheet*>(parent) || qobject_cast<const TTabControl*>(parent) ||
           qobject_cast<const TPageControl*>(parent);
}

void TvGroupBox::SetCaption(const QString& caption) {
    FCaption = caption;
    Invalidate();
}

// ---- Settings that move the client area

void TvGroupBox::Realign() {
    RequestAlignControls();
    Invalidate();
}

void TvGroupBox::SetClientRectTop(int value) {
    FClientRectTop = value;
    RequestAlignControls();
}

void TvGroupBox::SetFrameType(TFrameType value) {
    FFrameType = value;
    Realign();
}

void TvGroupBox::SetCaptionHeight(int value) {
    FCaptionHeight = std::clamp(value, 0, 255);
    // The limit is applied again after scaling: at a ratio of 1.5 a height of 20 becomes 30, while
    // 200 would become 300 and is cut to 255.
    FScaledCaptionHeight = std::min(ScaleValue(FCaptionHeight), 255);
    Realign();
}

void TvGroupBox::SetCaptionPosition(TCaptionPosition value) {
    FCaptionPosition = value;
    Realign();
}

bool TvGroupBox::IsCaptionHeightStored() const {
    return FCaptionHeight != VemoCompConfig().vGroupBoxCfg.DefaultCaptionHeight;
}

bool TvGroupBox::IsCaptionColorStored() const {
    return FCaptionColor != VemoCompConfig().vGroupBoxCfg.DefaultCaptionColor;
}

bool TvGroupBox::IsCaptionFontColorStored() const {
    return FCaptionFontColor != VemoCompConfig().vGroupBoxCfg.DefaultFontColor;
}

TRect TvGroupBox::AdjustClientRect() const {
    // The inset on each side is 1 + f: 0 without a frame, 1 for a single line, 2 for the 3D and
    // double frames. A 200 by 100 box with a 3D frame, no padding and a strip of 20 on top gives
    // left 2, top 2 + 21 = 23, right 198 and bottom 98.
    const int f = FFrameType == ftNone ? -1 : FFrameType == ftSingleLine ? 0 : 1;
    const TMargins* p = Padding();
    TRect r{p->Left() + 1 + f, p->Top() + 1 + f, Width() - p->Right() - 1 - f,
            Height() - p->Bottom() - 1 - f};
    if (const int sch = FScaledCaptionHeight; sch > 0) {
        switch (FCaptionPosition) {
        case cpTop: r.Top += sch + 1; break;
        case cpBottom: r.Bottom -= sch + 1; break;
        case cpLeft: r.Left += sch + 1; break;
        case cpRight: r.Right -= sch + 1; break;
        }
    }
    // Zero or more replaces the computed top altogether, including padding, frame and a strip at
    // the top.
    if (FClientRectTop >= 0)
        r.Top = FClientRectTop;
    return r;
}

QRect TvGroupBox::AlignRect() const {
    return AdjustClientRect().ToQRect();
}

// ---- Fonts, pictures, colours

void TvGroupBox::SetCaptionFont(const TFont& font) {
    FCaptionFont->Assign(font);
}

void TvGroupBox::SetCaptionParentFont(bool value) {
    if (value) {
        // Marks the copy as the box's own, so the OnChange handler does not take it for a caption
        // font set from outside.
        FSyncingCaptionFont = true;
        FCaptionFont->Assign(*Font());
        FSyncingCaptionFont = false;
    }
    FCaptionParentFont = value;
    Invalidate();
}

void TvGroupBox::FontChanged() {
    TCustomControl::FontChanged();
    if (FCaptionParentFont)
        SetCaptionParentFont(true);
}

QObject* TvGroupBox::MinBtnPictureObject() const {
    return FMinBtnPicture;
}
QObject* TvGroupBox::MaxBtnPictureObject() const {
    return FMaxBtnPicture;
}
QObject* TvGroupBox::BackgroundPictureObject() const {
    return FBackgroundPicture;
}

void TvGroupBox::SetUseTabColor(bool value) {
    FUseTabColor = value;
    if (value) {
        setAutoFillBackground(true);
        if (!ComponentState().testFlag(csDesigning))
            SetColor(VemoCompConfig().vGroupBoxCfg.DefaultBkColor);
    }
    Invalidate();
}

// ---- Scale

int TvGroupBox::ScaleValue(int value) const {
    return int(std::nearbyint(value * FScaleRatio));
}

void TvGroupBox::ChangeScale(int M, int D, bool isDpiChange) {
    if (D == 0)
        return;
    // The ratio is a double and is multiplied first, so no integer division takes place: 1.0 * 144
    // / 96 gives 1.5. The strip is then scaled from the unscaled height, which keeps rounding
    // errors from adding up over several changes.
    FScaleRatio = FScaleRatio * M / D;
    FScaledCaptionHeight = std::min(ScaleValue(FCaptionHeight), 255);
    // A caption font that follows the box's font is left alone here, because FontChanged copies
    // that font again.
    if (!FCaptionParentFont) {
        FSyncingCaptionFont = true;
        ScaleFontHeight(FCaptionFont, M, D);
        FSyncingCaptionFont = false;
    }
    Realign();
    if (OnChangeScale)
        OnChangeScale(M, D, isDpiChange, FScaleRatio);
}

// ---- Enabled state and children

void TvGroupBox::SetEnabled(bool enabled) {
    TCustomControl::SetEnabled(enabled);
    UpdateDropTarget();
    // Enabling the box also enables descendants that had been disabled individually; their earlier
    // state is not remembered.
    if (FAutoEnableChildren)
        ForEachDescendant(this, std::nullopt, [enabled](TControl& child) { child.SetEnabled(enabled); });
    Invalidate();
}

void TvGroupBox::SetAllChildren(TSetChildrenValueTypes SetChildrenValueType, const QVariant& Value, void*,
                                int ExcludeTag) {
    // The tag is passed on whatever its value, so 0 leaves out the controls tagged 0. To reach
    // every descendant, give a tag that none of them has.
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
    FAutoHint = value;
    if (!value || ComponentState().testFlag(csDesigning))
        return;
    // The platform keeps one hint handler: the last box that asks for hints shows them.
    Application::SetOnHint([box = QPointer<TvGroupBox>(this)] {
        // Turning the setting off does not withdraw the handler, so the flag is tested at each
        // hint. The QPointer becomes null once the box is destroyed.
        if (box && box->FAutoHint)
            box->ShowApplicationHint();
    });
}

void TvGroupBox::ShowApplicationHint() {
    SetCaption(Application::Hint());
}
