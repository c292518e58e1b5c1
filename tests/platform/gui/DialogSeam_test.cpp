/*
 * Tests file and other dialogs without showing a window. A test queues answers with Script, then
 * runs a dialog or calls Ask directly, which takes a queued answer and records the request it was
 * given. The tests check both directions: what the dialog asked for and what it made of the
 * answer. The script is global state, so each test starts with a reset and ends it afterwards.
 */
#include "platform/gui/DialogSeam.h"
#include "platform/core/Exception.h"
#include "platform/gui/StdFileDialogs.h"

#include <gtest/gtest.h>

namespace {

using DialogSeam::Answer;
using DialogSeam::Kind;

class DialogSeamTest : public testing::Test {
protected:
    void SetUp() override { DialogSeam::ResetScript(); }
    void TearDown() override { DialogSeam::EndScript(); }
};

TEST_F(DialogSeamTest, OpenDialogSendsItsSettingsAndTakesTheAnswer) {
    TOpenDialog dialog(nullptr);
    dialog.SetTitle("Load setting");
    dialog.SetFilter("Rule sets|*.ini;*.rules|All|*.*");
    dialog.SetFileName("/work/old.ini");
    dialog.SetOptions(ofFileMustExist | ofAllowMultiSelect);
    DialogSeam::Script(Kind::OpenFile, Answer::Files({"/data/a.ini", "/data/b.ini"}, 2));

    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "/data/a.ini");
    EXPECT_EQ(dialog.Files(), (QStringList{"/data/a.ini", "/data/b.ini"}));
    EXPECT_EQ(dialog.FilterIndex(), 2);

    ASSERT_EQ(DialogSeam::Requests().size(), 1u);
    const DialogSeam::Request& asked = DialogSeam::Requests().front();
    EXPECT_EQ(asked.kind, Kind::OpenFile);
    EXPECT_EQ(asked.title, "Load setting");
    // Each description gets its patterns in parentheses, separated by spaces instead of
    // semicolons.
    EXPECT_EQ(asked.filters, (QStringList{"Rule sets (*.ini *.rules)", "All (*.*)"}));
    EXPECT_EQ(asked.initialDir, "/work") << "the folder of FileName when InitialDir is empty";
    EXPECT_TRUE(asked.options.testFlag(ofAllowMultiSelect));
}

// A description that shows its patterns already keeps them once; any other gets them added,
// since Qt reads the patterns from the last parentheses.
TEST_F(DialogSeamTest, FilterPatternsAreShownOnce) {
    TOpenDialog dialog(nullptr);
    // The first and third description already end in their patterns, so they stay; (old) is no
    // pattern, so the second gets a further pair of parentheses.
    dialog.SetFilter("Rich text (*.rtf)|*.rtf|Rule sets (old)|*.ini;*.rules|Texts (*.txt *.log)|*.txt;*.log");
    DialogSeam::Script(Kind::OpenFile, Answer::Cancel());
    dialog.Execute();
    ASSERT_EQ(DialogSeam::Requests().size(), 1u);
    EXPECT_EQ(DialogSeam::Requests().front().filters,
              (QStringList{"Rich text (*.rtf)", "Rule sets (old) (*.ini *.rules)", "Texts (*.txt *.log)"}));
}

TEST_F(DialogSeamTest, CancelledDialogChangesNothing) {
    TSaveDialog dialog(nullptr);
    dialog.SetFileName("kept.ini");
    DialogSeam::Script(Kind::SaveFile, Answer::Cancel());
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName(), "kept.ini");
    // Setting FileName alone does not fill Files, and a cancel leaves it that way.
    EXPECT_TRUE(dialog.Files().isEmpty());
}

TEST_F(DialogSeamTest, DefaultExtGoesOnANameWithoutExtension) {
    const struct {
        const char* defaultExt;
        const char* chosen;
        const char* result;
    } cases[] = {
        {"ini", "/d/rules", "/d/rules.ini"},
        {".ini", "/d/rules", "/d/rules.ini"},
        {"ini", "/d/rules.txt", "/d/rules.txt"},
        {"", "/d/rules", "/d/rules"},
    };
    // The leading dot is optional in DefaultExt, an extension the name already has wins, and an
    // empty default adds nothing.
    for (const auto& c : cases) {
        TSaveDialog dialog(nullptr);
        dialog.SetDefaultExt(c.defaultExt);
        DialogSeam::Script(Kind::SaveFile, Answer::Files({c.chosen}));
        ASSERT_TRUE(dialog.Execute());
        EXPECT_EQ(dialog.FileName(), c.result) << c.defaultExt << " " << c.chosen;
        // Requests pile up over the loop, so the last one belongs to this case; the dot has been
        // stripped by then.
        EXPECT_EQ(DialogSeam::Requests().back().defaultExt, QString(c.defaultExt).remove(u'.'));
    }
}

TEST_F(DialogSeamTest, AnswersAreTakenInOrderByKind) {
    DialogSeam::Script(Kind::Folder, Answer::Text("/picked"));
    DialogSeam::Script(Kind::Color, Answer::Chosen(clRed));
    DialogSeam::Script(Kind::Message, Answer::Button(QMessageBox::No));

    DialogSeam::Request folder;
    folder.kind = Kind::Folder;
    EXPECT_EQ(DialogSeam::Ask(folder).text, "/picked");
    DialogSeam::Request color;
    color.kind = Kind::Color;
    EXPECT_EQ(DialogSeam::Ask(color).color, clRed);
    DialogSeam::Request message;
    message.kind = Kind::Message;
    EXPECT_EQ(DialogSeam::Ask(message).button, QMessageBox::No);
    EXPECT_EQ(DialogSeam::PendingAnswers(), 0);
}

TEST_F(DialogSeamTest, DialogWithoutItsAnswerFailsInsteadOfWaiting) {
    TOpenDialog dialog(nullptr);
    dialog.SetTitle("Load setting");
    // Caught by hand because the message is checked too, not just the type; it names the kind and
    // the title to tell which answer a test forgot.
    try {
        dialog.Execute();
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "No scripted answer for the open-file dialog \"Load setting\"");
    }

    // The queued folder answer does not serve an open-file request, though it is the only one
    // there.
    DialogSeam::Script(Kind::Folder, Answer::Text("/x"));
    EXPECT_THROW(dialog.Execute(), Exception) << "an answer for another kind of dialog";

    // TearDown ends the script once more, so EndScript has to bear being called twice.
    DialogSeam::EndScript();
    EXPECT_THROW(dialog.Execute(), Exception) << "a real dialog cannot be answered off-screen";
}

}  // namespace
