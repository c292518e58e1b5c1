#pragma once

#include "platform/gui/StdControlBase.h"
#include "platform/gui/StdCtrlTypes.h"
#include "platform/gui/TColor.h"

class QComboBox;

// A drop-down list of colours by name, each with a swatch. Style chooses the families listed;
// a Selected colour that is not listed gets an entry of its own at the top.
class TColorBox : public TWrappedControl {
    Q_OBJECT
    Q_PROPERTY(int Selected READ Selected WRITE SetSelected)
    Q_PROPERTY(StdCtrls::TColorBoxStyle Style READ Style WRITE SetStyle)
    Q_PROPERTY(int DefaultColorColor READ DefaultColorColor WRITE SetDefaultColorColor)
    Q_PROPERTY(int NoneColorColor READ NoneColorColor WRITE SetNoneColorColor)
public:
    explicit TColorBox(TComponent* owner);

    TColor Selected() const { return selected_; }
    void SetSelected(TColor color);
    TColorBoxStyle Style() const { return style_; }
    void SetStyle(TColorBoxStyle value);
    // The colours the swatches of clDefault and clNone show.
    TColor DefaultColorColor() const { return defaultColorColor_; }
    void SetDefaultColorColor(TColor value);
    TColor NoneColorColor() const { return noneColorColor_; }
    void SetNoneColorColor(TColor value);

    int Count() const;
    TColor Colors(int index) const;
    QString ColorNames(int index) const;

    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;

private:
    QComboBox* ComboBox() const;
    void ShowColors();
    void AddColor(int index, TColor color, const QString& name);
    void ShowSelected();

    TColor selected_ = clBlack;
    TColorBoxStyle style_ = TColorBoxStyle(cbStandardColors | cbExtendedColors | cbSystemColors);
    TColor defaultColorColor_ = clBlack;
    TColor noneColorColor_ = clBlack;
    bool updating_ = false;
};
