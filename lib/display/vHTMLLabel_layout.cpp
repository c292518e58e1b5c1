#include "display/vHTMLLabelRender.h"

#include "platform/gui/StyleColors.h"

namespace {

bool IsBreakChar(QChar c) {
    static const QString breaks = QStringLiteral(" ._-/\\@#$&|");
    return breaks.contains(c);
}

}  // namespace

TColor TvHTMLLabel::DefaultTextColor() const {
    return FFontColor != clNone ? FFontColor : LabelTextColor(Font()->Color());
}

bool TvHTMLLabel::HasMarkup(const QString& text) const {
    THTMLTag tag;
    return !FCaptionSimpleText && FindFirstTag(text, tag) >= 0;
}

void TvHTMLLabel::DoDrawText(TRect& rect, TTextFormats flags) {
    const QString text = GetLabelText();
    if (WordWrap() && WantsNoWordWrap()) {
        SetWordWrap(false);
        flags &= ~TTextFormats(tfWordBreak);
    }
    if (text.isEmpty())
        return;
    const bool measuring = flags.testFlag(tfCalcRect);
    if (FShowBeveled && !measuring)
        DrawBevel();
    if (!FShowText3D && FFontColor == clNone && !HasMarkup(text))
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
    rect = rect.Inset(FInnerSpace);
    TCustomLabel::DoDrawText(rect, flags);
    rect = rect.Inflated(FInnerSpace, FInnerSpace);
    if (flags.testFlag(tfCalcRect) || ComponentState().testFlag(csDesigning) || !FCaptionAsHint || AutoSize())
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
    rect = rect.Inset(FInnerSpace);
    canvas.SetFont(*Font());
    canvas.Font()->SetColor(DefaultTextColor());
    state.originalBrush.Assign(*canvas.Brush());
    if (!measuring) {
        FAnchors.clear();
        FRows.clear();
    }
    int maxWidth = 0;
    int totalHeight = 0;
    TRect d = rect;
    for (const QStringView line : QStringView(text).split(u'\r')) {
        state.indent = 0;
        state.indentNext = 0;
        // The row starts with the anchor tag carried over from the row before, if any.
        QString prefix;
        qsizetype pos = 0;
        // Rows below the label cannot be seen: a paint stops there; measuring goes on.
        while (pos < line.size() && (measuring || d.Top < Height())) {
            const QStringView rest = line.sliced(pos);
            state.rowWidth = state.indent;
            QString carry;
            qsizetype fitted = rest.size();
            // A paint measures a row first to know where it wraps and how wide it is; a left
            // aligned row that does not wrap is drawn straight away.
            const bool measureFirst = measuring || WordWrap() || Alignment() != taLeftJustify;
            if (measureFirst) {
                TRect m = rect;
                m.Left = state.indent;
                std::unique_ptr<TFont> beforeMeasure = measuring ? nullptr : CopyFont(*canvas.Font());
                fitted = RenderRow(state, prefix, rest, m, true, WordWrap(), carry);
                if (beforeMeasure)
                    canvas.SetFont(*beforeMeasure);
                totalHeight += state.pieceHeight;
            }
            // Every row takes at least one character; this only guards against a row that
            // would take nothing and come round again for ever.
            if (fitted == 0)
                fitted = rest.size();
            const QStringView row = rest.first(fitted);
            maxWidth = std::max(maxWidth, state.rowWidth);
            if (!measuring) {
                int x = rect.Left + 1 + state.indent;
                if (Alignment() == taRightJustify)
                    x = rect.Right - state.rowWidth - 1;
                else if (Alignment() == taCenter)
                    x = std::max(rect.Left + (rect.Width() - state.rowWidth) / 2, x);
                d.Left = x;
                FRows.append({prefix + row.toString(), x, d.Top});
                QString ignored;
                if (!Enabled() || FShowText3D) {
                    state.colorEnabled = false;
                    state.recordAnchors = false;
                    const std::unique_ptr<TFont> beforeShadow = CopyFont(*canvas.Font());
                    d = d.Offset(FShadowSize, FShadowSize);
                    canvas.Font()->SetColor(Enabled() ? FShadowColor : clBtnHighlight);
                    RenderRow(state, prefix, row, d, false, false, ignored);
                    canvas.SetFont(*beforeShadow);
                    d = d.Offset(-FShadowSize, -FShadowSize);
                    d.Left = x;
                    if (!Enabled())
                        canvas.Font()->SetColor(clBtnShadow);
                }
                state.colorEnabled = Enabled();
                state.recordAnchors = true;
                RenderRow(state, prefix, row, d, false, false, ignored);
                if (!measureFirst)
                    totalHeight += state.pieceHeight;
                d.Top = rect.Top + totalHeight;
            }
            if (Alignment() == taLeftJustify)
                state.indent = state.indentNext;
            prefix = carry;
            pos += fitted;
        }
    }
    if (measuring) {
        if (!WordWrap())
            rect.Right = rect.Left + maxWidth + FInnerSpace + 2;
        rect.Bottom = rect.Top + totalHeight + FInnerSpace + 2;
    }
    canvas.SetBrush(state.originalBrush);
    if (state.beforeAnchorFont)
        canvas.SetFont(*state.beforeAnchorFont);
}

