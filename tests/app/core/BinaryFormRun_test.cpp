/*
 * Runs the form updater on binary form files and checks that they are changed, logged and skipped
 * as their text forms would be. The fixture tests write small forms into a temporary folder, set
 * the options, call Run and compare the log and the bytes left on disk. The last test takes the
 * example and test data forms, makes a binary twin of each, and applies the same rule files to
 * both. Line numbers in the logs always refer to the text form, also when the file is binary.
 */
#include "FormPeer.h"
#include "TestFiles.h"
#include "core/FormUpdater.h"
#include "core/RunSettings.h"
#include "platform/core/BinaryFormReader.h"
#include "platform/core/BinaryFormWriter.h"
#include "platform/core/Exception.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Failure messages show texts as text.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

UpdateRule Rule(QString cls, QString prop, QString value) {
    UpdateRule rule;
    rule.ClassMask = cls;
    rule.PropMask = prop;
    rule.NewValue = value;
    return rule;
}

const QString kOrderForm = QStringLiteral(
    "object Orders: TOrders\r\n"
    "  Caption = 'Orders'\r\n"
    "  Font.Name = 'MS Sans Serif'\r\n"
    "  Tag = 1\r\n"
    "  object btClose: TButton\r\n"
    "    Caption = '&Close'\r\n"
    "  end\r\n"
    "end\r\n");

// The form as the IDE writes it in binary: in a resource header.
QByteArray Binary(const QString& text) {
    BinaryFormLayout framing;
    framing.resourceHeader = true;
    return WriteBinaryForm(text, QStringLiteral("form"), framing);
}

// Gives each test an empty folder and an updater with binary updating on and backups off; a test
// alters options_ before it calls Run. The updater is kept between runs of one test, and the tests
// expect Lines to hold the latest run alone.
class BinaryFormRunTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp_.isValid());
        dir_ = temp_.path() + QStringLiteral("/forms");
        QDir().mkpath(dir_);
        options_.updateBinary = true;
        options_.createBackup = false;
    }

    QString Path(const QString& relative) const { return dir_ + u'/' + relative; }

    void Write(const QString& relative, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(Path(relative)).path());
        QFile file(Path(relative));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QStringList Run(const RuleTable& rules) {
        updater_.Run(dir_, rules, options_);
        return updater_.Log.Lines();
    }

    QTemporaryDir temp_;
    QString dir_;
    RunOptions options_;
    TFormUpdater updater_;
};

TEST_F(BinaryFormRunTest, ABinaryFormIsUpdatedAsItsTextFormAndWrittenBackInBinary) {
    Write("Orders.dfm", Binary(kOrderForm));
    EXPECT_EQ(
        Run({Rule("TOrders", "Font.Name", "'Tahoma'")}),
        QStringList({Path("Orders.dfm") + "  >> BINARY FORM FILE",
                     "Line 3, Object: Orders, Class: TOrders, Property Font.Name, Value: 'MS Sans Serif'  "
                     ">> SET NEW VALUE: 'Tahoma'.",
                     "Files to update: 1; Properties to update: 1", "FINISHED."}));
    QString expected = kOrderForm;
    // replace changes expected in place and returns it. The file has to equal, byte for byte, what
    // the writer makes of the changed text, resource header included.
    EXPECT_EQ(TestFiles::ReadFile(Path("Orders.dfm")), Binary(expected.replace("MS Sans Serif", "Tahoma")));
}

