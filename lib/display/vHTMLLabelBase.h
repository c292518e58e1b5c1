#pragma once

#include "platform/gui/Alignment.h"
#include "platform/gui/TCustomControl.h"
#include "platform/gui/TRect.h"

// A label that paints its own text, so descendants can take over the text drawing
// (DoDrawText) for painting and for auto-sizing alike.
class TvCustomLabel : public TCustomControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(Alignments::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar)
public:
    explicit TvCustomLabel(TComponent* owner);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool value);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool value);
    bool ShowAccelChar() const { return showAccelChar_; }
    void SetShowAccelChar(bool value);

    void Loaded() override;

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
    QString caption_;
    TAlignment alignment_ = taLeftJustify;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    bool transparent_ = false;
    bool showAccelChar_ = true;
};
