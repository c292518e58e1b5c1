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

TvRichEdit::TvRichEdit(TComponent* AOwner)
    : TCustomEdit(AOwner, new QTextEdit), FPopupMenu(new TPopupMenu(this)) {
    QTextEdit* editor = Editor();
    editor->document()->setIndentWidth(Rtf::TwipsToPixels(Rtf::NumberingTabTwips));
    editor->viewport()->installEventFilter(this);
    QObject::connect(editor, &QTextEdit::textChanged, this, [this] {
        FRenderDocument.reset();
        Change();
    });
    SetScrollBars(ssNone);
    SetWordWrap(FWordWrap);
    SetWantTabs(FWantTabs);
    SetBorderStyle(FBorderStyle);
    SetPlainText(FPlainText);
    BuildMenu();
    SetPopupMenu(FPopupMenu);
    FontChanged();
}

TvRichEdit::~TvRichEdit() = default;

QTextEdit* TvRichEdit::Editor() const {
    return static_cast<QTextEdit*>(Widget());
}

QTextDocument* TvRichEdit::Document() const {
    return Editor()->document();
}

QString TvRichEdit::Text() const {
    return Editor()->toPlainText();
}

void TvRichEdit::SetText(const QString& text) {
    Editor()->setPlainText(text);
}

bool TvRichEdit::ReadOnly() const {
    return Editor()->isReadOnly();
}

void TvRichEdit::SetReadOnly(bool value) {
    Editor()->setReadOnly(value);
}

int TvRichEdit::SelStart() const {
    return Editor()->textCursor().selectionStart();
}

int TvRichEdit::SelLength() const {
    const QTextCursor cursor = Editor()->textCursor();
    return cursor.selectionEnd() - cursor.selectionStart();
}

void TvRichEdit::Select(int start, int length) {
    const int end = Document()->characterCount() - 1;
    QTextCursor cursor = Editor()->textCursor();
    cursor.setPosition(std::clamp(start, 0, end));
    cursor.setPosition(std::clamp(start + length, 0, end), QTextCursor::KeepAnchor);
    Editor()->setTextCursor(cursor);
}

void TvRichEdit::SetScrollBars(TScrollStyle value) {
    FScrollBars = value;
    const bool horizontal = value == ssHorizontal || value == ssBoth;
    const bool vertical = value == ssVertical || value == ssBoth;
    Editor()->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    Editor()->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

void TvRichEdit::SetWordWrap(bool value) {
    FWordWrap = value;
    Editor()->setLineWrapMode(value ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
}

void TvRichEdit::SetPlainText(bool value) {
    FPlainText = value;
    Editor()->setAcceptRichText(!value);
}

void TvRichEdit::SetWantTabs(bool value) {
    FWantTabs = value;
    Editor()->setTabChangesFocus(!value);
}

void TvRichEdit::SetBorderStyle(TFormBorderStyle value) {
    FBorderStyle = value;
    Editor()->setFrameShape(value == bsNone ? QFrame::NoFrame : QFrame::StyledPanel);
}

void TvRichEdit::KeyDown(int& key, TShiftState shift) {
    TCustomEdit::KeyDown(key, shift);
    if (key != VK_RETURN)
        return;
    // Ctrl+Return breaks the line whatever WantReturns says.
    if (shift.testFlag(ssCtrl)) {
        if (!ReadOnly())
            Editor()->textCursor().insertBlock();
        key = 0;
    } else if (!FWantReturns) {
        key = 0;
    }
}

// The document counts in points, as rich text does, so sizes read and written stay whole.
void TvRichEdit::FontChanged() {
    TCustomEdit::FontChanged();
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
    document->setUndoRedoEnabled(false);
    if (rtf)
        Rtf::ReadDocument(text, *document);
    else
        Editor()->setPlainText(text);
    document->setUndoRedoEnabled(true);
}

QString TvRichEdit::PlainTextOf(const QString& Rtf) {
    return Cache().Document(Rtf, Document()->defaultFont()).toPlainText();
}

int TvRichEdit::PixelsToTwips(int pixels) {
    return Rtf::PixelsToTwips(pixels);
}

int TvRichEdit::TwipsToPixels(int twips) {
    return int(std::lround(Rtf::TwipsToPixels(twips)));
}

bool TvRichEdit::CanUndo() const {
    return Document()->isUndoAvailable();
}

void TvRichEdit::Undo() {
    Editor()->undo();
}

void TvRichEdit::CutToClipboard() {
    Editor()->cut();
}

void TvRichEdit::CopyToClipboard() {
    Editor()->copy();
}

void TvRichEdit::PasteFromClipboard() {
    Editor()->paste();
}

void TvRichEdit::ClearSelection() {
    Editor()->textCursor().removeSelectedText();
}

void TvRichEdit::LoadFromFile(const QString& FileName) {
    const QByteArray bytes = FileAccess::ReadAll(FileName);
    const bool rtf = !FPlainText && Rtf::IsRtf(QString::fromLatin1(bytes.left(64)));
    LoadContent(rtf ? DecodeText(bytes, TEncoding::ANSI()).text : DecodeText(bytes).text, rtf);
}

void TvRichEdit::SaveToFile(const QString& FileName) {
    if (FPlainText) {
        const QString text = Text();
        FileAccess::WriteAtomically(FileName, EncodeText(text, LosslessEncodingFor(text)));
    } else {
        FileAccess::WriteAtomically(FileName, RtfText().toLatin1());
    }
}

TRichTextCache& TvRichEdit::Cache() {
    if (!FCache)
        FCache = std::make_unique<TRichTextCache>();
    return *FCache;
}