TEST_F(BinaryFormRunTest, ABinaryFormNoRuleChangesIsNotTouched) {
    // Held in other bytes than the writer chooses: a rewrite would show.
    QByteArray bytes = Binary(kOrderForm);
    // Both byte strings start with the length 3 and the name "Tag". The number 1 then follows in 8
    // bits in the writer's form and in 32 bits, low byte first, in this one. fromHex ignores the
    // blank in the pattern.
    const QByteArray tagIn32Bits = QByteArray::fromHex("035461670401000000");
    bytes.replace(QByteArray::fromHex("0354616702 01"), tagIn32Bits);
    // The form grew by three bytes, so the size in the resource header, the four bytes before
    // "TPF0", has to follow or the file would count as damaged. Setting the lowest byte is enough
    // while the size stays below 256; here it goes from 102 to 105.
    bytes[bytes.indexOf("TPF0") - 4] = char(bytes.size() - bytes.indexOf("TPF0"));
    Write("Orders.dfm", bytes);
    const QFileInfo before(Path("Orders.dfm"));
    options_.logFiles = true;
    EXPECT_EQ(Run({Rule("TOther", "Tag", "2")}),
              QStringList({Path("Orders.dfm") + "  >> BINARY FORM FILE",
                           "Files to update: 0; Properties to update: 0", "FINISHED."}));
    EXPECT_EQ(TestFiles::ReadFile(Path("Orders.dfm")), bytes);
    EXPECT_EQ(QFileInfo(Path("Orders.dfm")).lastModified(), before.lastModified());
    // A change elsewhere keeps those bytes as they are.
    options_.logFiles = false;
    // This rule does change the form, so the file is written again. The Tag value no rule touched
    // has to keep its 32 bits, although the writer would choose 8 for a new form.
    Run({Rule("TOrders", "Caption", "'Open orders'")});
    const QByteArray written = TestFiles::ReadFile(Path("Orders.dfm"));
    EXPECT_TRUE(written.contains(tagIn32Bits));
    // The literal is split after \x07 because the C of "Caption" is a hex digit and would be read
    // as part of the escape. \x0B is the length of "Open orders", 11 characters.
    EXPECT_TRUE(
        written.contains("\x07"
                         "Caption\x06\x0BOpen orders"));
}

TEST_F(BinaryFormRunTest, ATestRunReportsWhatARealRunDoesAndWritesNoForm) {
    const QByteArray bytes = Binary(kOrderForm);
    Write("Orders.dfm", bytes);
    options_.TestRun = true;
    FormDiff diff;
    QString head;
    // Keeps what the updater hands over for the changed form, as the diff is not part of the log.
    updater_.OnFormDiff = [&](const QString& logHead, const QByteArray&, const FormDiff& formDiff) {
        head = logHead;
        diff = formDiff;
    };
    const QStringList log = Run({Rule("TButton", "Caption", "'&Quit'")});
    EXPECT_EQ(TestFiles::ReadFile(Path("Orders.dfm")), bytes);
    EXPECT_EQ(head, Path("Orders.dfm") + "  >> BINARY FORM FILE");
    EXPECT_EQ(log.first(), head);
    EXPECT_TRUE(
        diff.PatchSection("Orders.dfm")
            .startsWith("# a/Orders.dfm is a binary form file: its changes are shown in its text form and "
                        "commented out, as patch tools cannot apply them.\n"));
    EXPECT_TRUE(diff.Text().contains("-    Caption = '&Close'\r\n+Caption = '&Quit'\r\n"))
        << diff.Text().toStdString();
    // The test run left the file alone, so the real run meets the same form and has to give the
    // same log, line for line.
    options_.TestRun = false;
    updater_.OnFormDiff = nullptr;
    EXPECT_EQ(Run({Rule("TButton", "Caption", "'&Quit'")}), log);
}

