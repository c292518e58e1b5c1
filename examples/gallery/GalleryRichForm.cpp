/*
 * Loads a form with a rich text editor and a grid, then fills both. The constructor needs the
 * description loaded before it can look the two components up by name, and both pointers set
 * before it loads the sample and calls FillCells. Cell texts are kept as short RTF fragments that
 * Rtf completes into whole documents.
 */
#include "GalleryRichForm.h"

#include "grid/vStringGridEd.h"
#include "richedit/vRichEdit.h"

namespace {

enum RichColumn { colNumber, colNote, colStatus };

// Cell texts as the editor writes them, in the grid's font, with three colours to pick from.
QString Rtf(const char* body) {
    // The colour table opens with an empty entry, the automatic colour that \cf0 returns to, so
    // \cf1 is red, \cf2 green and \cf3 grey. \fs16 counts half points, giving 8 point text. The
    // header's first brace is closed after the body, so a body must balance its own braces.
    return QStringLiteral(
               "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss DejaVu Sans;}}"
               "{\\colortbl ;\\red192\\green0\\blue0;\\red0\\green112\\blue0;\\red96\\green96\\blue96;}"
               "\\pard\\f0\\fs16 ") +
           QString::fromUtf8(body) + u'}';
}

struct RowTexts {
    const char* note;  // rich text without its header; "" for plain text
    const char* plainNote;
    const char* status;
};

constexpr RowTexts Rows[] = {
    {"Set the \\b Caption\\b0  of \\cf1 TMainForm\\cf0  from the rule", "", "\\cf2\\b Done\\b0\\cf0"},
    {"Two steps:\\par{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec\\pnstart1{\\pntxta.}}\\fi-360\\li360 "
     "read the forms\\par{\\pntext 2.\\tab}write them back",
     "", "\\cf1\\b Open\\b0\\cf0"},
    {"\\i Italic\\i0 , \\ul underlined\\ulnone  and \\strike struck\\strike0  words", "",
     "\\cf3\\i Waiting\\i0\\cf0"},
    {"A long note that does not fit its row: the grid shows the three small squares at the bottom right, "
     "and the hint shows the whole text as plain text.\\par A second paragraph.\\par A third.",
     "", "\\cf2\\b Done\\b0\\cf0"},
    {"", "Plain text in a rich-text cell", "\\qc\\fs20 \\u9733?\\u9733?\\u9733?"},
};

}  // namespace

TGalleryRichForm::TGalleryRichForm(TComponent* owner) : TForm(owner) {
    LoadDescription(QStringLiteral(":/gallery/gallery_rich.dfm"));
    editor_ = qobject_cast<TvRichEdit*>(FindComponent(QStringLiteral("reSample"))->AsObject());
    grid_ = qobject_cast<TvStringGridEd*>(FindComponent(QStringLiteral("grid"))->AsObject());
    editor_->LoadFromFile(QStringLiteral(":/gallery/gallery_rich_sample.rtf"));
    FillCells();
}

void TGalleryRichForm::FillCells() {
    TvStringGridEd& grid = *grid_;
    int row = 1;
    for (const RowTexts& texts : Rows) {
        grid.SetCells(colNumber, row, QString::number(row));
        // An empty note, as in the last row, selects the plain text, which goes in without an RTF
        // header.
        grid.SetCells(colNote, row, *texts.note ? Rtf(texts.note) : QString::fromUtf8(texts.plainNote));
        grid.SetCells(colStatus, row, Rtf(texts.status));
        ++row;
    }
}
