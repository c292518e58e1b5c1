#pragma once

#include "platform/gui/Alignment.h"
#include "platform/gui/StdControlBase.h"
#include "platform/gui/StdCtrlTypes.h"

// A container with an outer and an inner bevel, an optional border and a caption drawn in the
// middle of its height. Aligned children share what lies inside the bevels.
class TPanel : public TStdControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(StdCtrls::TBevelCut BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(StdCtrls::TBevelCut BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(int BevelWidth READ BevelWidth WRITE SetBevelWidth)
    Q_PROPERTY(int BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(Controls::TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(Alignments::TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool ShowCaption READ ShowCaption WRITE SetShowCaption)
public:
    explicit TPanel(TComponent* owner);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut value);
    TBevelCut BevelInner() const { return bevelInner_; }
    void SetBevelInner(TBevelCut value);
    int BevelWidth() const { return bevelWidth_; }
    void SetBevelWidth(int value);
    int BorderWidth() const { return borderWidth_; }
    void SetBorderWidth(int value);
    // bsNone or bsSingle (a one-pixel frame outside the bevels).
    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle value);
    TAlignment Alignment() const { return alignment_; }
    void SetAlignment(TAlignment value);
    bool ShowCaption() const { return showCaption_; }
    void SetShowCaption(bool value);

protected:
    QRect AlignRect() const override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Frame, bevels and border together, on each side.
    int Inset() const;
    void Changed();

    QString caption_;
    TBevelCut bevelOuter_ = bvRaised;
    TBevelCut bevelInner_ = bvNone;
    int bevelWidth_ = 1;
    int borderWidth_ = 0;
    TFormBorderStyle borderStyle_ = bsNone;
    TAlignment alignment_ = taCenter;
    bool showCaption_ = true;
};