TEST_F(BinaryFormRunTest, DamagedFormsAndChangesTheBinaryFormCannotHoldAreSkippedAndCounted) {
    const QByteArray bytes = Binary(kOrderForm);
    // Losing 5 bytes leaves 97 of the 102 that the header promises after its own 17 bytes, which
    // are the numbers in the message.
    Write("Cut.dfm", bytes.first(bytes.size() - 5));
    Write("Orders.dfm", bytes);
    Write("Text.dfm", kOrderForm.toUtf8());
    const QStringList log = Run({Rule("TOrders", "Caption", "'open")});
    EXPECT_EQ(log.mid(0, 2),
              QStringList(
                  {Path("Cut.dfm") + "  >> SKIPPED: damaged binary form file: the resource header gives "
                                     "102 bytes, the file holds 97 after it (byte 17)",
                   Path("Orders.dfm") + "  >> SKIPPED: the changed form cannot be written as a binary form: "
                                        "Orders.dfm(2): Unterminated string"}));
    // Only Text.dfm counts as a file to update. The two properties are the captions of Orders.dfm
    // and Text.dfm, so a change found in a form that is then skipped still counts.
    EXPECT_EQ(log.mid(log.size() - 3),
              QStringList({"Files and folders skipped: 2", "Files to update: 1; Properties to update: 2",
                           "FINISHED."}));
    EXPECT_EQ(TestFiles::ReadFile(Path("Orders.dfm")), bytes);
    EXPECT_EQ(updater_.Skipped, 2);
}

TEST_F(BinaryFormRunTest, FormFilesAreFoundByTheirMasks) {
    for (const char* name : {"a.dfm", "b.fmx", "c.LFM", "d.txt", "e.dfm.bak"})
        Write(name, "object F: TForm\r\n  Tag = 1\r\nend\r\n");
    // Without rules nothing changes, so the forms that were found show only because this option
    // also lists unchanged ones.
    options_.logFiles = true;
    EXPECT_EQ(Run({}),
              QStringList({Path("a.dfm"), "Files to update: 0; Properties to update: 0", "FINISHED."}));
    // Blanks around a mask and a semicolon at the end do no harm, and case does not matter, as
    // "c.LFM" shows. A mask has to fit the whole name, which keeps "e.dfm.bak" out.
    options_.formMasks = QStringLiteral("*.dfm; *.fmx ;*.lfm;");
    EXPECT_EQ(Run({}), QStringList({Path("a.dfm"), Path("b.fmx"), Path("c.LFM"),
                                    "Files to update: 0; Properties to update: 0", "FINISHED."}));
}

TEST_F(BinaryFormRunTest, MasksThatCannotBeUsedStopTheRunBeforeAnythingIsCreated) {
    // The first list has a good mask before the bad one, whose bracket at its third character is
    // never closed. The second list holds nothing but blanks and a separator, so no mask remains.
    for (const auto& [masks, error] :
         {std::pair{"*.dfm;*.[fmx", "'*.[fmx' is an invalid mask at (3)"},
          std::pair{" ; ",
                    "No form file mask given: name the form files as \"*.dfm\" or \"*.dfm;*.fmx;*.lfm\"."}}) {
        options_.formMasks = QString::fromUtf8(masks);
        try {
            Run({});
            ADD_FAILURE() << masks;
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message().toStdString(), error);
        }
    }
    // The masks have to be checked before the log folder is made, so a refused run leaves no
    // trace.
    EXPECT_FALSE(QFileInfo::exists(Path("_backup_log")));
}

// Every text form of the examples and the test data that is written as the IDE writes it, by its
// path below the folder of forms it stands in.
QMap<QString, QByteArray> TextTwins() {
    // The relative path is the key, so of two forms with the same path only the later one is kept.
    QMap<QString, QByteArray> forms;
    for (const FormPeer::TextForm& form : FormPeer::TextForms())
        if (form.asTheIdeWritesIt)
            forms.insert(form.relativePath, form.bytes);
    return forms;
}

