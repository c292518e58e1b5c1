#include "display/vHTMLLabel.h"

#include <QMetaMethod>
#include <algorithm>

TvHTMLLabel::TvHTMLLabel(TComponent* owner) : TCustomLabel(owner), captionStrings_(new TStrings(this)) {
    setMouseTracking(true);
    captionStrings_->OnChange = [this] {
        if (!captionStrings_->List().Lines().isEmpty())
            SetCaption(QString());
        ContentChanged();
    };
    RegisterEvent(QStringLiteral("OnAnchorClick"), [this](QObject* target, const QMetaMethod& method) {
        if (method.parameterCount() != 2 || method.parameterType(0) != QMetaType::QObjectStar ||
            method.parameterType(1) != QMetaType::QString)
            return false;
        OnAnchorClick = [target, method](QObject* sender, const QString& linkName) {
            method.invoke(target, Qt::DirectConnection, Q_ARG(QObject*, sender), Q_ARG(QString, linkName));
        };
        return true;
    });
    VemoCompConfig().DoVemoCompGeneralEventSimple(this, VemoCompEvent_Constructed);
}

TvHTMLLabel::~TvHTMLLabel() = default;

void TvHTMLLabel::SetCaptionStrings(const QStringList& lines) {
    captionStrings_->SetStrings(lines);
    SetCaption(QString());
}

void TvHTMLLabel::SetCaptionSkipEnter(bool value) {
    captionSkipEnter_ = value;
    ContentChanged();
}

void TvHTMLLabel::SetCaptionSimpleText(bool value) {
    captionSimpleText_ = value;
    ContentChanged();
}

void TvHTMLLabel::SetFontColor(TColor value) {
    fontColor_ = value;
    ContentChanged();
}

void TvHTMLLabel::SetAnchorColor(TColor value) {
    anchorColor_ = value;
    Invalidate();
}

void TvHTMLLabel::SetShowText3D(bool value) {
    showText3D_ = value;
    ContentChanged();
}

void TvHTMLLabel::SetShadowColor(TColor value) {
    shadowColor_ = value;
    Invalidate();
}

void TvHTMLLabel::SetShadowSize(int value) {
    shadowSize_ = value;
    Invalidate();
}

void TvHTMLLabel::SetShowBeveled(bool value) {
    showBeveled_ = value;
    Invalidate();
}

void TvHTMLLabel::SetInnerSpace(int value) {
    innerSpace_ = std::clamp(value, 0, 255);
    ContentChanged();
}

void TvHTMLLabel::SetTabGridWidth(int value) {
    tabGridWidth_ = std::clamp(value, 1, 255);
    ContentChanged();
}

// Whatever changes which path draws the text or how much room it takes fits the size again.
void TvHTMLLabel::ContentChanged() {
    AdjustBounds();
    Invalidate();
}

void TvHTMLLabel::Loaded() {
    TCustomLabel::Loaded();
    captionAsHint_ = Hint().isEmpty();
    VemoCompConfig().DoVemoCompGeneralEventSimple(this, VemoCompEvent_Loaded);
}
