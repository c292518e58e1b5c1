#pragma once

#include "display/vHTMLLabel.h"
#include "grid/vStringGridEd.h"
#include "gui/Main.h"
#include "platform/gui/DialogSeam.h"
#include "platform/gui/StdButtons.h"
#include "platform/gui/StdLabel.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The real main window, off-screen, with its settings file and a copy of the example forms in a
// fresh folder, and every dialog answered from a script.
class MainWindowFixture : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        settings_ = temp_.filePath(QStringLiteral("quorvane.ini"));
        forms_ = temp_.filePath(QStringLiteral("forms"));
        CopyTree(QStringLiteral(QUORVANE_EXAMPLES "/forms"), forms_);
        QDir(forms_ + QStringLiteral("/_backup_log")).removeRecursively();
        DialogSeam::Script(DialogSeam::Kind::Message, DialogSeam::Answer::Button(QMessageBox::Ok));
        DialogSeam::ResetScript();
    }
    void TearDown() override {
        window_.reset();
        EXPECT_EQ(DialogSeam::PendingAnswers(), 0) << "a scripted dialog was not asked";
        DialogSeam::EndScript();
    }

    TMain& Open(const QString& settingsFile = QString()) {
        window_ = std::make_unique<TMain>(settingsFile.isEmpty() ? settings_ : settingsFile);
        window_->setAttribute(Qt::WA_DontShowOnScreen);
        window_->Show();
        return *window_;
    }
    // Destroying the window stores its state.
    void Close() { window_.reset(); }

    template <typename T>
    T* Find(const char* name) const {
        return dynamic_cast<T*>(window_->FindComponent(QString::fromLatin1(name)));
    }
    TvStringGridEd& Grid() const { return *Find<TvStringGridEd>("gr"); }

    void ClickButton(const char* name) { QTest::mouseClick(Find<TButton>(name)->Widget(), Qt::LeftButton); }
    void ClickLink(const char* name) { QTest::mouseClick(Find<TControl>(name), Qt::LeftButton); }

    // What one of the library's message boxes showed.
    struct ShownMessage {
        QString caption;
        QStringList paragraphs;
    };
    // The next modal form is a library message box: what it shows goes to shown, and Return
    // closes it.
    static void AnswerMessageBox(ShownMessage& shown) {
        DialogSeam::Script(DialogSeam::Kind::Form, DialogSeam::Answer::Acting([&shown](TForm& box) {
                               shown.caption = box.Caption();
                               for (const TCustomLabel* label : box.findChildren<TCustomLabel*>())
                                   shown.paragraphs << label->Caption();
                               QTest::keyClick(&box, Qt::Key_Return);
                           }));
    }

    // Clicks a run button and waits until the run has ended.
    void RunAndWait(const char* button) {
        QSignalSpy ended(window_.get(), &TMain::RunEnded);
        ClickButton(button);
        ASSERT_TRUE(ended.wait(120000)) << "the run did not end";
    }

    // The rule rows typed into the grid as a user does: a click on a cell, its text key by key
    // (the first key opens the editor) and Enter; a click on the "Delete" cell ticks it for a
    // "1". The grid adds the empty row after the last rule itself.
    void TypeRules(const QList<QStringList>& rows) {
        TvStringGridEd& grid = Grid();
        QApplication::setActiveWindow(window_.get());
        grid.setFocus();
        ASSERT_TRUE(grid.hasFocus());
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 7; ++c) {
                const QString text = rows[r].value(c);
                if (text.isEmpty())
                    continue;
                QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier,
                                  grid.CellRect(c, r + 1).ToQRect().center());
                if (c == kDeleteColumn) {
                    ASSERT_EQ(text, "1") << "the check box only ticks";
                    continue;
                }
                for (const QChar key : text)
                    QTest::keyClicks(QApplication::focusWidget(), QString(key));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
        ASSERT_EQ(grid.RowCount(), rows.size() + 2);
        for (int r = 0; r < rows.size(); ++r)
            for (int c = 0; c < 7; ++c)
                ASSERT_EQ(grid.Cells(c, r + 1), rows[r].value(c)) << r << "," << c;
    }
    static constexpr int kDeleteColumn = 4;

    // Drags the right border of a column's title by the given pixels, as a user resizes it.
    void DragTitleBorder(int col, int by) {
        TvStringGridEd& grid = Grid();
        const TRect title = grid.CellRect(col, 0);
        const QPoint from(title.Right, title.Top + title.Height() / 2);
        const QPoint to = from + QPoint(by, 0);
        QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, from);
        // QTest's mouseMove carries no button.
        QMouseEvent move(QEvent::MouseMove, to, grid.mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&grid, &move);
        QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, to);
    }

    static void CopyTree(const QString& from, const QString& to) { TestFiles::CopyTree(from, to); }
    // count folders below dir, each holding a copy of the form file form.
    static void Replicate(const QString& form, const QString& dir, int count) {
        TestFiles::ReplicateForm(form, dir, count);
    }
    static QByteArray ReadFile(const QString& path) { return TestFiles::ReadFile(path); }
    static QString OnlyLogFolder(const QString& dir) { return TestFiles::OnlyLogFolder(dir); }
    // The real program, as a script runs it; its exit status and standard output.
    static std::pair<int, QString> RunProgram(const QStringList& arguments) {
        QProcess process;
        process.start(QStringLiteral(QUORVANE_CLI_PATH), arguments);
        process.waitForFinished(120000);
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput())};
    }

    QTemporaryDir temp_;
    QString settings_;
    QString forms_;
    std::unique_ptr<TMain> window_;
};
