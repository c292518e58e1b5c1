/*
 * Runs tests, updates and restores from the main window on a copy of the example forms, and
 * compares the log in the memo, the log file and the bytes of the forms with each other. A test
 * opens the window, sets the directory, types the rules, clicks and waits for RunEnded; what
 * stands between click and wait happens while the run works. Dialog answers are scripted before
 * the click that needs them. Closing the window writes its settings, so the settings file is read,
 * here or by the command line, only after Close.
 */
#include "MainFixture.h"

#include "core/RunSettings.h"
#include "gui/FormDiffDlg.h"
#include "gui/RestoreRunDlg.h"
#include "platform/gui/StdListBox.h"
#include "platform/gui/TStrings.h"

#include "display/vHTMLLabel.h"
#include "display/vURLLabel.h"
#include "platform/gui/StdEdit.h"
#include "platform/gui/StdLogView.h"
#include "platform/gui/StdPanel.h"
#include "platform/gui/StdProgressBar.h"

#include <QDirIterator>
#include <QElapsedTimer>

namespace {

using MainWindowRun = MainWindowFixture;

// Only four of the seven cells are given; TypeRules takes the missing ones as empty and skips
// them.
const QList<QStringList> kFontRules = {
    {"*", "Font.Name", "", "'Segoe UI'"},
    {"TMemo", "Font.Name", "", "'Consolas'"},
};

// A double click on the first line of the log that starts with text, as a user gives it.
void DoubleClickLine(TLogView& log, const QString& text) {
    // Without a match, line ends at LineCount and the assertion leaves this function only; the
    // calling test goes on.
    int line = 0;
    while (line < log.LineCount() && !log.Line(line).startsWith(text))
        ++line;
    ASSERT_LT(line, log.LineCount()) << text.toStdString();
    log.SetCaretPos(QPoint(0, line));  // into sight
    // The rectangle is asked for after the line was brought into sight. The click then goes to the
    // child widget under its centre, with the point converted to that child's coordinates.
    const QPoint point = log.LineRect(line).center();
    QWidget* under = log.childAt(point);
    ASSERT_NE(under, nullptr);
    QTest::mouseDClick(under, Qt::LeftButton, {}, under->mapFrom(&log, point));
}

// The memo's lines as the log file holds them.
QByteArray AsLogFile(const QString& memoText) {
    // The memo puts a line feed between lines and none after the last, while the file ends every
    // line with CR LF: "a\nb" becomes "a\r\nb\r\n".
    return memoText.split(u'\n').join(QStringLiteral("\r\n")).toUtf8() + "\r\n";
}

TEST_F(MainWindowRun, TestRunShowsTheLogTheCommandLinePrintsAndChangesNothing) {
    Open();
    Find<TEdit>("eDir")->SetText(forms_);
    TypeRules(kFontRules);
    // Taken before the run, to show afterwards that a test run wrote nothing to the form.
    const QByteArray before = ReadFile(forms_ + QStringLiteral("/MainForm.dfm"));
    RunAndWait("btTest");

    const QString memo = Find<TLogView>("m")->Text();
    EXPECT_TRUE(memo.endsWith(QStringLiteral("\nFINISHED.")));
    EXPECT_TRUE(memo.contains(QStringLiteral(">> SET NEW VALUE: 'Segoe UI'.")));
    EXPECT_EQ(ReadFile(OnlyLogFolder(forms_) + QStringLiteral("/_log.txt")), AsLogFile(memo));
    EXPECT_EQ(ReadFile(forms_ + QStringLiteral("/MainForm.dfm")), before);

    // The same rules and tree through the command line, from the settings file the window saved.
    Close();
    const auto [status, out] = RunProgram({"run", forms_, "--rules", settings_, "--test"});
    EXPECT_EQ(status, 0);
    // The program ends its last line with a line feed, which the memo's text does not have.
    EXPECT_EQ(out.toStdString(), QString(memo + u'\n').toStdString());
}

// A run that reports faster than the window shows: every line once and in order, as the log
// file has it, however many the window takes at a time.
TEST_F(MainWindowRun, ALongLogShowsEveryLineOnceInOrder) {
    const QString big = temp_.filePath(QStringLiteral("big"));
    // With 1500 forms, the 6000 lines asked for below come to a little over four for each form.
    Replicate(forms_ + QStringLiteral("/MainForm.dfm"), big, 1500);
    Open();
    Find<TEdit>("eDir")->SetText(big);
    TypeRules(kFontRules);
    RunAndWait("btTest");
    const QString memo = Find<TLogView>("m")->Text();
    // Makes sure the log was long enough to come to the window in many portions.
    EXPECT_GT(memo.count(u'\n'), 6000);
    EXPECT_EQ(ReadFile(OnlyLogFolder(big) + QStringLiteral("/_log.txt")), AsLogFile(memo));
}

TEST_F(MainWindowRun, UpdateRewritesTheFormsAsTheCommandLineDoes) {
    const QString twin = temp_.filePath(QStringLiteral("twin"));
    // Copied before the window's run, so that both runs start from the same bytes.
    CopyTree(forms_, twin);
    Open();
    Find<TEdit>("eDir")->SetText(forms_);
    TypeRules(kFontRules);
    RunAndWait("btRun");
    EXPECT_TRUE(Find<TLogView>("m")->Text().endsWith(QStringLiteral("FINISHED.")));
    Close();

    // No --test here: the program rewrites the twin as the window rewrote its own tree.
    ASSERT_EQ(RunProgram({"run", twin, "--rules", settings_}).first, 0);
    int compared = 0;
    for (QDirIterator it(forms_, {"*.dfm"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();
         ++compared) {
        // The part of the path below forms_ is put behind twin, so legacy/AboutBox.dfm is compared
        // with the same form in the other tree.
        const QString path = it.next();
        const QString twinPath = twin + path.mid(forms_.size());
        EXPECT_EQ(ReadFile(path), ReadFile(twinPath)) << path.toStdString();
    }
    // A loop that found no forms would pass without comparing anything.
    EXPECT_GT(compared, 3);
    EXPECT_TRUE(ReadFile(forms_ + QStringLiteral("/MainForm.dfm")).contains("'Segoe UI'"));
    // The backup keeps the form's name with the ending df_bak, in the folder of the run's log.
    EXPECT_TRUE(QFileInfo::exists(OnlyLogFolder(forms_) + QStringLiteral("/MainForm.df_bak")));
}

TEST_F(MainWindowRun, ControlsAreDisabledWhileARunWorksAndProgressIsShown) {
    Open();
    Find<TEdit>("eDir")->SetText(forms_);
    TypeRules(kFontRules);
    // The spy has to exist before the click, or a quick run could end unheard.
    QSignalSpy ended(window_.get(), &TMain::RunEnded);
    ClickButton("btTest");
    // The click returns while the run is still working.
    EXPECT_TRUE(window_->Running());
    for (const char* name : {"btRun", "btTest", "btClear", "btLoad", "btSave"})
        EXPECT_FALSE(Find<TControl>(name)->Enabled()) << name;
    EXPECT_FALSE(Find<TButton>("btTest")->Widget()->isEnabled()) << "greyed, not only refusing";
    EXPECT_TRUE(Find<TControl>("pnRun")->Visible());
    EXPECT_TRUE(Find<TControl>("btCancel")->Enabled());
    // The commands do nothing while a run works, whatever calls them.
    window_->btClearClick(nullptr);
    ASSERT_TRUE(ended.wait(120000));
    for (const char* name : {"btRun", "btTest", "btClear", "btLoad", "btSave"})
        EXPECT_TRUE(Find<TControl>(name)->Enabled()) << name;
    EXPECT_FALSE(Find<TControl>("pnRun")->Visible());
    EXPECT_EQ(window_->Rules().size(), 2);
    // A finished run leaves the bar full, which is what the next run has to reset.
    EXPECT_EQ(Find<TProgressBar>("pbRun")->Position(), Find<TProgressBar>("pbRun")->Max());
    // The next run's progress starts again from nothing.
    ClickButton("btTest");
    // Looked at straight after the click, before the event loop can bring any progress of the new
    // run.
    EXPECT_EQ(Find<TProgressBar>("pbRun")->Position(), 0);
    EXPECT_TRUE(Find<TControl>("lbProgress")->property("Caption").toString().isEmpty());
    // The wait counts only signals that come after it began, so the first run's end does not
    // satisfy it.
    ASSERT_TRUE(ended.wait(120000));
}

TEST_F(MainWindowRun, CancelStopsAfterTheFormInHandAndTheLogSaysSo) {
    // Enough forms that the run is still working when the cancel comes.
    const QString big = temp_.filePath(QStringLiteral("big"));
    Replicate(forms_ + QStringLiteral("/MainForm.dfm"), big, 400);
    // The bytes every copy starts with, used below to tell the forms not reached from those
    // rewritten.
    const QByteArray original = ReadFile(forms_ + QStringLiteral("/MainForm.dfm"));
    Open();
    Find<TEdit>("eDir")->SetText(big);
    TypeRules(kFontRules);
    QSignalSpy ended(window_.get(), &TMain::RunEnded);
    ClickButton("btRun");
    ASSERT_TRUE(window_->Running());
    // As soon as the window has shown the first log lines.
    QElapsedTimer guard;
    guard.start();
    // Waiting in steps of 5 ms lets the window handle its events and show the log. The guard ends
    // the loop after a minute if no line comes.
    while (Find<TLogView>("m")->Text().isEmpty() && guard.elapsed() < 60000)
        QTest::qWait(5);
    ClickButton("btCancel");
    ASSERT_TRUE(ended.wait(120000));

    const QString memo = Find<TLogView>("m")->Text();
    const QStringList lines = memo.split(u'\n');
    ASSERT_GE(lines.size(), 2);
    // A cancelled run still gives its counts: they stand in the line before last, and the last
    // line says it was cancelled.
    EXPECT_TRUE(lines.last().startsWith(QStringLiteral("CANCELLED after "))) << lines.last().toStdString();
    EXPECT_TRUE(lines[lines.size() - 2].startsWith(QStringLiteral("Files to update: ")));
    EXPECT_EQ(ReadFile(OnlyLogFolder(big) + QStringLiteral("/_log.txt")), AsLogFile(memo));
    int rewritten = 0, untouched = 0;
    for (QDirIterator it(big, {"MainForm.dfm"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QByteArray bytes = ReadFile(it.next());
        // A form that is neither the original nor complete to its final "end" is counted in
        // neither group. One form cut off in the middle would make the sum 399 instead of 400.
        if (bytes == original)
            ++untouched;
        else if (bytes.contains("'Segoe UI'") && bytes.endsWith("end\r\n"))
            ++rewritten;
    }
    EXPECT_EQ(rewritten + untouched, 400) << "every form either as it was or fully rewritten";
    EXPECT_GT(untouched, 0) << "the run stopped early";
    // The log names each rewritten form once and none of those the run did not reach.
    EXPECT_EQ(memo.count(QStringLiteral("MainForm.dfm")), rewritten);

    // The next run can be cancelled again.
    ClickButton("btTest");
    EXPECT_TRUE(Find<TControl>("btCancel")->Enabled());
    // This run is left to end by itself, so that the window is not destroyed in the middle of it.
    ASSERT_TRUE(ended.wait(120000));
}

// Another run holding the directory: the log says the run waits for it, and Cancel ends the
// wait with nothing written.
TEST_F(MainWindowRun, ARunWaitingForAnotherRunSaysSoAndCancelEndsTheWait) {
    // Maps each path to its bytes, so a file added or removed shows up as well as a changed one.
    const QMap<QString, QByteArray> before = TestFiles::TreeBytes(forms_);
    // Holds the directory until the test ends, so the wait below can end only through Cancel.
    const TestFiles::OtherRunOnDirectory otherRun(forms_);
    ASSERT_TRUE(otherRun.Held());
    Open();
    Find<TEdit>("eDir")->SetText(forms_);
    TypeRules(kFontRules);
    QSignalSpy ended(window_.get(), &TMain::RunEnded);
    ClickButton("btRun");
    const QString waiting = QStringLiteral("Waiting for another run on \"%1\" to finish.").arg(forms_);
    QElapsedTimer guard;
    guard.start();
    // Compared whole: while the run waits, the log has this line and no other.
    while (Find<TLogView>("m")->Text() != waiting && guard.elapsed() < 60000)
        QTest::qWait(5);
    EXPECT_EQ(Find<TLogView>("m")->Text(), waiting);
    EXPECT_TRUE(window_->Running());
    ClickButton("btCancel");
    ASSERT_TRUE(ended.wait(60000));
    EXPECT_EQ(Find<TLogView>("m")->Text(),
              waiting + QStringLiteral("\nCANCELLED while waiting for another run on \"%1\" to finish: nothing was "
                                       "changed.")
                            .arg(forms_));
    EXPECT_EQ(TestFiles::TreeBytes(forms_), before);
}

// A restore waits for another run on the directory as a run does, and Cancel ends its wait.
TEST_F(MainWindowRun, ARestoreWaitingForAnotherRunEndsOnCancel) {
    Open();
    Find<TEdit>("eDir")->SetText(forms_);
    TypeRules(kFontRules);
    // A real run comes first, since the restore needs backups to offer.
    RunAndWait("btRun");
    // The state after the run, with its rewritten forms, is what the cancelled restore has to
    // leave.
    const QMap<QString, QByteArray> before = TestFiles::TreeBytes(forms_);
    // Taken only now; held any earlier, it would have kept the run above waiting too.
    const TestFiles::OtherRunOnDirectory otherRun(forms_);
    ASSERT_TRUE(otherRun.Held());
    // The answer acts inside the modal dialog. The cast to a reference throws if another kind of
    // form opens, so a wrong dialog cannot pass for this one.
    DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([&](TForm& form) {
                           QTest::mouseClick(dynamic_cast<TRestoreRunDlg&>(form).btRestore->Widget(),
                                             Qt::LeftButton);
                       }));
    QSignalSpy ended(window_.get(), &TMain::RunEnded);
    ClickLink("btRestore");
    const QString waiting = QStringLiteral("Waiting for another run on \"%1\" to finish.").arg(forms_);
    QElapsedTimer guard;
    guard.start();
    // Only the end of the log is compared, so lines before the waiting message do not matter.
    while (!Find<TLogView>("m")->Text().endsWith(waiting) && guard.elapsed() < 60000)
        QTest::qWait(5);
    ASSERT_TRUE(Find<TLogView>("m")->Text().endsWith(waiting)) << Find<TLogView>("m")->Text().toStdString();
    ClickButton("btCancel");
    ASSERT_TRUE(ended.wait(60000));
    EXPECT_TRUE(Find<TLogView>("m")->Text().endsWith(
        waiting + QStringLiteral("\nCANCELLED while waiting for another run on \"%1\" to finish: nothing was "
                                 "changed.")
                      .arg(forms_)))
        << Find<TLogView>("m")->Text().toStdString();
    EXPECT_EQ(TestFiles::TreeBytes(forms_), before);
}

// "Restore a run...": the runs with backups listed latest first with their counts; the picked
// one is restored on the worker, its lines in the memo, and the tree is as before the run.
TEST_F(MainWindowRun, RestoreARunPutsItsFormsBack) {
    const QString before = temp_.filePath(QStringLiteral("before"));
    // The forms as they were before any run, to compare with after the restore.
    CopyTree(forms_, before);
    Open();
    Find<TEdit>("eDir")->SetText(forms_);
    TypeRules(kFontRules);
    RunAndWait("btTest");  // a test run has nothing to restore and is not listed
    RunAndWait("btRun");
    const QStringList runLog = Find<TLogView>("m")->Text().split(u'\n');
    // The last line is FINISHED. and the counts stand just before it. On a log too short for that,
    // value gives an empty string and the assertion below reports it.
    const QString counts = runLog.value(runLog.size() - 2);
    ASSERT_TRUE(counts.startsWith(QStringLiteral("Files to update: 3;"))) << counts.toStdString();
    QStringList listed;
    DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([&](TForm& form) {
                           auto& dialog = dynamic_cast<TRestoreRunDlg&>(form);
                           // Copied while the dialog is open, to be checked after the restore.
                           listed = dialog.lbxRuns->Items()->List().Lines();
                           QTest::mouseClick(dialog.btRestore->Widget(), Qt::LeftButton);
                       }));
    QSignalSpy ended(window_.get(), &TMain::RunEnded);
    // When the click returns, the dialog has been answered and the restore is still working, so
    // the next checks see the window busy.
    ClickLink("btRestore");
    // Works as a run does: the run buttons disabled, its progress and Cancel shown.
    EXPECT_FALSE(Find<TControl>("btRun")->Enabled());
    EXPECT_TRUE(Find<TControl>("pnRun")->isVisibleTo(window_.get()));
    ASSERT_TRUE(ended.wait(120000)) << "the restore did not end";
    EXPECT_TRUE(Find<TControl>("btRun")->Enabled());

    // Two runs were made and one is listed: the test run is left out.
    ASSERT_EQ(listed.size(), 1);
    // The entry ends with three blanks and the very counts line of that run's log.
    EXPECT_TRUE(listed[0].endsWith(QStringLiteral("   ") + counts)) << listed[0].toStdString();
    const QString memo = Find<TLogView>("m")->Text();
    EXPECT_TRUE(memo.contains(forms_ + QStringLiteral("/MainForm.dfm  >> RESTORED FROM MainForm.df_bak")))
        << memo.toStdString();
    // The three forms the run updated are the three restored.
    EXPECT_TRUE(
        memo.endsWith(QStringLiteral("Forms restored: 3; already as before the run: 0; changed since the run "
                                     "and left as they are: 0")))
        << memo.toStdString();
    // Walks the saved copy rather than forms_, so a form missing after the restore is not passed
    // over.
    for (QDirIterator it(before, {"*.dfm"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        EXPECT_EQ(ReadFile(forms_ + path.mid(before.size())), ReadFile(path)) << path.toStdString();
    }
}

TEST_F(MainWindowRun, ExactObjectScopeIsUsedByTheRunAndRemembered) {
    Open();
    Find<TEdit>("eDir")->SetText(forms_);
    // A rule for the form alone: under the exact scope its children's fonts stay.
    TypeRules({{"TMainForm", "Font.Name", "", "'Segoe UI'"}});
    RunAndWait("btTest");
    // Counts the changes of the run made before the box is ticked. It may reach the form's
    // children too, so its count has to be at least that of the exact scope.
    const int firstEnd = int(Find<TLogView>("m")->Text().count(QStringLiteral("SET NEW VALUE")));
    QTest::mouseClick(Find<TCheckBox>("chExactScope")->Widget(), Qt::LeftButton);
    RunAndWait("btTest");
    const int exact = int(Find<TLogView>("m")->Text().count(QStringLiteral("SET NEW VALUE")));
    // The form's own font is the one change left.
    EXPECT_EQ(exact, 1);
    EXPECT_GE(firstEnd, exact);
    Close();
    // The window is gone by now and has written the scope to the settings file.
    EXPECT_EQ(ReadRunSettings(settings_).scope, ObjectScope::Exact);
}

TEST_F(MainWindowRun, BinaryFormsAndFormFileMasksAreUsedByTheRunAndRemembered) {
    Open();
    Find<TEdit>("eDir")->SetText(forms_);
    TypeRules(kFontRules);
    const QString about = forms_ + QStringLiteral("/legacy/AboutBox.dfm");
    // With the box not yet ticked, the binary form is named in the log and skipped.
    RunAndWait("btTest");
    EXPECT_TRUE(
        Find<TLogView>("m")->Text().contains(about + QStringLiteral("  >> SKIPPED: binary form file\n")));
    QTest::mouseClick(Find<TCheckBox>("chBinaryForms")->Widget(), Qt::LeftButton);
    // Two masks with a semicolon between them. The second one matches only the file written below.
    Find<TEdit>("eForms")->SetText(QStringLiteral("*.dfm;*.notes"));
    QFile notes(forms_ + QStringLiteral("/Order.notes"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    // A form in text with another ending. Its font differs from the one the first rule sets, so
    // the run has a change to log for it.
    notes.write("object Notes: TNotes\r\n  Font.Name = 'Arial'\r\nend\r\n");
    notes.close();
    RunAndWait("btTest");
    const QString memo = Find<TLogView>("m")->Text();
    EXPECT_TRUE(memo.contains(about + QStringLiteral("  >> BINARY FORM FILE\nLine 12, Object: AboutBox")))
        << memo.toStdString();
    // The path followed by a line break is how the log names a form in text; a binary form has a
    // remark behind its path.
    EXPECT_TRUE(memo.contains(forms_ + QStringLiteral("/Order.notes\n")));
    // Its changes show in its text form.
    QString diff;
    DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([&](TForm& shown) {
                           auto& dialog = dynamic_cast<TFormDiffDlg&>(shown);
                           diff = dialog.mDiff->Text();
                           QTest::mouseClick(dialog.btClose->Widget(), Qt::LeftButton);
                       }));
    DoubleClickLine(*Find<TLogView>("m"), about + QStringLiteral("  >> BINARY FORM FILE"));
    EXPECT_TRUE(diff.contains(QStringLiteral("\n-  Font.Name = 'MS Sans Serif'\n+Font.Name = 'Segoe UI'\n")))
        << diff.toStdString();
    Close();
    const RunSettings settings = ReadRunSettings(settings_);
    EXPECT_TRUE(settings.updateBinary);
    EXPECT_EQ(settings.formMasks, u"*.dfm;*.notes");
}

// After a test run, a double click on a form's path or on one of its changes in the log shows
// that form's diff; elsewhere nothing opens.
TEST_F(MainWindowRun, DoubleClickOnAFormInTheLogShowsItsChanges) {
    // A real run shows what it wrote, as a test run shows what it would write.
    for (const char* button : {"btTest", "btRun"}) {
        // Names the button in the message of a failed check, as both passes run the same lines.
        SCOPED_TRACE(button);
        Open();
        Find<TEdit>("eDir")->SetText(forms_);
        TypeRules(kFontRules);
        RunAndWait(button);
        TLogView& log = *Find<TLogView>("m");
        const auto clickLine = [&](const QString& text) { DoubleClickLine(log, text); };
        const QString form = forms_ + QStringLiteral("/MainForm.dfm");
        // The form's path and a line of one of its changes must both lead to the diff of the same
        // form.
        for (const QString& line : {form, QStringLiteral("Line 11, Object: MainForm")}) {
            // New for each click, so a dialog that did not open cannot pass with the texts of the
            // one before.
            QString caption;
            QString diff;
            DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([&](TForm& shown) {
                                   auto& dialog = dynamic_cast<TFormDiffDlg&>(shown);
                                   caption = dialog.Caption();
                                   diff = dialog.mDiff->Text();
                                   QTest::mouseClick(dialog.btClose->Widget(), Qt::LeftButton);
                               }));
            clickLine(line);
            EXPECT_EQ(caption, "Changes of " + form) << line.toStdString();
            EXPECT_TRUE(diff.startsWith(QStringLiteral("@@ -"))) << diff.toStdString();
            EXPECT_TRUE(
                diff.contains(QStringLiteral("\n-  Font.Name = 'MS Sans Serif'\n+Font.Name = 'Segoe UI'\n")))
                << diff.toStdString();
        }
        clickLine(QStringLiteral("FINISHED."));  // no dialog is scripted: one that opened would fail
        // The next pass opens a new window, and this one must be gone before it.
        Close();
    }
}

// The log shows its end when a run or a restore ends, however long it is.
TEST_F(MainWindowRun, TheLogFollowsToItsEndAfterARunAndAfterARestore) {
    const QString big = temp_.filePath(QStringLiteral("big"));
    // Sixty forms give a log longer than the view. That is asserted after the run and again after
    // the restore, since a log that fits would always have its end in sight.
    Replicate(forms_ + QStringLiteral("/MainForm.dfm"), big, 60);
    Open();
    Find<TEdit>("eDir")->SetText(big);
    TypeRules(kFontRules);
    TLogView& log = *Find<TLogView>("m");
    // With 100 lines and 20 in sight, the end shows from TopLine 80 on, as 80 + 20 reaches 100; at
    // 79 the last line is still hidden.
    const auto endInSight = [&] { return log.TopLine() + log.VisibleLines() >= log.LineCount(); };
    RunAndWait("btRun");
    ASSERT_GT(log.LineCount(), log.VisibleLines());
    EXPECT_TRUE(endInSight());
    DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([&](TForm& form) {
                           QTest::mouseClick(dynamic_cast<TRestoreRunDlg&>(form).btRestore->Widget(),
                                             Qt::LeftButton);
                       }));
    QSignalSpy ended(window_.get(), &TMain::RunEnded);
    ClickLink("btRestore");
    ASSERT_TRUE(ended.wait(120000));
    ASSERT_GT(log.LineCount(), log.VisibleLines());
    // The summary is the last line of the log, so its being in sight is what the next check
    // proves.
    EXPECT_TRUE(log.Line(log.LineCount() - 1).startsWith(QStringLiteral("Forms restored: 60;")));
    EXPECT_TRUE(endInSight()) << "the summary is in sight";
}

// A run killed before its end (its log has no last line) is listed as one that did not finish,
// and restored all the same.
TEST_F(MainWindowRun, ARunThatDidNotFinishIsListedAndRestored) {
    Open();
    Find<TEdit>("eDir")->SetText(forms_);
    TypeRules(kFontRules);
    RunAndWait("btRun");
    const QString log = OnlyLogFolder(forms_) + QStringLiteral("/_log.txt");
    QByteArray cut = ReadFile(log);
    // Drops the counts and all that follows, so the log breaks off as that of a killed run does.
    // The backups beside it stay whole.
    cut.truncate(cut.indexOf("Files to update"));
    QFile file(log);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(cut);
    file.close();
    QStringList listed;
    DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([&](TForm& form) {
                           auto& dialog = dynamic_cast<TRestoreRunDlg&>(form);
                           listed = dialog.lbxRuns->Items()->List().Lines();
                           QTest::mouseClick(dialog.btRestore->Widget(), Qt::LeftButton);
                       }));
    QSignalSpy ended(window_.get(), &TMain::RunEnded);
    ClickLink("btRestore");
    ASSERT_TRUE(ended.wait(120000)) << "the restore did not end";
    ASSERT_EQ(listed.size(), 1);
    // The remark stands where a finished run has its counts.
    EXPECT_TRUE(listed[0].endsWith(QStringLiteral("   did not finish"))) << listed[0].toStdString();
    const QString memo = Find<TLogView>("m")->Text();
    EXPECT_TRUE(memo.startsWith(QStringLiteral("The run did not finish"))) << memo.toStdString();
    // The missing end of the log costs nothing: all three forms come back.
    EXPECT_TRUE(
        memo.endsWith(QStringLiteral("Forms restored: 3; already as before the run: 0; changed since "
                                     "the run and left as they are: 0")))
        << memo.toStdString();
}

// An error in the middle of a run: the box says it, and the log ends saying the run stopped
// and which form was not saved, without the summary.
TEST_F(MainWindowRun, ARunStoppedByAnErrorSaysSoAtTheEndOfItsLog) {
    // A plain file takes the name of the backup folder, so the run cannot create the folder and
    // fails at its first backup.
    QFile blocker(forms_ + QStringLiteral("/_backup_log"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    Open();
    Find<TEdit>("eDir")->SetText(forms_);
    // Backups have to be on, or the run would not need the blocked folder for them.
    Find<TCheckBox>("chBackup")->SetChecked(true);
    TypeRules(kFontRules);
    ShownMessage shown;
    AnswerMessageBox(shown);
    RunAndWait("btRun");
    ASSERT_EQ(shown.paragraphs.size(), 1);
    const QString log = Find<TLogView>("m")->Text();
    // The log's last line ends with the same text the message box showed.
    EXPECT_TRUE(log.endsWith(QStringLiteral(" was not saved: ") + shown.paragraphs[0])) << log.toStdString();
    // Section -1 is the last line. It says 0 because the very first form could not be saved.
    EXPECT_TRUE(log.section(u'\n', -1).startsWith(QStringLiteral("STOPPED after 0 of ")))
        << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("Files to update")));
}

TEST_F(MainWindowRun, AnErrorEndsTheRunInAMessageBoxWithItsText) {
    Open();
    Find<TEdit>("eDir")->SetText(forms_);
    // The bracket opens a set of characters that is never closed, which makes the class name an
    // invalid mask.
    TypeRules({{"T[", "Tag", "", "1"}});
    ShownMessage shown;
    AnswerMessageBox(shown);
    // RunEnded comes after an error too; without it the wait here would time out.
    RunAndWait("btRun");
    EXPECT_EQ(shown.caption, "Error");
    // The text names the rule by its row and the cell by its column, so the user can find the
    // mask.
    EXPECT_EQ(shown.paragraphs, QStringList{"Rule 1, Class name: 'T[' is an invalid mask at (2)"});
    // The window has to be ready for another run after the error.
    EXPECT_TRUE(Find<TControl>("btRun")->Enabled());
    EXPECT_FALSE(Find<TLogView>("m")->Text().contains(QStringLiteral("FINISHED.")));
}

TEST_F(MainWindowRun, ClosingWhileARunWorksStopsItFirst) {
    const QString big = temp_.filePath(QStringLiteral("big"));
    // Enough forms that the run is most likely still working when the window is closed.
    Replicate(forms_ + QStringLiteral("/MainForm.dfm"), big, 100);
    Open();
    Find<TEdit>("eDir")->SetText(big);
    TypeRules(kFontRules);
    ClickButton("btRun");
    window_->close();
    // Checked with no wait in between: close itself must not return before the run has stopped.
    EXPECT_FALSE(window_->Running());
    Close();
    // Either ending is right, since the run may have finished just before the close reached it.
    // Both show a log written to its end and not broken off.
    EXPECT_TRUE(ReadFile(OnlyLogFolder(big) + QStringLiteral("/_log.txt")).contains("\r\nCANCELLED after") ||
                ReadFile(OnlyLogFolder(big) + QStringLiteral("/_log.txt")).endsWith("FINISHED.\r\n"));
}

}  // namespace
