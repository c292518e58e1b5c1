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

    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor value);
    TColor HotColor() const { return FHotColor; }
    void SetHotColor(TColor value);
    const QString& URLCommand() const { return FUrlCommand; }
    // The hint follows the command as long as the two are equal.
    void SetURLCommand(const QString& value);
    bool MouseOver() const { return FMouseOver; }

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
    TColor FFontColor = clHighlight;
    TColor FHotColor = clHotLight;
    QString FUrlCommand;
    bool FMouseOver = false;
};
