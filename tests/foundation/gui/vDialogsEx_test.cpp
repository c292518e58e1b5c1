/*
 * Tests file, folder and font dialogs through DialogSeam, which supplies scripted answers and
 * records each request. Tests that run a dialog script its answer first, then check both the
 * result and what was asked. New file dialogs take their options and an initialising event from
 * the shared vDBToolCfg, so the fixture saves that block and restores it.
 */
#include "platform/gui/DialogSeam.h"
#include "foundation/gui/vDialogsEx.h"
#include "foundation/gui/VemoCompGlobalCfg.h"
#include "platform/gui/TFont.h"

#include <gtest/gtest.h>

namespace {

using DialogSeam::Answer;
using DialogSeam::Kind;

class vDialogsEx : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier test may have left, since the tests count requests and read the
        // first one.
        DialogSeam::ResetScript();
        savedCfg_ = VemoCompConfig().vDBToolCfg;
    }
    void TearDown() override {
        // This also removes an event handler set by a test, whose lambda refers to a local list
        // that is gone by now.
        VemoCompConfig().vDBToolCfg = savedCfg_;
        DialogSeam::ResetScript();
        DialogSeam::EndScript();
    }

private:
    TvDBToolCfg savedCfg_;
};

TEST_F(vDialogsEx, FileDialogsTakeTheOptionsConfiguredWhenTheyAreCreated) {
    // Built before the configuration changes, to show that the options are copied at creation and
    // not looked up later.
    TvOpenDialog before(nullptr);
    EXPECT_EQ(before.Options(), ofNoChangeDir | ofFileMustExist | ofEnableSizing);

    VemoCompConfig().vDBToolCfg.FileDialog_Options = ofAllowMultiSelect | ofHideReadOnly;
    TvOpenDialog open(nullptr);
    TvSaveDialog save(nullptr);
    EXPECT_EQ(open.Options(), ofAllowMultiSelect | ofHideReadOnly);
    EXPECT_EQ(save.Options(), ofAllowMultiSelect | ofHideReadOnly);
    EXPECT_EQ(before.Options(), ofNoChangeDir | ofFileMustExist | ofEnableSizing);
}

TEST_F(vDialogsEx, InitDialogEventSeesEveryNewFileDialogAfterItsOptionsAreSet) {
    QList<QObject*> seen;
    VemoCompConfig().vDBToolCfg.FileDialog_InitDialogEvent = [&seen](QObject* sender) {
        seen.append(sender);
        // The cast has to succeed for the save dialog too, so that class must stay derived from
        // TOpenDialog.
        auto* dialog = qobject_cast<TOpenDialog*>(sender);
        dialog->SetOptions(dialog->Options() | ofOverwritePrompt);
    };
    TvOpenDialog open(nullptr);
    TvSaveDialog save(nullptr);
    EXPECT_EQ(seen, QList<QObject*>({&open, &save}));
    // The handler's flag and the configured one are both present. Had the configured options been
    // assigned after the event, the added prompt flag would be lost.
    EXPECT_TRUE(save.Options().testFlag(ofOverwritePrompt));
    EXPECT_TRUE(save.Options().testFlag(ofFileMustExist));
}

TEST_F(vDialogsEx, OpenDialogRunsThroughTheSeamWithItsOptions) {
    TvOpenDialog open(nullptr);
    // The answer must be in place before Execute() asks for it.
    DialogSeam::Script(Kind::OpenFile, Answer::Files({"/tmp/a.txt"}));
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName(), u"/tmp/a.txt");
    ASSERT_EQ(DialogSeam::Requests().size(), 1u);
    EXPECT_EQ(DialogSeam::Requests()[0].options, open.Options());
}

TEST_F(vDialogsEx, SelectFolderAsksWithTitleAndStartFolder) {
    DialogSeam::Script(Kind::Folder, Answer::Text("/data/forms"));
    EXPECT_EQ(SelectFolder("Directory", "/data"), u"/data/forms");
    ASSERT_EQ(DialogSeam::Requests().size(), 1u);
    EXPECT_EQ(DialogSeam::Requests()[0].kind, Kind::Folder);
    EXPECT_EQ(DialogSeam::Requests()[0].title, u"Directory");
    EXPECT_EQ(DialogSeam::Requests()[0].initialDir, u"/data");
}

TEST_F(vDialogsEx, SelectFolderCancelledGivesEmptyTextAndAnEmptyTitleStaysEmpty) {
    DialogSeam::Script(Kind::Folder, Answer::Cancel());
    // Empty text is how the caller learns of the cancelling.
    EXPECT_EQ(SelectFolder("", "/data"), QString());
    EXPECT_TRUE(DialogSeam::Requests()[0].title.isEmpty());
}

TEST_F(vDialogsEx, SelectFontConfirmedCopiesTheChosenFontBack) {
    TFont font;
    font.SetName("DejaVu Sans");
    font.SetHeight(-11);
    font.SetColor(clRed);
    QFont chosen("DejaVu Serif");
    chosen.setPixelSize(16);
    chosen.setBold(true);
    DialogSeam::Script(Kind::Font, Answer::Chosen(chosen));

    ASSERT_TRUE(SelectFont(font));
    EXPECT_EQ(DialogSeam::Requests()[0].font.family(), u"DejaVu Sans");
    // Height and pixel size differ in sign: -11 reaches the dialog as 11, and the chosen 16 comes
    // back as -16.
    EXPECT_EQ(DialogSeam::Requests()[0].font.pixelSize(), 11);
    EXPECT_EQ(font.Name(), u"DejaVu Serif");
    EXPECT_EQ(font.Height(), -16);
    EXPECT_EQ(font.Style(), TFontStyles(fsBold));
    // A QFont carries no colour, so the red set before must survive the copy.
    EXPECT_EQ(font.Color(), clRed);
}

TEST_F(vDialogsEx, SelectFontCancelledLeavesTheFontUntouched) {
    TFont font;
    font.SetName("DejaVu Sans");
    font.SetHeight(-11);
    // The cancelled answer still carries a different font, so code that ignored the refusal would
    // be caught by the changed name.
    DialogSeam::Answer cancelled = Answer::Chosen(QFont("DejaVu Serif"));
    cancelled.accepted = false;
    DialogSeam::Script(Kind::Font, cancelled);

    EXPECT_FALSE(SelectFont(font));
    EXPECT_EQ(font.Name(), u"DejaVu Sans");
    EXPECT_EQ(font.Height(), -11);
    EXPECT_EQ(font.Style(), TFontStyles());
}

}  // namespace
