/*
 * Finds the tags in a row of markup and applies them to the canvas font, the brush and the drawing
 * position. ApplyTag is entered with at on a tag's "<" and moves it past the tag, so that the
 * caller goes on with the text behind it. OpenAnchor saves the font and CloseAnchor puts it back.
 * Measuring and drawing share this code, and only a drawing pass with recordAnchors set adds to
 * FAnchors, the list used for mouse hits.
 */
#include "display/vHTMLLabelRender.h"

#include "display/vDrawTools.h"

#include <array>

namespace {

struct TagEntry {
    THTMLTag tag;
    QStringView text;
};

// Entries must stand in the order of THTMLTag, because TagText uses the enum value as the index.
// The closing ">" in "<B>" keeps "<BIG>" from matching it.
constexpr std::array<TagEntry, 20> Tags{{
    {THTMLTag::Bold, u"<B>"},
    {THTMLTag::BoldEnd, u"</B>"},
    {THTMLTag::Italic, u"<I>"},
    {THTMLTag::ItalicEnd, u"</I>"},
    {THTMLTag::Underline, u"<U>"},
    {THTMLTag::UnderlineEnd, u"</U>"},
    {THTMLTag::Big, u"<BIG>"},
    {THTMLTag::BigEnd, u"</BIG>"},
    {THTMLTag::Small, u"<SMALL>"},
    {THTMLTag::SmallEnd, u"</SMALL>"},
    {THTMLTag::Anchor, u"<A"},
    {THTMLTag::AnchorEnd, u"</A>"},
    {THTMLTag::Color, u"<COLOR="},
    {THTMLTag::ColorEnd, u"</COLOR>"},
    {THTMLTag::FontColor, u"<FONT COLOR="},
    {THTMLTag::FontEnd, u"</FONT>"},
    {THTMLTag::BgColor, u"<BGCOLOR="},
    {THTMLTag::BgColorEnd, u"</BGCOLOR>"},
    {THTMLTag::Tab, u"<TAB>"},
    {THTMLTag::Indent, u"<INDENT>"},
}};

// HREF="target" names the same target as HREF=target, as HTML writes it.
QString Unquoted(const QString& text) {
    // The size check keeps a lone quote from counting as both its own start and end.
    if (text.size() >= 2 && (text.front() == u'"' || text.front() == u'\'') && text.back() == text.front())
        return text.sliced(1, text.size() - 2);
    return text;
}

}  // namespace

qsizetype FindFirstTag(QStringView text, THTMLTag& tag, qsizetype from) {
    // A "<" that starts no known tag is passed over and stays plain text: in "a < b <B>" the
    // result is 6, not 2.
    for (qsizetype at = text.indexOf(u'<', from); at >= 0; at = text.indexOf(u'<', at + 1)) {
        const QStringView rest = text.sliced(at);
        for (const TagEntry& entry : Tags)
            if (rest.startsWith(entry.text, Qt::CaseInsensitive)) {
                tag = entry.tag;
                return at;
            }
    }
    return -1;
}

// Tells whether a stored result still answers a search. Texts are matched by the address of their
// end, so later slices of one line share a result. If a search from 0 found a tag at 40, a search
// from 10 reuses it and one from 41 does not; if nothing was found, every later start reuses that.
bool TForwardSearch::Covers(const Result& result, QStringView text, qsizetype from) {
    const QChar* point = text.data() + from;
    return result.end == text.data() + text.size() && result.from && result.from <= point &&
           (!result.found || point <= result.found);
}

qsizetype TForwardSearch::NextTag(QStringView text, qsizetype from, THTMLTag& tag) {
    if (!Covers(FTag, text, from)) {
        const qsizetype at = FindFirstTag(text, FTag.tag, from);
        // When no tag is found, FTag.tag keeps its former value, so a caller must test for -1
        // before using tag.
        FTag = {text.data() + from, text.data() + text.size(), at < 0 ? nullptr : text.data() + at, FTag.tag};
    }
    tag = FTag.tag;
    return FTag.found ? FTag.found - text.data() : -1;
}

qsizetype TForwardSearch::NextClose(QStringView text, qsizetype from) {
    if (!Covers(FClose, text, from)) {
        const qsizetype at = text.indexOf(u'>', from);
        FClose = {text.data() + from, text.data() + text.size(), at < 0 ? nullptr : text.data() + at, {}};
    }
    return FClose.found ? FClose.found - text.data() : -1;
}

QStringView TagText(THTMLTag tag) {
    return Tags[size_t(tag)].text;
}

bool TagHasParameter(THTMLTag tag) {
    return tag == THTMLTag::Anchor || tag == THTMLTag::Color || tag == THTMLTag::FontColor ||
           tag == THTMLTag::BgColor;
}

bool ParseMarkupColor(const QString& param, TColor& color) {
    const QString value = param.trimmed();
    if (value.startsWith(u'#')) {
        quint32 rgb = 0;
        const bool ok =
            ReadHexNumber(QStringView(value).sliced(1).first(std::min<qsizetype>(6, value.size() - 1)), rgb);
        // The markup has red in the high byte and TColor has it in the low byte, so the outer two
        // are swapped: "#FF8000" becomes 0x0080FF.
        color = ok ? TColor(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16)) : clBlack;
        return true;
    }
    return IdentToColor(QString(u"cl" + value), color);
}

