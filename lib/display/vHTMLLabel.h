#pragma once

#include "platform/gui/StdLabel.h"
#include "foundation/gui/VemoCompGlobalCfg.h"
#include "platform/gui/TStrings.h"

#include <QVector>
#include <functional>
#include <memory>

// One anchor piece drawn by the last paint, in label client coordinates.
struct TAnchorInfo {
    // Upper case: "HREF" opens LinkName with the desktop, anything else raises OnAnchorClick.
    QString LinkType;
    QString LinkName;
    TRect Rect;
};

// One displayed row of the last paint: the source text it was made of and where it was drawn.
struct THTMLLabelRow {
    QString Text;
    int Left = 0;
    int Top = 0;
};

enum class THTMLTag;

using TGetParameter = std::function<void(QObject* Sender, QString& ParamStr)>;

// A label for short help texts in a small markup: <B> <I> <U> <BIG> <SMALL> with their closing
// tags, <A param>...</A> anchors, <COLOR=c> <FONT COLOR=c> <BGCOLOR=c> (c is #RRGGBB or a colour
// name such as Red), <TAB>, <INDENT>, <BR>, <VAR>name</VAR> placeholders and <NOWORDWRAP>.
// Text without markup is drawn as a plain label.
class TvHTMLLabel : public TCustomLabel {
    Q_OBJECT
    Q_PROPERTY(QObject* CaptionStrings READ CaptionStringsObject)
    Q_PROPERTY(bool CaptionSkipEnter READ CaptionSkipEnter WRITE SetCaptionSkipEnter)
    Q_PROPERTY(bool CaptionSimpleText READ CaptionSimpleText WRITE SetCaptionSimpleText)
    Q_PROPERTY(int FontColor READ FontColor WRITE SetFontColor)
    Q_PROPERTY(int AnchorColor READ AnchorColor WRITE SetAnchorColor)
    Q_PROPERTY(bool ShowText3D READ ShowText3D WRITE SetShowText3D)
    Q_PROPERTY(int ShadowColor READ ShadowColor WRITE SetShadowColor)
    Q_PROPERTY(int ShadowSize READ ShadowSize WRITE SetShadowSize)
    Q_PROPERTY(bool ShowBeveled READ ShowBeveled WRITE SetShowBeveled)
    Q_PROPERTY(int InnerSpace READ InnerSpace WRITE SetInnerSpace)
    Q_PROPERTY(int TabGridWidth READ TabGridWidth WRITE SetTabGridWidth)
    // ---- Construction and settings (vHTMLLabel.cpp)
public:
    explicit TvHTMLLabel(TComponent* owner);
    ~TvHTMLLabel() override;

    TStrings* CaptionStrings() const { return FCaptionStrings; }
    QObject* CaptionStringsObject() const { return FCaptionStrings; }
    // Copies the lines and clears Caption.
    void SetCaptionStrings(const QStringList& lines);
    bool CaptionSkipEnter() const { return FCaptionSkipEnter; }
    void SetCaptionSkipEnter(bool value);
    bool CaptionSimpleText() const { return FCaptionSimpleText; }
    void SetCaptionSimpleText(bool value);
    TColor FontColor() const { return FFontColor; }
    void SetFontColor(TColor value);
    TColor AnchorColor() const { return FAnchorColor; }
    void SetAnchorColor(TColor value);
    bool ShowText3D() const { return FShowText3D; }
    void SetShowText3D(bool value);
    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor value);
    int ShadowSize() const { return FShadowSize; }
    void SetShadowSize(int value);
    bool ShowBeveled() const { return FShowBeveled; }
    void SetShowBeveled(bool value);
    int InnerSpace() const { return FInnerSpace; }
    void SetInnerSpace(int value);
    int TabGridWidth() const { return FTabGridWidth; }
    // 0 is stored as 1.
    void SetTabGridWidth(int value);

    void Loaded() override;

private:
    void ContentChanged();

    // ---- The text shown: placeholders, line breaks and tabs (vHTMLLabel_text.cpp)
public:
    // The text after placeholders, line breaks and tabs have been resolved.
    QString GetLabelText() const override;

private:
    QString SourceText() const;
    // The text holds <NOWORDWRAP>.
    bool WantsNoWordWrap() const;
    QString ResolvePlaceholders(QString text) const;

    // ---- Drawing and laying out rows (vHTMLLabel_layout.cpp)
public:
    // What the last markup paint drew: one record per anchor piece, and the rows.
    const QVector<TAnchorInfo>& AnchorInfoList() const { return FAnchors; }
    const QVector<THTMLLabelRow>& Rows() const { return FRows; }

protected:
    void DoDrawText(TRect& rect, TTextFormats flags) override;

private:
    struct RenderState;

    bool HasMarkup(const QString& text) const;
    void DrawBevel();
    void DrawPlain(TRect& rect, TTextFormats flags, const QString& text);
    void DrawMarkup(TRect& rect, TTextFormats flags, const QString& text);
    // Renders one row into r: first the anchor tag carried over from the row before (prefix),
    // then row. Returns how much of row fitted (with wrapping on); carry receives the anchor tag
    // that the next row continues, if any.
    qsizetype RenderRow(RenderState& state, QStringView prefix, QStringView row, TRect& r, bool measuring,
                        bool wrap, QString& carry);
    // Renders one run of text without tags; returns how much of it fitted.
    qsizetype RenderPiece(RenderState& state, QStringView text, TRect& r, bool measuring, bool wrap);
    TColor DefaultTextColor() const;

    // ---- Tags of the markup (vHTMLLabel_markup.cpp)
private:
    // Applies the tag that starts at text[at] and moves at past it and its parameter.
    void ApplyTag(RenderState& state, THTMLTag tag, QStringView text, qsizetype& at, TRect& r,
                  bool measuring);
    void OpenAnchor(RenderState& state, const QString& tagText, const QString& param, bool measuring);
    void CloseAnchor(RenderState& state, bool measuring);

    // ---- The mouse over anchors (vHTMLLabel_mouse.cpp)
public:
    // The anchor under the mouse, -1 for none.
    int ActiveAnchor() const { return FActAnchorItem; }

protected:
    void MouseMove(TShiftState shift, int x, int y) override;
    void Click() override;
    void leaveEvent(QEvent* event) override;

private:
    void SetActiveAnchor(int index);

    // ---- Events (raised by the sections above)
public:
    TAnchorClickEvent OnAnchorClick;
    TGetParameter OnGetParameter;

    // ---- State
private:
    TStrings* FCaptionStrings;
    bool FCaptionSkipEnter = false;
    bool FCaptionSimpleText = false;
    TColor FFontColor = clNone;
    TColor FAnchorColor = clNone;
    bool FShowText3D = false;
    TColor FShadowColor = clBtnShadow;
    int FShadowSize = 1;
    bool FShowBeveled = false;
    int FInnerSpace = 0;
    int FTabGridWidth = 30;

    QVector<TAnchorInfo> FAnchors;
    QVector<THTMLLabelRow> FRows;
    int FActAnchorItem = -1;
    bool FCaptionAsHint = false;
};
