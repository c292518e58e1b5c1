// Input: the arguments of "quorvane", separated by NUL bytes. They are parsed as the program
// parses them and then run: help, version and usage errors as they are, runs inside a folder
// made for the purpose (forms, a rules file and the default settings file), which is made anew
// after each run. Arguments that could name anything outside that folder (a "/" or "..") are
// left out. A run ends with one of the three exit statuses, a usage error with its reason on
// standard error and nothing on standard output.
#include "cli/CommandLine.h"
#include "FuzzSupport.h"

#include <QCoreApplication>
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

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    Check(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "the folder cannot be made");
}

// The folder runs work in, as the current directory, made anew.
void MakeFolder() {
    static const QTemporaryDir folder;
    QDir dir(folder.path());
    Check(
        dir.removeRecursively() && dir.mkpath(QStringLiteral("forms/sub")) && QDir::setCurrent(folder.path()),
        "the folder cannot be made");
    WriteFile(QStringLiteral("rules.ini"), kRules);
    WriteFile(QStringLiteral("quorvane.ini"), kRules);
    WriteFile(QStringLiteral("forms/Main.dfm"), kForm);
    WriteFile(QStringLiteral("forms/sub/Other.dfm"), kForm);
}

bool StaysInFolder(const QStringList& arguments) {
    for (const QString& argument : arguments)
        if (argument.contains(u'/') || argument.contains(QStringLiteral("..")))
            return false;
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
    if (!StaysInFolder(arguments))
        return 0;

    MakeFolder();
    QString out, err;
    ConsoleOutput console;
    console.out = [&](const QString& text) { out += text; };
    console.err = [&](const QString& text) { err += text; };
    const int status = RunCommandLine(arguments, QStringLiteral("quorvane.ini"), console);
    Check(status >= 0 && status <= 2, "an exit status beyond the three");
    if (status == 2)
        Check(out.isEmpty() && err.startsWith(QStringLiteral("quorvane: ")), "a usage error said otherwise");
    if (parsed.action == ParsedCommandLine::UsageError)
        Check(status == 2, "a usage error did not exit with 2");
    return 0;
}
