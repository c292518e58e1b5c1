#include "CommandLine.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct Result {
    int status;
    QString out;
    QString err;
};

// Runs the real executable, as a script would; environment changes the named variables (an
// empty value removes one).
Result RunQuorvane(const QStringList& arguments, const QList<std::pair<QString, QString>>& environment = {}) {
    QProcess process;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : environment) {
        if (value.isEmpty())
            variables.remove(name);
        else
            variables.insert(name, value);
    }
    process.setProcessEnvironment(variables);
    process.start(QStringLiteral(QUORVANE_CLI_PATH), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

using TestFiles::CopyTree;
using TestFiles::ReadFile;

using TestFiles::OnlyLogFolder;

class CommandLineRun : public testing::Test {
protected:
    void SetUp() override {
        forms_ = temp_.path() + "/forms";
        CopyTree(QStringLiteral(QUORVANE_EXAMPLES "/forms"), forms_);
        QDir(forms_ + "/_backup_log").removeRecursively();
    }
    QString Rules(const char* name) const { return QStringLiteral(QUORVANE_EXAMPLES "/rules/") + name; }

    QTemporaryDir temp_;
    QString forms_;
};

TEST_F(CommandLineRun, TestRunPrintsExactlyTheLog) {
    const QByteArray before = ReadFile(forms_ + "/MainForm.dfm");
    const Result r = RunQuorvane({"run", forms_, "--rules", Rules("fonts.ini"), "--test"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    const QString log = QString::fromUtf8(ReadFile(OnlyLogFolder(forms_) + "/_log.txt"));
    EXPECT_EQ(r.out, QString(log).replace("\r\n", "\n"));
    EXPECT_TRUE(r.out.endsWith("Files to update: 3; Properties to update: 5\nFINISHED.\n"))
        << r.out.toStdString();
    EXPECT_EQ(ReadFile(forms_ + "/MainForm.dfm"), before);
}

TEST_F(CommandLineRun, RealRunTakesOptionsFromFileAndFlags) {
    // cleanup.ini stores "Create backup" ticked; --no-backup overrides it.
    Result r = RunQuorvane({"run", forms_, "--rules", Rules("cleanup.ini"), "--no-backup", "--log-files"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(forms_ + "/frames/AddressFrame.dfm\n"));  // unchanged, listed
    EXPECT_EQ(QDir(OnlyLogFolder(forms_)).entryList(QDir::Files), QStringList{"_log.txt"});
    const QByteArray main = ReadFile(forms_ + "/MainForm.dfm");
    EXPECT_FALSE(main.contains("OldCreateOrder"));
    EXPECT_FALSE(main.contains("Closes the window"));
    EXPECT_FALSE(main.contains("\r\n\r\n"));
}

TEST_F(CommandLineRun, DirectoryComesFromTheSettingsFile) {
    QByteArray settings = ReadFile(Rules("classes.ini"));
    settings.replace("[Main.eDir]\r\nText=\r\n",
                     QByteArray("[Main.eDir]\r\nText=" + forms_.toUtf8() + "\r\n"));
    const QString path = temp_.path() + "/mine.ini";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(settings);
    file.close();
    const Result r = RunQuorvane({"run", "--rules=" + path, "--test"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("SET NEW CLASS: TMaskEdit")) << r.out.toStdString();
}

TEST_F(CommandLineRun, ErrorDuringTheRunExitsWithOne) {
    QFile blocker(forms_ + "/_backup_log");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const Result r = RunQuorvane({"run", forms_, "--rules", Rules("fonts.ini")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.startsWith("Cannot create file \"" + forms_ + "/_backup_log/")) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(forms_ + "/MainForm.dfm\n"));  // the log so far
    EXPECT_FALSE(r.out.contains("FINISHED."));
}

TEST(CommandLine, UsageErrorsExitWithTwoAndOneLine) {
    QTemporaryDir temp;
    const struct {
        QStringList arguments;
        const char* reason;
    } cases[] = {
        {{"frobnicate"}, "unknown command"},
        {{"run", "x", "--colour"}, "unknown option \"--colour\""},
        {{"run", "a", "b"}, "more than one directory"},
        {{"run", "x", "--rules"}, "--rules needs a file name"},
        {{"run", "x", "--rules", temp.filePath("none.ini")}, "cannot read rules file"},
        {{"run", "--rules", QStringLiteral(QUORVANE_EXAMPLES "/rules/fonts.ini")}, "no directory given"},
    };
    for (const auto& c : cases) {
        const Result r = RunQuorvane(c.arguments);
        EXPECT_EQ(r.status, 2) << c.reason;
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.reason))) << r.err.toStdString();
        EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST(CommandLine, HelpAndVersion) {
    for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"run", "-h"}}) {
        const Result r = RunQuorvane(arguments);
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.out.startsWith("Usage: quorvane run [DIR]")) << r.out.toStdString();
    }
    const Result version = RunQuorvane({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_TRUE(version.out.startsWith("quorvane ")) << version.out.toStdString();
}

TEST(CommandLine, WithoutACommandTheWindowNeedsADisplayAndSaysWhatWorksWithout) {
    const Result r = RunQuorvane({}, {{"QT_QPA_PLATFORM", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("quorvane run") && r.err.contains("--screenshot")) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
}

TEST_F(CommandLineRun, RunNeverLoadsTheWindowSystem) {
    // A window system plugin that does not exist would end any program that loads one.
    const Result r = RunQuorvane({"run", forms_, "--rules", Rules("fonts.ini"), "--test"},
                                 {{"QT_QPA_PLATFORM", "no-such-platform"}, {"DISPLAY", ""}});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.endsWith("FINISHED.\n"));
}

TEST(CommandLine, ParsesFlags) {
    const ParsedCommandLine parsed =
        ParseCommandLine({"run", "--test", "--backup", "--no-log-files", "--", "-dir"});
    ASSERT_EQ(parsed.action, ParsedCommandLine::Run);
    EXPECT_TRUE(parsed.run.testRun);
    EXPECT_EQ(parsed.run.createBackup, true);
    EXPECT_EQ(parsed.run.logFiles, false);
    EXPECT_EQ(parsed.run.directory, QStringLiteral("-dir"));
    EXPECT_FALSE(parsed.run.rulesFile);
}

}  // namespace
