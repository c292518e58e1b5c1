#pragma once

#include "platform/gui/Alignment.h"
#include "platform/gui/StdControlBase.h"
#include "platform/gui/StdCtrlTypes.h"

class QLabel;

// A caption. With ShowAccelChar, "&x" marks x as the accelerator that moves focus to
// FocusControl and "&&" shows one "&"; AutoSize fits the bounds to the text.
class TLabel : public TWrappedControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(Alignments::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(StdCtrls::TTextLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar)
    Q_PROPERTY(QObject* FocusControl READ FocusControlObject WRITE SetFocusControlObject)
public:
    explicit TLabel(TComponent* owner);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    TTextLayout Layout() const { return layout_; }
    void SetLayout(TTextLayout value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool value);
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control);
    QObject* FocusControlObject() const { return focusControl_; }
    void SetFocusControlObject(QObject* control) { SetFocusControl(qobject_cast<TWinControl*>(control)); }

    // The text as shown.
    QString DisplayText() const;

    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

protected:
    void FontChanged() override;
    void ColorChanged() override;

private:
    QLabel* Label() const;
    void UpdateText();
    void UpdateAlignment();
    void AdjustBounds();

    QString caption_;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool transparent_ = false;
    bool showAccelChar_ = true;
    TWinControl* focusControl_ = nullptr;
};

// The text with accelerator marks taken out: "&&" becomes "&", a single "&" goes.
QString StripAccelChars(const QString& text);
