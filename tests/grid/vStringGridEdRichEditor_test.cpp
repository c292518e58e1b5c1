/*
 * Edits formatted text in a cell through the rich editor that takes the in-place editor's place,
 * and checks what ends up in the cell. Nothing reaches the cell while typing goes on: Ctrl+Enter,
 * the menu's first item or leaving the cell stores the text, Escape or the second item drops it.
 * As the same text can be written as RTF in many ways, stored results are read back into a
 * document and compared by their plain text and bold parts.
 */
#include "vStringGridEdFixture.h"

#include "platform/gui/StdMenus.h"
#include "richedit/RtfReader.h"
#include "richedit/vRichEdit.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace {

const QString BoldNote =
    QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs20 Some \\b bold\\b0  text\\par}");

// The text a cell's rich text reads as, paragraphs on lines of their own.
QString PlainTextOf(const QString& rtf) {
    QTextDocument document;
    Rtf::ReadDocument(rtf, document);
    return document.toPlainText();
}

bool HasBoldText(const QString& rtf, const QString& word) {
    // A fragment is a stretch of text in one format, so the word must lie in a single bold one; a
    // word only partly bold is not found.
    QTextDocument document;
    Rtf::ReadDocument(rtf, document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().text().contains(word) && it.fragment().charFormat().fontWeight() == QFont::Bold)
                return true;
    return false;
}

// Column 1 holds rich text; cell (1, 1) a note with a bold word.
class RichCellEditor : public ShownGridTest {
protected:
    void SetUp() override {
        ShownGridTest::SetUp();
        grid->Column(1)->SetButtonStyle(sgbRichText);
        grid->Column(1)->SetWidth(200);
        grid->SetCells(1, 1, BoldNote);
    }
    TvRichEdit* Rich() const { return Editor() ? Editor()->RichEditor() : nullptr; }
    // Asks both the widget and the in-place editor, so a test notices when the two disagree.
    bool RichShown() const { return Rich() && Rich()->isVisible() && Editor()->RichEditorVisible(); }
};

TEST_F(RichCellEditor, ATypedCharacterReplacesTheTextAndCtrlEnterStoresTheRichText) {
    Type("x");
    ASSERT_TRUE(RichShown());
    EXPECT_FALSE(Editor()->isVisible()) << "the rich editor takes the in-place editor's place";
    EXPECT_EQ(Rich()->Text(), "x");
    EXPECT_EQ(grid->Cells(1, 1), BoldNote);
    Type("yz");
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(RichShown());
    // Checked apart from RichShown, which would also be false if only the in-place editor's flag
    // had been cleared.
    EXPECT_FALSE(Rich()->isVisible());
    EXPECT_TRUE(Rtf::IsRtf(grid->Cells(1, 1)));
    EXPECT_EQ(PlainTextOf(grid->Cells(1, 1)), "xyz");
    EXPECT_EQ(grid->ChangedCells().Lines(), QStringList{"1;1"});
    EXPECT_TRUE(grid->hasFocus());
}

TEST_F(RichCellEditor, F2KeepsTheFormattedTextWithTheCaretAtTheEndAndEscapeDropsTheChange) {
    Edit(1, 1);
    ASSERT_TRUE(RichShown());
    EXPECT_EQ(Rich()->Text(), "Some bold text");
    EXPECT_EQ(Rich()->SelLength(), 0);
    EXPECT_EQ(Rich()->SelStart(), Rich()->Text().length());
    EXPECT_EQ(Rich()->parentWidget(), grid.get());
    const QRect cell = grid->CellRect(1, 1).ToQRect();
    EXPECT_TRUE(cell.contains(Rich()->geometry().topLeft())) << "laid over the cell";
    EXPECT_GE(Rich()->geometry().top(), cell.top() + grid->RichTextTopMargin());
    Type("!");
    Key(Qt::Key_Escape);
    EXPECT_FALSE(RichShown());
    EXPECT_EQ(grid->Cells(1, 1), BoldNote);
    EXPECT_TRUE(grid->ChangedCells().Lines().isEmpty());
    EXPECT_TRUE(grid->hasFocus());
}

TEST_F(RichCellEditor, EnterStartsAParagraphAndTheEditorsOwnCommandsFormat) {
    Type("a");
    Key(Qt::Key_Return);
    Type("b");
    ASSERT_TRUE(RichShown()) << "Enter alone does not end the editing";
    // Selects the "b" alone, so Ctrl+B must leave the first paragraph as it is.
    Key(Qt::Key_Left, Qt::ShiftModifier);
    Key(Qt::Key_B, Qt::ControlModifier);
    Key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(PlainTextOf(grid->Cells(1, 1)), "a\nb");
    EXPECT_TRUE(HasBoldText(grid->Cells(1, 1), "b"));
    EXPECT_FALSE(HasBoldText(grid->Cells(1, 1), "a"));
}

TEST_F(RichCellEditor, LeavingTheCellKeepsTheChange) {
    Type("new");
    // Writing to another cell while the editor is open must not disturb the text being edited.
    grid->SetCells(3, 3, "elsewhere");
    Click(3, 3);
    EXPECT_FALSE(RichShown());
    EXPECT_EQ(PlainTextOf(grid->Cells(1, 1)), "new");
    EXPECT_EQ(grid->Col(), 3);
}

TEST_F(RichCellEditor, AcceptingUnchangedTextKeepsTheCellsOwnRichText) {
    Edit(1, 1);
    Key(Qt::Key_Return, Qt::ControlModifier);
    // The very same string is expected, not an equivalent one written anew by the editor. No
    // change is logged either, which also shows that filling a cell with SetCells, as SetUp does,
    // is not logged.
    EXPECT_EQ(grid->Cells(1, 1), BoldNote);
    EXPECT_TRUE(grid->ChangedCells().Lines().isEmpty());
}

TEST_F(RichCellEditor, ItsMenuConfirmsOrCancels) {
    Edit(1, 1);
    ASSERT_TRUE(RichShown());
    // Fetched once and used again after the editor has been closed and reopened, so the items have
    // to outlive the hiding. The two commands and a separator come first, with further items
    // behind them.
    TMenuItem* menu = Rich()->PopupMenu()->Items();
    ASSERT_GT(menu->Count(), 3);
    EXPECT_EQ(menu->Items(0)->Caption(), "Confirm changes");
    EXPECT_EQ(menu->Items(0)->Tag(), 1001);
    EXPECT_EQ(menu->Items(0)->ShortCut(), ShortCut(VK_RETURN, ssCtrl));
    EXPECT_EQ(menu->Items(1)->Caption(), "Cancel changes (Esc)");
    EXPECT_EQ(menu->Items(1)->Tag(), 1002);
    EXPECT_EQ(menu->Items(2)->Caption(), "-");

    Type("?");
    menu->Items(1)->Click();
    EXPECT_FALSE(RichShown());
    EXPECT_EQ(grid->Cells(1, 1), BoldNote);

    Key(Qt::Key_F2);
    ASSERT_TRUE(RichShown());
    // The caret is at the end again and the cancelled "?" is gone, so the stored text has a single
    // one.
    Type("?");
    menu->Items(0)->Click();
    EXPECT_FALSE(RichShown());
    EXPECT_EQ(PlainTextOf(grid->Cells(1, 1)), "Some bold text?");
    EXPECT_TRUE(HasBoldText(grid->Cells(1, 1), "bold")) << "the formatting stays";
}

}  // namespace
