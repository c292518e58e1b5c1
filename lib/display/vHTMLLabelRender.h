#pragma once

#include "display/vHTMLLabel.h"
#include "platform/gui/TBrush.h"
#include "platform/gui/TFont.h"

#include <QStringView>
#include <memory>

// The tags of the markup, in the order they are looked for.
enum class THTMLTag {
    Bold,
    BoldEnd,
    Italic,
    ItalicEnd,
    Underline,
    UnderlineEnd,
    Big,
    BigEnd,
    Small,
    SmallEnd,
    Anchor,
    AnchorEnd,
    Color,
    ColorEnd,
    FontColor,
    FontEnd,
    BgColor,
    BgColorEnd,
    Tab,
    Indent,
};

// The position of the first tag in text at or after from, and which it is; -1 when there is
// none. Only the "<" are looked at closely, so a search reads the text once.
qsizetype FindFirstTag(QStringView text, THTMLTag& tag, qsizetype from = 0);

// Remembers where a forward search in a text ended, so that searching the same text again from
// a later point reads nothing twice: a long row that wraps is searched once, not once per row.
struct TForwardSearch {
    // The next tag at or after from, as FindFirstTag.
    qsizetype NextTag(QStringView text, qsizetype from, THTMLTag& tag);
    // The next ">" at or after from; -1 when none.
    qsizetype NextClose(QStringView text, qsizetype from);

private:
    struct Result {
        const QChar* from = nullptr;
        const QChar* end = nullptr;
        const QChar* found = nullptr;
        THTMLTag tag{};
    };
    static bool Covers(const Result& result, QStringView text, qsizetype from);
    Result FTag;
    Result FClose;
};
// The text that starts the tag ("<A", "<COLOR=", "<B>").
QStringView TagText(THTMLTag tag);
// True for the tags followed by a parameter up to ">".
bool TagHasParameter(THTMLTag tag);
// "#RRGGBB" (black when not hexadecimal) or a colour name without its "cl"; false for an
// unknown name.
bool ParseMarkupColor(const QString& param, TColor& color);

// The state of one markup paint.
struct TvHTMLLabel::RenderState {
    // Colour tags and anchor colours take effect (not in the shadow pass or while disabled).
    bool colorEnabled = true;
    // Anchor pieces are recorded (not in the shadow pass).
    bool recordAnchors = true;
    // An anchor record takes the rectangles of the pieces drawn.
    bool anchorDraw = false;
    int currentAnchor = -1;
    // The opening tag of the anchor open at this point, to carry it over a wrap.
    QString lastAnchorText;
    std::unique_ptr<TFont> beforeAnchorFont;
    TBrush originalBrush;
    TTextFormats flags;
    // Measuring reads each source line row after row; drawing reads one row.
    TForwardSearch measureSearch;
    TForwardSearch drawSearch;
    int indent = 0;
    int indentNext = 0;
    int rowWidth = 0;
    // The height of the last piece rendered: a row is as high as its last piece.
    int pieceHeight = 0;
};

inline std::unique_ptr<TFont> CopyFont(const TFont& font) {
    auto copy = std::make_unique<TFont>();
    copy->Assign(font);
    return copy;
}