void TvHTMLLabel::ApplyTag(RenderState& state, THTMLTag tag, QStringView text, qsizetype& at, TRect& r,
                           bool measuring) {
    const qsizetype start = at;
    const qsizetype afterName = at + TagText(tag).size();
    at = afterName;
    QString param;
    QString tagText;
    if (TagHasParameter(tag)) {
        TForwardSearch& search = measuring ? state.measureSearch : state.drawSearch;
        // Without a closing ">" only the tag's name is skipped; param stays empty and the rest is
        // drawn as text.
        const qsizetype end = search.NextClose(text, afterName);
        if (end >= 0) {
            // For "<A HREF=x>" tagText is the whole tag, which RenderRow can replay at the start
            // of the next row, and param is " HREF=x".
            tagText = text.sliced(start, end + 1 - start).toString();
            param = text.sliced(afterName, end - afterName).toString();
            at = end + 1;
        }
    }

    TFont& font = *Canvas()->Font();
    auto toggle = [&font](TFontStyle style, bool on) {
        font.SetStyle(on ? font.Style() | style : font.Style() & ~TFontStyles(style));
    };
    TColor color = font.Color();
    switch (tag) {
    case THTMLTag::Bold: toggle(fsBold, true); break;
    case THTMLTag::BoldEnd: toggle(fsBold, false); break;
    case THTMLTag::Italic: toggle(fsItalic, true); break;
    case THTMLTag::ItalicEnd: toggle(fsItalic, false); break;
    case THTMLTag::Underline: toggle(fsUnderline, true); break;
    case THTMLTag::UnderlineEnd: toggle(fsUnderline, false); break;
    case THTMLTag::Big: font.SetSize(font.Size() + 2); break;
    case THTMLTag::Small: font.SetSize(font.Size() - 2); break;
    case THTMLTag::BigEnd:
    // Closing goes back to the label's own font height, not one step: two nested <BIG> take size 8
    // to 12, and the first </BIG> returns to 8.
    case THTMLTag::SmallEnd: font.SetHeight(Font()->Height()); break;
    case THTMLTag::Anchor: OpenAnchor(state, tagText, param, measuring); break;
    case THTMLTag::AnchorEnd: CloseAnchor(state, measuring); break;
    case THTMLTag::Color:
    case THTMLTag::FontColor:
        if (state.colorEnabled && ParseMarkupColor(param, color))
            font.SetColor(color);
        break;
    // Closing a colour must not undo the shadow or disabled colour either.
    case THTMLTag::ColorEnd:
    case THTMLTag::FontEnd:
        if (state.colorEnabled)
            font.SetColor(DefaultTextColor());
        break;
    case THTMLTag::BgColor:
        if (state.colorEnabled && ParseMarkupColor(param, color)) {
            Canvas()->Brush()->SetColor(color);
            Canvas()->Brush()->SetStyle(bsSolid);
        }
        break;
    case THTMLTag::BgColorEnd: Canvas()->SetBrush(state.originalBrush); break;
    case THTMLTag::Tab:
        // Moves to the next multiple of the grid, by at least one pixel: with a grid of 50, 30
        // goes to 50 and 50 goes to 100. The row width is then set to that position, not added to,
        // as the gap belongs to no piece.
        r.Left = FTabGridWidth * (r.Left / FTabGridWidth + 1);
        state.rowWidth = r.Left;
        break;
    case THTMLTag::Indent:
        // The position reached becomes the indent of the following rows of the same source line.
        // Only measuring records it, since its positions count from state.indent while drawing
        // positions are shifted by the rectangle and the alignment.
        if (measuring)
            state.indentNext = r.Left - 1;
        break;
    }
}

void TvHTMLLabel::OpenAnchor(RenderState& state, const QString& tagText, const QString& param,
                             bool measuring) {
    // Anchors do not nest. Closing the open one first brings back the plain font; otherwise the
    // anchor's underline and colour would be saved as the font to return to.
    if (!state.lastAnchorText.isEmpty())
        CloseAnchor(state, measuring);
    state.lastAnchorText = tagText;
    if (tagText.isEmpty())
        return;
    TFont& font = *Canvas()->Font();
    state.beforeAnchorFont = CopyFont(font);
    font.SetStyle(font.Style() | fsUnderline);
    if (state.colorEnabled) {
        // FAnchors.size() is the index this anchor gets when it is appended below, so comparing it
        // with FActAnchorItem picks out the one under the mouse. A set FAnchorColor wins and shows
        // no hover colour.
        if (FAnchorColor != clNone)
            font.SetColor(FAnchorColor);
        else
            font.SetColor(FAnchors.size() == FActAnchorItem ? clHotLight : clHighlight);
    }
    // Recording in the measuring or shadow pass too would list an anchor twice and shift the
    // indexes that hovering relies on.
    if (measuring || !state.recordAnchors)
        return;
    TAnchorInfo info;
    const qsizetype equals = param.indexOf(u'=');
    // Only the first "=" splits, so a link keeps its later ones: "HREF=p?a=1" gives type "HREF"
    // and name "p?a=1". Without "=" the type stays empty.
    if (equals >= 0) {
        info.LinkType = param.left(equals).trimmed().toUpper();
        info.LinkName = Unquoted(param.mid(equals + 1).trimmed());
    } else {
        info.LinkName = Unquoted(param.trimmed());
    }
    FAnchors.append(info);
    state.currentAnchor = int(FAnchors.size()) - 1;
    state.anchorDraw = true;
}

void TvHTMLLabel::CloseAnchor(RenderState& state, bool measuring) {
    state.lastAnchorText.clear();
    if (state.beforeAnchorFont) {
        // Restoring the whole font also drops style, size and colour changes made inside the
        // anchor.
        Canvas()->SetFont(*state.beforeAnchorFont);
        state.beforeAnchorFont.reset();
    }
    if (!measuring)
        state.anchorDraw = false;
}