qsizetype TvHTMLLabel::RenderRow(RenderState& state, QStringView prefix, QStringView row, TRect& r,
                                 bool measuring, bool wrap, QString& carry) {
    if (!prefix.isEmpty()) {
        qsizetype at = 0;
        ApplyTag(state, THTMLTag::Anchor, prefix, at, r, measuring);
    }
    TForwardSearch& search = measuring ? state.measureSearch : state.drawSearch;
    qsizetype at = 0;
    qsizetype fitted = row.size();
    for (;;) {
        THTMLTag tag;
        const qsizetype tagAt = FCaptionSimpleText ? -1 : search.NextTag(row, at, tag);
        if (tagAt < 0) {
            fitted = at + RenderPiece(state, row.sliced(at), r, measuring, wrap);
            break;
        }
        if (tagAt > at) {
            const qsizetype piece = RenderPiece(state, row.sliced(at, tagAt - at), r, measuring, wrap);
            if (piece < tagAt - at) {
                fitted = at + piece;
                break;
            }
        }
        at = tagAt;
        ApplyTag(state, tag, row, at, r, measuring);
    }
    carry.clear();
    if (!state.lastAnchorText.isEmpty()) {
        if (fitted < row.size())
            carry = state.lastAnchorText;
        CloseAnchor(state, measuring);
    }
    return fitted;
}

namespace {

// The length of the shortest start of text that is wider than available; 0 when the whole text
// fits. Starts of growing length are measured until one is too wide, then the exact length is
// found between the last two: the cost follows the room, not the length of the text.
qsizetype FirstOverflowingLength(const TCanvas& canvas, QStringView text, int available) {
    const auto tooWide = [&](qsizetype length) {
        return canvas.TextWidth(text.first(length).toString()) > available;
    };
    qsizetype fits = 0;
    qsizetype step = 32;
    qsizetype overflows = 0;
    for (;;) {
        const qsizetype length = std::min(fits + step, text.size());
        if (tooWide(length)) {
            overflows = length;
            break;
        }
        if (length == text.size())
            return 0;
        fits = length;
        step *= 2;
    }
    while (overflows - fits > 1) {
        const qsizetype middle = fits + (overflows - fits) / 2;
        (tooWide(middle) ? overflows : fits) = middle;
    }
    return overflows;
}

}  // namespace

qsizetype TvHTMLLabel::RenderPiece(RenderState& state, QStringView piece, TRect& r, bool measuring,
                                   bool wrap) {
    TCanvas& canvas = *Canvas();
    QStringView text = piece.isEmpty() ? QStringView(u" ") : piece;
    qsizetype fitted = piece.size();
    const int available = Width() - r.Left - 2 * FInnerSpace - 2;
    if (const qsizetype b = wrap ? FirstOverflowingLength(canvas, text, available) : 0; b > 0) {
        qsizetype lastBreak = 0;
        for (qsizetype i = b; i > 0 && lastBreak == 0; --i)
            if (IsBreakChar(text[i - 1]))
                lastBreak = i;
        const bool rowIsEmpty = r.Left <= FInnerSpace + state.indent + 1;
        // A single character wider than the label is drawn whole rather than split.
        if (b > 1 || !rowIsEmpty) {
            const qsizetype split = lastBreak > 0 ? lastBreak : (rowIsEmpty ? b - 1 : 0);
            fitted = std::min(split, piece.size());
            text = text.first(split).trimmed();
        }
    }
    const QString shown = text.toString();
    const QFontMetrics metrics = canvas.FontMetrics();
    const int width = metrics.horizontalAdvance(shown);
    if (state.anchorDraw)
        FAnchors[state.currentAnchor].Rect = r;
    // A row is one line of text: its height is the font's, and a piece beyond the label's right
    // edge is not drawn.
    state.pieceHeight = metrics.height();
    if (!measuring && !shown.isEmpty() && r.Left < Width()) {
        TRect drawn = r;
        canvas.TextRect(drawn, shown, state.flags);
    }
    if (state.anchorDraw) {
        TRect& anchor = FAnchors[state.currentAnchor].Rect;
        anchor.Right = anchor.Left + width;
        anchor.Bottom = anchor.Top + metrics.height();
    }
    if (measuring)
        state.rowWidth += width;
    r.Left += width;
    return fitted;
}
