#pragma once

#include "platform/gui/Alignment.h"
#include "platform/gui/ControlTypes.h"
#include "platform/gui/GraphicsTypes.h"
#include "platform/gui/StdRichEdit.h"
#include "platform/gui/TColor.h"
#include "platform/gui/TRect.h"
#include "richedit/RichTextRender.h"

#include <QFont>
#include <memory>

class QTextBlock;
class QTextCharFormat;
class QTextCursor;
class QTextDocument;
class QTextEdit;
class TCanvas;
class TMenuItem;
class TPopupMenu;
class TRichEditLinkHighlighter;
class TRichTextCache;

// The command numbers of the editor's context menu, which are also the tags of its items.
enum TvRichEditCommand {
    rcUndo = 1,
    rcCut = 2,
    rcCopy = 3,
    rcPaste = 4,
    rcDelete = 5,
    rcSelectAll = 10,
    rcFind = 11,
    rcFindNext = 12,
    rcEditorFont = 13,
    rcWordWrap = 20,
    rcLoadFromFile = 21,
    rcSaveToFile = 22,
    rcBold = 101,
    rcItalic = 102,
    rcUnderline = 103,
    rcStrikeOut = 104,
    rcSmaller = 111,
    rcBigger = 112,
    rcSelectFont = 113,
    rcFirstColor = 201,
    rcLastColor = 209,
    rcDecreaseIndent = 301,
    rcIncreaseIndent = 302,
    rcAlignLeft = 311,
    rcAlignCenter = 312,
    rcAlignRight = 313,
    rcBulletPoints = 321,
    rcBulletNumbers = 322,
    rcBulletLetters = 323,
};

// The library's rich text editor: formatted text with a context menu of text, paragraph and
// editing commands (with their keyboard shortcuts while the editor has the focus), a search,
// clickable web addresses, bullet and numbered lists, its content as one rich text format
// string, and drawing of the formatted text into any canvas with its measured height.
//
// Font sizes are in points and paragraph indents in points too (twips / 20), as the platform's
// paragraph attributes count them. A list item's number starts at the paragraph's indent and its
// text one numbering tab (360 twips) further in.
class TvRichEdit : public TCustomRichEdit {
    Q_OBJECT
    Q_PROPERTY(bool SupportURLLink READ SupportURLLink WRITE SetSupportURLLink)
public:
    // ---- The editor, its content and files (vRichEdit.cpp)
    explicit TvRichEdit(TComponent* AOwner);
    ~TvRichEdit() override;

    // The whole content as rich text format. A text that is not rich text format is taken as
    // plain text.
    QString RtfText() const;
    void SetRtfText(const QString& value);
    // The plain text of a rich text format string, as the editor would show it.
    QString PlainTextOf(const QString& rtf);
    // Rich text format unless PlainText (then files are plain text, which may carry a
    // byte-order mark).
    void LoadFromFile(const QString& FileName);
    void SaveToFile(const QString& FileName);
    // Lengths of the platform's paragraph attributes and layout rectangles.
    static int PixelsToTwips(int pixels);
    static int TwipsToPixels(int twips);

protected:
    void Change() override;
    void FontChanged() override;

private:
    void LoadContent(const QString& text, bool rtf);
    TRichTextCache& Cache();

public:
    // ---- Character format of the selection (vRichEdit_format.cpp)
    // Attributes of the selection (of its first character), or of what is typed next.
    TFontStyles SelStyle() const;
    void SetSelStyle(TFontStyles value);
    int SelSize() const;
    void SetSelSize(int points);
    QString SelFontName() const;
    TColor SelColor() const;
    void SetSelColor(TColor value);
    void SwitchFontStyle(TFontStyle AStyle);
    // A step of 0 is a twelfth of the size plus one. False at 120 points or more.
    bool IncreaseFontSize(int Step);
    // False at 5 points or less.
    bool DecreaseFontSize(int Step);
    // The font dialog with the selection's attributes; true when the user confirmed.
    bool SelectFont();

private:
    QTextCharFormat SelectionCharFormat() const;
    QFont SelectionFont() const;
    void MergeSelectionFormat(const QTextCharFormat& format);

public:
    // ---- Paragraphs and lists (vRichEdit_paragraph.cpp)
    // The list style of the selected paragraphs: 0 none, 1 bullets, 2 numbers, 3 lower-case
    // letters, 4 upper-case letters, 5 lower-case and 6 upper-case Roman numerals.
    int NumberingEx() const;
    void SetNumberingEx(int value);
    // Paragraph attributes of the first selected paragraph; setting them changes all selected.
    int LeftIndent() const;
    int FirstIndent() const;
    void SetIndents(int left, int first);
    TAlignment ParagraphAlignment() const;
    void SetParagraphAlignment(TAlignment value);
    // False when the left indent is 1200 or more.
    bool IncreaseIndent(int Step);
    // False when neither indent is above 0.
    bool DecreaseIndent(int Step);
    // Switch the selected paragraphs to that list style, or back to none when they have it;
    // true when the style was switched on.
    bool SwitchBulletPoints();
    bool SwitchBulletNumbers();
    bool SwitchBulletLetters();

private:
    void ApplyNumbering(int value);
    bool SwitchNumbering(int numbering);

public:
    // ---- Inserting and finding text (vRichEdit_text.cpp)
    // Appends the text as a paragraph's end and selects it.
    void AddSelectText(const QString& AText);
    // Inserts the text at the selection, replacing it or before or after it, and selects it.
    void InsertSelectText(const QString& AText, bool ReplaceSelected, bool BeforeSelected);
    // Finds the text (asking for it when empty) from the start or after the selection, selects
    // it and focuses the editor; says "Not found" otherwise.
    bool SearchText(const QString& Search, bool FromStart, bool IgnoreCase);
    bool SearchNext();
    const QString& LastSearchText() const { return FSearchText; }

