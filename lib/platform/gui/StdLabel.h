#pragma once

#include "platform/gui/Alignment.h"
#include "platform/gui/StdCtrlTypes.h"
#include "platform/gui/TCustomControl.h"
#include "platform/gui/TRect.h"

class QShortcut;

// A caption that paints its own text, so descendants can take over the text drawing
// (DoDrawText) for painting and for auto-sizing alike. With ShowAccelChar, "&x" marks x as the
// accelerator that moves the focus to FocusControl and "&&" shows one "&"; AutoSize fits the
// bounds to the text.
class TCustomLabel : public TCustomControl {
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
    explicit TCustomLabel(TComponent* owner);
    ~TCustomLabel() override;

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& value);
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

    // The caption as shown, accelerator marks taken out.
    QString DisplayText() const;

    // Does the fitting that AdjustBounds skips during loading.
    void Loaded() override;
    void Notification(TComponent* component, TOperation operation) override;

protected:
    // The text to draw.
    virtual QString GetLabelText() const { return caption_; }
    // Draws the text into rect, or with tfCalcRect only measures it into rect.
    virtual void DoDrawText(TRect& rect, TTextFormats flags);
    // The canvas font for the caption, set from Font just before it is drawn or measured.
    virtual void PrepareCaptionFont(TFont& font) { (void)font; }
    // The flags of the label's alignment, word wrap and accelerator handling.
    TTextFormats DrawTextFlags() const;
    // Fits the bounds to the text when AutoSize is on: a word-wrapped label keeps its width.
    void AdjustBounds();
    void Paint() override;
    void FontChanged() override;

private:
    void UpdateAccelerator();

    QString caption_;
    TAlignment alignment_ = taLeftJustify;
    TTextLayout layout_ = tlTop;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool transparent_ = false;
    bool showAccelChar_ = true;
    TWinControl* focusControl_ = nullptr;
    QShortcut* accelerator_ = nullptr;
};

class TLabel : public TCustomLabel {
    Q_OBJECT
public:
    explicit TLabel(TComponent* owner);
};

// The text with accelerator marks taken out: "&&" becomes "&", a single "&" goes.
QString StripAccelChars(const QString& text);