TEST(BinaryFormTwinsTest, RulesOnBinaryFormsDoWhatTheyDoOnTheirTextTwins) {
    SKIP_WITHOUT_FORM_PEER();
    const QMap<QString, QByteArray> twins = TextTwins();
    QDirIterator rules(QStringLiteral(QUORVANE_EXAMPLES "/rules"), {"*.ini", "*.tsv"}, QDir::Files);
    int ruleFiles = 0;
    while (rules.hasNext()) {
        const QString rulesFile = rules.next();
        SCOPED_TRACE(rulesFile.toStdString());
        ++ruleFiles;
        // The rules are tried with both ways of finding where an object ends, each on new copies,
        // since the runs change the files.
        for (const ObjectScope scope : {ObjectScope::FirstEnd, ObjectScope::Exact}) {
            SCOPED_TRACE(scope == ObjectScope::Exact ? "exact" : "first-end");
            QTemporaryDir temp;
            const QString textDir = temp.filePath(QStringLiteral("text"));
            const QString binaryDir = temp.filePath(QStringLiteral("binary"));
            QString error;
            for (auto it = twins.begin(); it != twins.end(); ++it) {
                QDir().mkpath(QFileInfo(textDir + u'/' + it.key()).path());
                QDir().mkpath(QFileInfo(binaryDir + u'/' + it.key()).path());
                // Both files are closed at the end of each round, so their bytes are on disk
                // before the updaters read them.
                QFile text(textDir + u'/' + it.key());
                ASSERT_TRUE(text.open(QIODevice::WriteOnly));
                text.write(it.value());
                const QByteArray stream = FormPeer::ToBinary(it.value(), error);
                ASSERT_FALSE(stream.isEmpty()) << error.toStdString();
                QFile binary(binaryDir + u'/' + it.key());
                ASSERT_TRUE(binary.open(QIODevice::WriteOnly));
                // The header carries the name of the form's root class, which is read back from
                // the stream just made.
                binary.write(FormPeer::WithResourceHeader(
                    stream, ReadBinaryForm(stream, QString()).layout.rootClass.toUtf8()));
            }
            const RunSettings settings = ReadRunSettings(rulesFile);
            RunOptions options;
            options.createBackup = false;
            options.updateBinary = true;
            // The twins may have any of the three extensions, while the default masks find only
            // .dfm files.
            options.formMasks = QStringLiteral("*.dfm;*.fmx;*.lfm");
            options.scope = scope;
            TFormUpdater textRun;
            textRun.Run(textDir, settings.rules, options);
            TFormUpdater binaryRun;
            binaryRun.Run(binaryDir, settings.rules, options);
            // The same changes, logged at the same lines.
            QStringList textLog = textRun.Log.Lines();
            // The logs differ in the folder name and in the mark behind a binary form's path. With
            // both evened out, they have to agree line for line.
            textLog.replaceInStrings(textDir, binaryDir);
            QStringList binaryLog = binaryRun.Log.Lines();
            binaryLog.replaceInStrings(QStringLiteral("  >> BINARY FORM FILE"), QString());
            EXPECT_EQ(binaryLog, textLog);
            // Logs without any change would also agree, so each rule file has to change at least
            // one property.
            EXPECT_GT(binaryRun.UpdProps, 0);
            for (auto it = twins.begin(); it != twins.end(); ++it) {
                SCOPED_TRACE(it.key().toStdString());
                const QByteArray binaryAfter = TestFiles::ReadFile(binaryDir + u'/' + it.key());
                const QByteArray textAfter = TestFiles::ReadFile(textDir + u'/' + it.key());
                // The stream starts at "TPF0"; the resource header before it is not part of what
                // ToText reads.
                const QByteArray stream = binaryAfter.mid(binaryAfter.indexOf("TPF0"));
                // The text form goes through binary and back as well. That removes differences of
                // mere layout, which a binary form cannot hold, so only the contents are compared.
                EXPECT_EQ(FormPeer::ToText(stream, error),
                          FormPeer::ToText(FormPeer::ToBinary(textAfter, error), error))
                    << error.toStdString();
            }
        }
    }
    // Were the rules folder empty or not found, the loop would not run at all and the test would
    // pass without this count.
    EXPECT_GE(ruleFiles, 3);
}

}  // namespace
