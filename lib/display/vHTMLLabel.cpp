/*
 * Constructs the label and holds its property setters. Setters that can affect the text's layout
 * go through ContentChanged, while those for the anchor colour, shadow colour, shadow size and
 * bevel only repaint. Filling CaptionStrings clears Caption, so the lines take its place.
 */
#include "display/vHTMLLabel.h"

#include <QMetaMethod>
#include <algorithm>

TvHTMLLabel::TvHTMLLabel(TComponent* owner) : TCustomLabel(owner), FCaptionStrings(new TStrings(this)) {
    setMouseTracking(true);
    // Changes made directly on the string list reach the label through this hook. An empty list
    // leaves Caption alone, so clearing the lines does not wipe it.
    FCaptionStrings->OnChange = [this] {
        if (!FCaptionStrings->List().Lines().isEmpty())
            SetCaption(QString());
        ContentChanged();
    };
    RegisterEvent(QStringLiteral("OnAnchorClick"), [this](QObject* target, const QMetaMethod& method) {
        // Only a method taking QObject* and QString is accepted, because the call below passes
        // exactly these two.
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
    FCaptionStrings->SetStrings(lines);
    // The hook skips an empty list, so this call makes sure Caption is cleared in that case too.
    SetCaption(QString());
}

void TvHTMLLabel::SetCaptionSkipEnter(bool value) {
    FCaptionSkipEnter = value;
    ContentChanged();
}

void TvHTMLLabel::SetCaptionSimpleText(bool value) {
    FCaptionSimpleText = value;
    ContentChanged();
}

void TvHTMLLabel::SetFontColor(TColor value) {
    FFontColor = value;
    ContentChanged();
}

void TvHTMLLabel::SetAnchorColor(TColor value) {
    FAnchorColor = value;
    Invalidate();
}

void TvHTMLLabel::SetShowText3D(bool value) {
    FShowText3D = value;
    ContentChanged();
}

void TvHTMLLabel::SetShadowColor(TColor value) {
    FShadowColor = value;
    Invalidate();
}

void TvHTMLLabel::SetShadowSize(int value) {
    FShadowSize = value;
    Invalidate();
}

void TvHTMLLabel::SetShowBeveled(bool value) {
    FShowBeveled = value;
    Invalidate();
}

void TvHTMLLabel::SetInnerSpace(int value) {
    FInnerSpace = std::clamp(value, 0, 255);
    ContentChanged();
}

void TvHTMLLabel::SetTabGridWidth(int value) {
    FTabGridWidth = std::clamp(value, 1, 255);
    ContentChanged();
}

// Whatever changes which path draws the text or how much room it takes fits the size again.
void TvHTMLLabel::ContentChanged() {
    AdjustBounds();
    Invalidate();
}

void TvHTMLLabel::Loaded() {
    TCustomLabel::Loaded();
    // Hint is checked here because in the constructor it would not yet hold a loaded value.
    FCaptionAsHint = Hint().isEmpty();
    VemoCompConfig().DoVemoCompGeneralEventSimple(this, VemoCompEvent_Loaded);
}
