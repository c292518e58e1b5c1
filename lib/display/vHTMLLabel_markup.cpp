#include "vHTMLLabelRender.h"

#include <array>

namespace {

struct TagEntry {
    THTMLTag tag;
    QStringView text;
};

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

}  // namespace

qsizetype FindFirstTag(QStringView text, THTMLTag& tag) {
    qsizetype first = -1;
    for (const TagEntry& entry : Tags) {
        const qsizetype at = text.indexOf(entry.text, 0, Qt::CaseInsensitive);
        if (at >= 0 && (first < 0 || at < first)) {
            first = at;
            tag = entry.tag;
        }
    }
    return first;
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
        bool ok = false;
        const uint rgb = value.mid(1, 6).toUInt(&ok, 16);
        color = ok ? TColor(((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16)) : clBlack;
        return true;
    }
    return IdentToColor(QString(u"cl" + value), color);
}

void TvHTMLLabel::ApplyTag(RenderState& state, THTMLTag tag, QString& rest, TRect& r, bool measuring) {
    const QStringView text = TagText(tag);
    QString param;
    QString tagText;
    if (TagHasParameter(tag)) {
        const qsizetype end = rest.indexOf(u'>', text.size());
        if (end >= 0) {
            tagText = rest.left(end + 1);
            param = rest.mid(text.size(), end - text.size());
            rest.remove(0, end + 1);
        } else {
            rest.remove(0, text.size());
        }
    } else {
        rest.remove(0, text.size());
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
        r.Left = tabGridWidth_ * (r.Left / tabGridWidth_ + 1);
        state.rowWidth = r.Left;
        break;
    case THTMLTag::Indent:
        if (measuring)
            state.indentNext = r.Left;
        break;
    }
}

void TvHTMLLabel::OpenAnchor(RenderState& state, const QString& tagText, const QString& param,
                             bool measuring) {
    if (!state.lastAnchorText.isEmpty())
        CloseAnchor(state, measuring);
    state.lastAnchorText = tagText;
    if (tagText.isEmpty())
        return;
    TFont& font = *Canvas()->Font();
    state.beforeAnchorFont = CopyFont(font);
    font.SetStyle(font.Style() | fsUnderline);
    if (state.colorEnabled) {
        if (anchorColor_ != clNone)
            font.SetColor(anchorColor_);
        else
            font.SetColor(anchors_.size() == actAnchorItem_ ? clHotLight : clHighlight);
    }
    if (measuring || !state.recordAnchors)
        return;
    TAnchorInfo info;
    const qsizetype equals = param.indexOf(u'=');
    if (equals >= 0) {
        info.LinkType = param.left(equals).trimmed().toUpper();
        info.LinkName = param.mid(equals + 1).trimmed();
    } else {
        info.LinkName = param.trimmed();
    }
    anchors_.append(info);
    state.currentAnchor = int(anchors_.size()) - 1;
    state.anchorDraw = true;
}

void TvHTMLLabel::CloseAnchor(RenderState& state, bool measuring) {
    state.lastAnchorText.clear();
    if (state.beforeAnchorFont) {
        Canvas()->SetFont(*state.beforeAnchorFont);
        state.beforeAnchorFont.reset();
    }
    if (!measuring)
        state.anchorDraw = false;
}