    // ---- Links: web addresses in the text and hyperlinks, opened by a left click (vRichEdit_links.cpp)
    bool SupportURLLink() const { return FSupportURLLink; }
    void SetSupportURLLink(bool value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString LinkAt(QPoint viewportPos) const;

public:
    // ---- The pop-up menu (vRichEdit_menu.cpp)
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void ExecuteMenuCommand(int Tag);

protected:
    // Before the menu opens: enables, hides and ticks its items by the editor's state.
    virtual void PopupMenuPopup(QObject* Sender);
    void MenuItemClick(QObject* Sender);

private:
    void BuildMenu();
    TMenuItem* AddMenuItem(TMenuItem* parent, const QString& caption, int tag, int shortCut);
    void ToggleWordWrap();
    void LoadFileFromDialog();
    void SaveFileFromDialog();
    void ShowError(const QString& message);

public:
    // ---- Drawing into a canvas (vRichEdit_render.cpp)
    // Sets R.Bottom so that the formatted text fits R's width; nothing for an empty editor.
    void CalculateTextHeight(TRect& R);
    // Draws the formatted text into R on the canvas, from (OffsetX, OffsetY) inside R, on the
    // editor's colour; three small squares at the bottom right show that the text is cut.
    void DrawToCanvas(const TRect& R, int OffsetX, int OffsetY, TCanvas& ACanvas, bool ShowEllipsis);
    // As SetRtfText followed by CalculateTextHeight or DrawToCanvas, without touching the
    // editor's own content: texts are read once and kept with their layout, so that drawing
    // many cells again costs only the drawing.
    void CalculateRtfHeight(const QString& rtf, TRect& R);
    void DrawRtfToCanvas(const QString& rtf, const TRect& R, int OffsetX, int OffsetY, TCanvas& ACanvas,
                         bool ShowEllipsis);

private:
    // The editor's document as it is drawn into a canvas: a copy kept until the text changes.
    QTextDocument& RenderDocument();
    void FormatRange(TRect& R, int OffsetX, int OffsetY, TCanvas* ACanvas, bool ShowEllipsis,
                     bool MeasureOnly);
    RichTextRender::Picture PictureOf(const TRect& R, int OffsetX, int OffsetY, bool ShowEllipsis) const;

    // ---- State
    TPopupMenu* FPopupMenu;
    bool FSupportURLLink = false;
    QString FSearchText;
    bool FSearchIgnoreCase = false;
    std::unique_ptr<QTextDocument> FRenderDocument;
    std::unique_ptr<TRichTextCache> FCache;
    TRichEditLinkHighlighter* FLinkHighlighter = nullptr;
    QString FPressedLink;
};
