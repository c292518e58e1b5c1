// Input: the arguments of "quorvane", separated by NUL bytes. They are parsed as the program
// parses them and then run: help, version and usage errors as they are, runs, restores and rule
// commands inside a folder made for the purpose (forms, a rules file, the default settings file
// and the run folder of an earlier real run with its list, copy and log), which is made anew
// after each run. Arguments that could name anything outside that folder (an absolute path or
// a ".." part) are left out. A command ends with one of its exit statuses, a usage error with
// its reason on standard error and nothing on standard output. The keywords are compared
// inside Qt, which is not instrumented: command_line_fuzz.dict names them.
#include "cli/CommandLine.h"
#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

namespace {

using FuzzSupport::Check;

const char kRules[] =
    "[Main.eDir]\r\nText=forms\r\n\r\n"
    "[Main.chBackup]\r\nState=1\r\n\r\n"
    "[Main.gr]\r\nRowCount=3\r\n\r\n"
    "[Main.gr.Column0]\r\nItemsCount=3\r\nItem1=TForm\r\nItem2=T*Button\r\n\r\n"
    "[Main.gr.Column1]\r\nItemsCount=3\r\nItem1=Caption\r\nItem2=Tag\r\n\r\n"
    "[Main.gr.Column3]\r\nItemsCount=3\r\nItem1='Renamed'\r\n\r\n"
    "[Main.gr.Column4]\r\nItemsCount=3\r\nItem2=1\r\n\r\n";

const char kForm[] =
    "object Main: TForm\r\n  Caption = 'Main'\r\n  object Ok: TButton\r\n    Tag = 3\r\n  end\r\nend\r\n";
const char kFormAfterRun[] =
    "object Main: TForm\r\nCaption = 'Renamed'\r\n  object Ok: TButton\r\n  end\r\nend\r\n";

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "the folder cannot be made");
}

// The folder runs work in, as the current directory, made anew; forms/Main.dfm as an earlier
// real run left it, restorable from forms/_backup_log/20240315_120000.
void MakeFolder() {
    static const QTemporaryDir folder;
    QDir dir(folder.path());
    Check(dir.removeRecursively() && dir.mkpath(QStringLiteral("forms/sub")) &&
              dir.mkpath(QStringLiteral("forms/_backup_log/20240315_120000")) &&
              QDir::setCurrent(folder.path()),
          "the folder cannot be made");
    WriteFile(QStringLiteral("rules.ini"), kRules);
    WriteFile(QStringLiteral("rules.tsv"),
              "Class name\tProperty name\tOld value\tNew value\r\nTForm\tTag\t\t1\r\n");
    WriteFile(QStringLiteral("quorvane.ini"), kRules);
    WriteFile(QStringLiteral("forms/Main.dfm"), kFormAfterRun);
    WriteFile(QStringLiteral("forms/sub/Other.dfm"), kForm);
    const QString run = QStringLiteral("forms/_backup_log/20240315_120000/");
    WriteFile(run + QStringLiteral("Main.df_bak"), kForm);
    WriteFile(run + QStringLiteral("_backups.txt"),
              "Main.df_bak\tMain.dfm\t" +
                  QCryptographicHash::hash(kFormAfterRun, QCryptographicHash::Sha256).toHex() + "\r\n");
    WriteFile(run + QStringLiteral("_log.txt"),
              "forms/Main.dfm\r\nFiles to update: 1; Properties to update: 2\r\nFINISHED.\r\n");
}

// No absolute path and no "..": whatever an argument names stays in the folder.
bool StaysInFolder(const QStringList& arguments) {
    for (const QString& argument : arguments) {
        const qsizetype equals = argument.startsWith(QStringLiteral("--")) ? argument.indexOf(u'=') : -1;
        const QString value = argument.mid(equals + 1);
        if (value.startsWith(u'/') || value.contains(QStringLiteral("..")))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static int argc = 1;
    static char name[] = "quorvane";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
    FuzzSupport::PinFormatsAndClock();

    const QStringList arguments =
        QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QChar(u'\0'));
    const ParsedCommandLine parsed = ParseCommandLine(arguments);
    Check((parsed.action == ParsedCommandLine::UsageError) == !parsed.error.isEmpty(),
          "a usage error without its reason");
    Check(parsed.action != ParsedCommandLine::Run || arguments.first() == u"run", "a run without \"run\"");
    Check(parsed.action != ParsedCommandLine::Restore || arguments.first() == u"restore",
          "a restore without \"restore\"");
    if (!StaysInFolder(arguments))
        return 0;

    MakeFolder();
    QString out, err;
    QByteArray outBytes;
    ConsoleOutput console;
    console.out = [&](const QString& text) { out += text; };
    console.outBytes = [&](QByteArrayView bytes) { outBytes += bytes; };
    console.err = [&](const QString& text) { err += text; };
    const int status = RunCommandLine(arguments, QStringLiteral("quorvane.ini"), console);
    Check(status >= 0 && status <= 3, "an exit status beyond the four");
    if (status == 2)
        Check(out.isEmpty() && outBytes.isEmpty() && err.startsWith(QStringLiteral("quorvane: ")),
              "a usage error said otherwise");
    if (parsed.action == ParsedCommandLine::UsageError)
        Check(status == 2, "a usage error did not exit with 2");
    for (const QString& text : {out, err})
        for (const QChar c : text)
            Check(c == u'\n' || c == u'\t' || c.unicode() >= 0x20, "a control character in the output");
    return 0;
}
