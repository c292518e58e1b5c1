#pragma once

#include "platform/gui/StdLabel.h"

// A label drawn as a hyperlink: underlined, FontColor normally and HotColor under the mouse,
// with the hand cursor. A click fires OnClick and then opens URLCommand, when set. It takes the
// keyboard focus in the tab order, shows it with a focus rectangle, and Enter or Space clicks it.
class TvURLLabel : public TCustomLabel {
    Q_OBJECT
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(int HotColor READ HotColor WRITE SetHotColor)
    Q_PROPERTY(QString URLCommand READ URLCommand WRITE SetURLCommand)
public:
    explicit TvURLLabel(TComponent* owner);

    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor value);
    TColor HotColor() const { return hotColor_; }
    void SetHotColor(TColor value);
    const QString& URLCommand() const { return urlCommand_; }
    // The hint follows the command as long as the two are equal.
    void SetURLCommand(const QString& value);
    bool MouseOver() const { return mouseOver_; }

    void Loaded() override;

protected:
    void PrepareCaptionFont(TFont& font) override;
    void Click() override;
    void Paint() override;
    void KeyDown(int& key, TShiftState shift) override;
    void DoEnter() override;
    void DoExit() override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TColor fontColor_ = clHighlight;
    TColor hotColor_ = clHotLight;
    QString urlCommand_;
    bool mouseOver_ = false;
};
