/*
 * Sets up the editor over its QTextEdit and moves its content in and out as strings or files. Both
 * ways in end in LoadContent, which has the rich text reader fill the document or sets plain text;
 * both kinds of rich output come from RtfText. A change of text or font drops the kept drawing
 * copy, so a later drawing cannot use an outdated one.
 */
#include "richedit/vRichEdit.h"

#include "platform/core/FileAccess.h"
#include "platform/core/TextEncoding.h"
#include "platform/gui/StdMenus.h"
#include "richedit/RichTextCache.h"
#include "richedit/RichTextRender.h"
#include "richedit/RtfReader.h"
#include "richedit/RtfUnits.h"
#include "richedit/RtfWriter.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

TvRichEdit::TvRichEdit(TComponent* AOwner) : TCustomRichEdit(AOwner), FPopupMenu(new TPopupMenu(this)) {
    QTextEdit* editor = Editor();
    // One indent level equals the numbering tab, 360 twips or 18 points.
    editor->document()->setIndentWidth(Rtf::TwipsToPixels(Rtf::NumberingTabTwips));
    editor->viewport()->installEventFilter(this);
    BuildMenu();
    SetPopupMenu(FPopupMenu);
    // A base constructor cannot reach this class's override, so the document gets its default font
    // here.
    FontChanged();
}

// Defined here because the unique pointers need their complete types to delete them, and the
// header only declares those.
TvRichEdit::~TvRichEdit() = default;

void TvRichEdit::Change() {
    FRenderDocument.reset();
    TCustomRichEdit::Change();
}

// The document counts in points, as rich text does, so sizes read and written stay whole.
void TvRichEdit::FontChanged() {
    TCustomRichEdit::FontChanged();
    QFont font = Font()->ToQFont();
    font.setPointSize(std::max(1, Font()->Size()));
    Document()->setDefaultFont(font);
    FRenderDocument.reset();
}

QString TvRichEdit::RtfText() const {
    return Rtf::WriteDocument(*Document());
}

void TvRichEdit::SetRtfText(const QString& value) {
    LoadContent(value, Rtf::IsRtf(value));
}

// Loading a text is no step the user can undo.
void TvRichEdit::LoadContent(const QString& text, bool rtf) {
    QTextDocument* document = Document();
    // Switching undo off also empties the history, so earlier steps cannot be applied to the new
    // text.
    document->setUndoRedoEnabled(false);
    if (rtf)
        Rtf::ReadDocument(text, *document);
    else
        SetText(text);
    document->setUndoRedoEnabled(true);
}

QString TvRichEdit::PlainTextOf(const QString& rtf) {
    return Cache().Document(rtf, Document()->defaultFont()).toPlainText();
}

int TvRichEdit::PixelsToTwips(int pixels) {
    return Rtf::PixelsToTwips(pixels);
}

int TvRichEdit::TwipsToPixels(int twips) {
    return int(std::lround(Rtf::TwipsToPixels(twips)));
}

void TvRichEdit::LoadFromFile(const QString& FileName) {
    const QByteArray bytes = FileAccess::ReadAll(FileName);
    // With PlainText on, even rich text is loaded as its raw source.
    const bool rtf = !PlainText() && Rtf::IsRtf(QString::fromLatin1(bytes.left(64)));
    LoadContent(rtf ? DecodeText(bytes, TEncoding::ANSI()).text : DecodeText(bytes).text, rtf);
}

void TvRichEdit::SaveToFile(const QString& FileName) {
    if (PlainText()) {
        const QString text = Text();
        FileAccess::WriteAtomically(FileName, EncodeText(text, LosslessEncodingFor(text)));
    } else {
        // The writer's output is plain ASCII, so Latin-1 loses nothing.
        FileAccess::WriteAtomically(FileName, RtfText().toLatin1());
    }
}

TRichTextCache& TvRichEdit::Cache() {
    if (!FCache)
        FCache = std::make_unique<TRichTextCache>();
    return *FCache;
}
