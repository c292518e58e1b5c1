#include "vHTMLLabelRender.h"

#include "StyleColors.h"

namespace {

bool IsBreakChar(QChar c) {
    static const QString breaks = QStringLiteral(" ._-/\\@#$&|");
    return breaks.contains(c);
}

}  // namespace

TColor TvHTMLLabel::DefaultTextColor() const {
    return fontColor_ != clNone ? fontColor_ : LabelTextColor(Font()->Color());
}

bool TvHTMLLabel::HasMarkup(const QString& text) const {
    THTMLTag tag;
    return !captionSimpleText_ && FindFirstTag(text, tag) >= 0;
}

void TvHTMLLabel::DoDrawText(TRect& rect, TTextFormats flags) {
    if (WordWrap() && WantsNoWordWrap()) {
        SetWordWrap(false);
        flags &= ~TTextFormats(tfWordBreak);
    }
    const QString text = GetLabelText();
    if (text.isEmpty())
        return;
    const bool measuring = flags.testFlag(tfCalcRect);
    if (showBeveled_ && !measuring)
        DrawBevel();
    if (!showText3D_ && fontColor_ == clNone && !HasMarkup(text))
        DrawPlain(rect, flags, text);
    else
        DrawMarkup(rect, flags, text);
}

void TvHTMLLabel::DrawBevel() {
    TCanvas& canvas = *Canvas();
    TPen saved;
    saved.Assign(*canvas.Pen());
    const int w = Width(), h = Height();
    canvas.Pen()->SetColor(clBtnShadow);
    canvas.Polyline({{0, h - 1}, {0, 0}, {w - 1, 0}});
    canvas.Pen()->SetColor(clBtnHighlight);
    canvas.Polyline({{w - 1, 0}, {w - 1, h - 1}, {0, h - 1}});
    canvas.SetPen(saved);
}

void TvHTMLLabel::DrawPlain(TRect& rect, TTextFormats flags, const QString& text) {
    rect = rect.Inset(innerSpace_);
    TvCustomLabel::DoDrawText(rect, flags);
    rect = rect.Inflated(innerSpace_, innerSpace_);
    if (flags.testFlag(tfCalcRect) || ComponentState().testFlag(csDesigning) || !captionAsHint_ || AutoSize())
        return;
    // The widest row decides: a text that does not fit is readable in full as the hint.
    TRect needed{0, 0, 0x7FFF, 0};
    Canvas()->TextRect(needed, text, (flags & ~TTextFormats(tfWordBreak)) | tfCalcRect);
    SetHint(needed.Width() > Width() + 3 ? text : QString());
}

void TvHTMLLabel::DrawMarkup(TRect& rect, TTextFormats flags, const QString& text) {
    const bool measuring = flags.testFlag(tfCalcRect);
    TCanvas& canvas = *Canvas();
    RenderState state;
    state.flags = (flags & ~TTextFormats(tfCenter | tfRight | tfWordBreak | tfEndEllipsis | tfCalcRect)) |
                  tfNoPrefix | tfExpandTabs | tfSingleLine;
    rect = rect.Inset(innerSpace_);
    canvas.SetFont(*Font());
    canvas.Font()->SetColor(DefaultTextColor());
    state.originalBrush.Assign(*canvas.Brush());
    if (!measuring) {
        anchors_.clear();
        rows_.clear();
    }
    int maxWidth = 0;
    int totalHeight = 0;
    TRect d = rect;
    for (QString line : text.split(u'\r')) {
        state.indent = 0;
        state.indentNext = 0;
        while (!line.isEmpty()) {
            QString row = line;
            state.rowWidth = state.indent;
            TRect m = rect;
            m.Left = state.indent;
            m.Bottom = m.Top + canvas.TextHeight(QStringLiteral(" "));
            std::unique_ptr<TFont> beforeMeasure = measuring ? nullptr : CopyFont(*canvas.Font());
            QString rest = RenderRow(state, row, m, true, WordWrap());
            if (beforeMeasure)
                canvas.SetFont(*beforeMeasure);
            // Every row takes at least one character; this only guards against a row that
            // would take nothing and come round again for ever.
            if (rest.size() >= line.size())
                rest.clear();
            line = rest;
            maxWidth = std::max(maxWidth, state.rowWidth);
            totalHeight += m.Bottom - m.Top;
            if (!measuring) {
                int x = rect.Left + 1 + state.indent;
                if (Alignment() == taRightJustify)
                    x = rect.Right - state.rowWidth - 1;
                else if (Alignment() == taCenter)
                    x = std::max(rect.Left + (rect.Width() - state.rowWidth) / 2, x);
                d.Left = x;
                rows_.append({row, x, d.Top});
                if (!Enabled() || showText3D_) {
                    state.colorEnabled = false;
                    state.recordAnchors = false;
                    const std::unique_ptr<TFont> beforeShadow = CopyFont(*canvas.Font());
                    d = d.Offset(shadowSize_, shadowSize_);
                    canvas.Font()->SetColor(Enabled() ? shadowColor_ : clBtnHighlight);
                    QString shadowRow = row;
                    RenderRow(state, shadowRow, d, false, false);
                    canvas.SetFont(*beforeShadow);
                    d = d.Offset(-shadowSize_, -shadowSize_);
                    d.Left = x;
                    if (!Enabled())
                        canvas.Font()->SetColor(clBtnShadow);
                }
                state.colorEnabled = Enabled();
                state.recordAnchors = true;
                RenderRow(state, row, d, false, false);
                d.Top = rect.Top + totalHeight;
            }
            if (Alignment() == taLeftJustify)
                state.indent = state.indentNext;
        }
    }
    if (measuring) {
        if (!WordWrap())
            rect.Right = rect.Left + maxWidth + innerSpace_ + 2;
        rect.Bottom = rect.Top + totalHeight + innerSpace_ + 2;
    }
    canvas.SetBrush(state.originalBrush);
    if (state.beforeAnchorFont)
        canvas.SetFont(*state.beforeAnchorFont);
}

QString TvHTMLLabel::RenderRow(RenderState& state, QString& row, TRect& r, bool measuring, bool wrap) {
    QString rest;
    QString remainder = row;
    for (;;) {
        THTMLTag tag;
        const qsizetype at = captionSimpleText_ ? -1 : FindFirstTag(remainder, tag);
        if (at < 0) {
            rest = RenderPiece(state, remainder, r, measuring, wrap);
            break;
        }
        if (at > 0) {
            const QString overflow = RenderPiece(state, remainder.left(at), r, measuring, wrap);
            remainder.remove(0, at);
            if (!overflow.isEmpty()) {
                rest = overflow + remainder;
                break;
            }
        }
        ApplyTag(state, tag, remainder, r, measuring);
    }
    row.chop(rest.size());
    if (!state.lastAnchorText.isEmpty()) {
        if (!rest.isEmpty())
            rest.prepend(state.lastAnchorText);
        CloseAnchor(state, measuring);
    }
    return rest;
}

QString TvHTMLLabel::RenderPiece(RenderState& state, QString text, TRect& r, bool measuring, bool wrap) {
    TCanvas& canvas = *Canvas();
    if (text.isEmpty())
        text = QStringLiteral(" ");
    QString overflow;
    const int available = Width() - r.Left - 2 * innerSpace_ - 2;
    if (wrap && canvas.TextWidth(text) > available) {
        qsizetype lastBreak = 0;
        qsizetype b = 1;
        for (; b <= text.size(); ++b) {
            if (IsBreakChar(text[b - 1]))
                lastBreak = b;
            if (canvas.TextWidth(text.left(b)) > available)
                break;
        }
        const bool rowIsEmpty = r.Left <= innerSpace_ + state.indent + 1;
        // A single character wider than the label is drawn whole rather than split.
        if (b > 1 || !rowIsEmpty) {
            const qsizetype split = lastBreak > 0 ? lastBreak : (rowIsEmpty ? b - 1 : 0);
            overflow = text.mid(split);
            text = text.left(split).trimmed();
        }
    }
    const int width = canvas.TextWidth(text);
    if (state.anchorDraw)
        anchors_[state.currentAnchor].Rect = r;
    if (!text.isEmpty()) {
        TRect piece = r;
        canvas.TextRect(piece, text, measuring ? state.flags | tfCalcRect : state.flags);
        if (measuring)
            r.Bottom = piece.Bottom;
    }
    if (state.anchorDraw) {
        TRect& anchor = anchors_[state.currentAnchor].Rect;
        anchor.Right = anchor.Left + width;
        anchor.Bottom = anchor.Top + canvas.TextHeight(text);
    }
    if (measuring)
        state.rowWidth += width;
    r.Left += width;
    return overflow;
}
