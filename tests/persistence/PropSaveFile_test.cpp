/*
 * Exercises the settings store from loading through changes to saving, with plain and compressed
 * files, streams and handlers. Tests usually aim a store at a path in a temporary folder, write
 * keys, save, and compare the bytes on disk or the messages shown. A store with a target also
 * saves itself on destruction, so many tests use an inner scope to trigger that save, or call
 * SetDisableAll to prevent it. The later tests record the global event and let handlers take over
 * loading and saving.
 */
#include "persistence/PropSaveFile.h"

#include "foundation/gui/VemoCompGlobalCfg.h"
#include "foundation/vfiletool.h"
#include "persistence/core/zlib_interface.h"
#include "persistence/PersistenceComponents.h"
#include "platform/core/AnsiCodePage.h"
#include "platform/core/Exception.h"
#include "platform/gui/ClassRegistry.h"
#include "PropSaveFixture.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <memory>

namespace {

using PropSaveFileTest = PropSaveFixture;

// Each section ends with a blank line, even an empty one. The e with its accent is the single byte
// e9 here, as in the ANSI code page, not the two bytes of UTF-8.
const QByteArray SampleText = "[Main]\r\nLeft=10\r\nCaption=Caf\xe9\r\n\r\n[Empty]\r\n\r\n";

// Fills a store with what SampleText holds.
void FillSample(TPropSaveFile& file) {
    // Writing a key and deleting it again is what leaves the section Empty in the store without
    // lines: DeleteKey does not remove the section.
    file.WriteInteger("Main", "Left", 10);
    file.WriteString("Main", "Caption", QStringLiteral("Caf\u00e9"));
    file.WriteString("Empty", "Gone", "x");
    file.DeleteKey("Empty", "Gone");
}

TEST_F(PropSaveFileTest, PlainFileIsTheIniTextInTheAnsiCodePage) {
    TPropSaveFile file(nullptr);
    // Loading a name that has no file yet gives an empty store aimed at that path, and SaveFile
    // then creates the file.
    file.LoadFile(Path("a.ini"));
    FillSample(file);
    ASSERT_TRUE(file.SaveFile());
    EXPECT_EQ(ReadBytes(Path("a.ini")), SampleText);
}

TEST_F(PropSaveFileTest, CompressedFileIsOneZlibStreamOfTheAnsiText) {
    TPropSaveFile file(nullptr);
    file.SetCompressFile(true);
    file.LoadFile(Path("a.ini.compress"));
    ASSERT_TRUE(file.SaveFile());
    // An empty store is still written as a complete zlib stream. A file of no bytes would not do,
    // since loading one as compressed shows the error message.
    EXPECT_EQ(ReadBytes(Path("a.ini.compress")), QByteArray::fromHex("789c030000000001"));
    FillSample(file);
    ASSERT_TRUE(file.SaveFile());
    EXPECT_EQ(ReadBytes(Path("a.ini.compress")), ReferenceCompress(SampleText));
}

TEST_F(PropSaveFileTest, HandWrittenFileLoads) {
    // Covers what a person may type: a line before the first section is dropped, comments are
    // skipped, and spaces around names and values are trimmed. CR, LF and CR LF each end a line.
    // Only the first equals sign splits, so Caption holds "a=b", and [main] continues [Main]
    // instead of starting a second section.
    WriteBytes(Path("hand.ini"),
               "Stray=dropped\r\n; comment\r\n  [ Main ]  \n"
               "  Left =  10 \r\n\r\nCaption=a=b\rNoKey\n[main]\nTop=5\n");
    TPropSaveFile file(nullptr);
    file.LoadFile(Path("hand.ini"));
    EXPECT_EQ(IniText(file), "[Main]\nLeft=10\nCaption=a=b\nNoKey\nTop=5\n");
    EXPECT_EQ(file.ReadInteger("MAIN", "left", 0), 10);
    EXPECT_EQ(file.ReadString("Main", "Caption", ""), "a=b");
}

TEST_F(PropSaveFileTest, CompressedRoundTripThroughFiles) {
    {
        TPropSaveFile writer(nullptr);
        writer.SetCompressFile(true);
        writer.LoadFile(Path("r.compress"));
        FillSample(writer);
        writer.WriteString("Main", "Tabs", "a\tb");
    }  // saved on destruction
    TPropSaveFile reader(nullptr);
    // The flag has to be set before loading, because it decides how the bytes are read; a
    // compressed file is not recognised by its content.
    reader.SetCompressFile(true);
    reader.LoadFile(Path("r.compress"));
    EXPECT_EQ(reader.ReadString("Main", "Caption", ""), QStringLiteral("Caf\u00e9"));
    EXPECT_EQ(reader.ReadString("Main", "Tabs", ""), "a\tb");
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(PropSaveFileTest, PlainTextBeyondTheAnsiCodePageIsWrittenAsUtf8WithBom) {
    const QString greek = QStringLiteral("\u03b1\u03b2");
    {
        TPropSaveFile writer(nullptr);
        writer.LoadFile(Path("u.ini"));
        writer.WriteString("S", "K", greek);
    }
    // These letters have no place in the code page, so the whole file changes to UTF-8. The mark
    // in front lets the reader below find the encoding without being told.
    EXPECT_EQ(ReadBytes(Path("u.ini")), "\xef\xbb\xbf[S]\r\nK=" + greek.toUtf8() + "\r\n\r\n");
    TPropSaveFile reader(nullptr);
    reader.LoadFile(Path("u.ini"));
    EXPECT_EQ(reader.ReadString("S", "K", ""), greek);
}

TEST_F(PropSaveFileTest, EncodingChosenByTheHandlerWritesItsByteOrderMark) {
    TPropSaveFile file(nullptr);
    // The handler is asked with no encoding chosen yet; what it puts in is used for the file.
    file.OnGetIniFileEncoding = [](std::optional<TEncoding>& encoding) {
        EXPECT_FALSE(encoding.has_value());
        encoding = TEncoding::Unicode();
    };
    file.LoadFile(Path("w.ini"));
    file.WriteString("S", "K", "v");
    ASSERT_TRUE(file.SaveFile());
    QByteArray expected("\xff\xfe");
    // The text is 12 UTF-16 units, which makes 24 bytes. The length is given because the bytes
    // contain zeros, and it leaves out the terminator.
    expected.append(reinterpret_cast<const char*>(u"[S]\r\nK=v\r\n\r\n"), 24);
    EXPECT_EQ(ReadBytes(Path("w.ini")), expected);
}

TEST_F(PropSaveFileTest, StreamsCarryTheSameContentAndOrder) {
    for (const bool compress : {false, true}) {
        SCOPED_TRACE(compress);
        TPropSaveFile source(nullptr);
        source.SetCompressFile(compress);
        FillSample(source);
        // A third section, written last, shows that the order of sections survives the trip.
        source.WriteString("Z", "Last", "1");
        QBuffer buffer;
        buffer.open(QIODevice::ReadWrite);
        source.SaveToStream(buffer);
        const QByteArray expectedText = SampleText + "[Z]\r\nLast=1\r\n\r\n";
        EXPECT_EQ(buffer.data(), compress ? ReferenceCompress(expectedText) : expectedText);

        TPropSaveFile target(nullptr);
        target.SetCompressFile(compress);
        // Saving left the buffer at its end, and loading reads from the current position, so
        // without this step there would be nothing to read.
        buffer.seek(0);
        target.LoadFromStream(buffer);
        EXPECT_EQ(IniText(target), IniText(source));
        EXPECT_EQ(target.GetFileName(), QString()) << "a stream store has no target";
    }
}

TEST_F(PropSaveFileTest, StreamLoadKeepsAnExistingStoresTarget) {
    TPropSaveFile file(nullptr);
    file.LoadFile(Path("t.ini"));
    file.WriteString("Old", "K", "v");
    QBuffer buffer;
    // The data is set before opening, as QBuffer ignores setData while it is open.
    buffer.setData("[New]\r\nK=w\r\n");
    buffer.open(QIODevice::ReadOnly);
    // The content is replaced, not merged: section Old is gone. The target from LoadFile stays, so
    // a later save still goes to t.ini.
    file.LoadFromStream(buffer);
    EXPECT_EQ(IniText(file), "[New]\nK=w\n");
    EXPECT_EQ(file.GetFileName(), Path("t.ini"));
}

TEST_F(PropSaveFileTest, UnreadableCompressedStreamThrowsAndKeepsTheStore) {
    TPropSaveFile file(nullptr);
    file.SetCompressFile(true);
    file.WriteString("S", "K", "kept");
    QBuffer buffer;
    buffer.setData("[S]\r\nK=plain\r\n");
    buffer.open(QIODevice::ReadOnly);
    // A stream load reports bad data by throwing, where a file load shows a message. The old
    // content may be replaced only after the data has been inflated in full, or "kept" would be
    // lost.
    EXPECT_THROW(file.LoadFromStream(buffer), Exception);
    EXPECT_EQ(file.ReadString("S", "K", ""), "kept");
}

TEST_F(PropSaveFileTest, UnreadableCompressedFilesShowTheMessageAndKeepTheFile) {
    const QByteArray valid = ReferenceCompress("[S]\r\nK=V\r\n");
    QByteArray bomb;
    {
        // A run of one byte longer than the limit deflates to a few kilobytes.
        const QByteArray run(MaxInflatedSize + 4096, 'a');
        bomb = ReferenceCompress(run);
    }
    // After a failed inflate the bytes are parsed as plain text, so an INI file that was never
    // compressed still gives its keys. The truncated row lacks just the last four bytes, the
    // checksum of a zlib stream, and is refused even though its data is there. The bomb is refused
    // by its inflated size, not its size on disk.
    const struct {
        const char* what;
        QByteArray content;
        const char* parsed;  // the plain parse that stays
    } cases[] = {
        {"plain INI text", "[S]\r\nK=V\r\n", "[S]\nK=V\n"},
        {"empty", "", ""},
        {"garbage", "\x01\x02garbage\xff", ""},
        {"truncated", valid.left(valid.size() - 4), ""},
        {"inflates beyond the limit", bomb, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets the messages of the previous row, so that each row is held to exactly one.
        DialogSeam::ResetScript();
        const QString path = Path("bad.compress");
        WriteBytes(path, c.content);
        ExpectMessages(1);
        TPropSaveFile file(nullptr);
        file.SetCompressFile(true);
        file.LoadFile(path);
        EXPECT_EQ(Messages(), QStringList{QStringLiteral("Cannot open file \"%1\".").arg(path)});
        EXPECT_EQ(IniText(file), c.parsed);
        EXPECT_EQ(ReadBytes(path), c.content);
        // Comes after the checks, for the destructor would otherwise save the store over the file.
        file.SetDisableAll(true);
    }
}

TEST_F(PropSaveFileTest, PlainTextInACompressedFileIsSavedCompressedNextTime) {
    WriteBytes(Path("p.compress"), "[S]\r\nK=V\r\n");
    ExpectMessages(1);
    TPropSaveFile file(nullptr);
    file.SetCompressFile(true);
    file.LoadFile(Path("p.compress"));
    ASSERT_TRUE(file.SaveFile());
    // The keys read as plain text were kept, so the next save turns the file into a proper
    // compressed one. The extra line end is the blank line the writer puts after a section.
    EXPECT_EQ(ReadBytes(Path("p.compress")), ReferenceCompress("[S]\r\nK=V\r\n\r\n"));
}

TEST_F(PropSaveFileTest, WronglyEncodedPlainFilesLoadWithoutMessage) {
    // The last row gives its length, 13, because a NUL byte would otherwise end the array early.
    const struct {
        const char* what;
        QByteArray content;
    } cases[] = {
        {"compressed read as plain", ReferenceCompress("[S]\r\nK=V\r\n")},
        {"broken UTF-8 after its mark", "\xef\xbb\xbf[S]\r\nK=\xc3\x28\xff\r\n"},
        {"odd UTF-16 after its mark", "\xff\xfe[\0S\0]\0\r"},
        {"NUL bytes", QByteArray("[S]\0\r\nK\0=\0V\r\n", 13)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(Path("enc.ini"), c.content);
        TPropSaveFile file(nullptr);
        // Only the absence of an exception and of a message is required here; what such bytes
        // parse to is left open.
        EXPECT_NO_THROW(file.LoadFile(Path("enc.ini")));
        EXPECT_NO_THROW(file.ReadString("S", "K", ""));
        file.SetDisableAll(true);
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(PropSaveFileTest, FailedSaveShowsTheMessageAndLeavesThePreviousFileWhole) {
    QDir(dir_.path()).mkdir("taken");
    WriteBytes(Path("taken/inside.ini"), "old");
    // One target is an existing folder, the other lies in a folder that does not exist. The file
    // inside "taken" shows that a failed save does not clear the way by removing the folder.
    const QString targets[] = {Path("taken"), Path("missing/a.ini")};
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        DialogSeam::ResetScript();
        TPropSaveFile file(nullptr);
        file.LoadFile(Path("source.ini"));
        file.WriteString("S", "K", "new");
        ExpectMessages(1);
        EXPECT_FALSE(file.SaveFile(target));
        ASSERT_EQ(Messages().size(), 1);
        const QStringList lines = Messages()[0].split(u'\n');
        ASSERT_EQ(lines.size(), 2) << Messages()[0].toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("Error during saving file \"%1\".").arg(target));
        // Around the name this line has 23 fixed characters, so a length above the name's plus 24
        // means that at least two characters of the system's reason follow.
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Cannot create file \"%1\". ").arg(target)) &&
                    lines[1].size() > target.size() + 24)
            << "with the system's reason: " << lines[1].toStdString();
        // This call takes no name and fails as well, though source.ini could be written: the
        // failed SaveFile had already moved the store to the new target.
        EXPECT_FALSE(file.SaveFileSilent());
        EXPECT_EQ(Messages().size(), 1) << "the silent save shows nothing";
        EXPECT_EQ(file.ReadString("S", "K", ""), "new") << "the store is unchanged";
        EXPECT_EQ(ReadBytes(Path("taken/inside.ini")), "old");
        file.SetDisableAll(true);
    }
    // Saving does not create missing folders.
    EXPECT_FALSE(QFileInfo::exists(Path("missing")));
}

TEST_F(PropSaveFileTest, FailedSaveOnDestructionShowsTheMessage) {
    // The save happens in the destructor, which cannot return a result, so the message is the only
    // sign of the failure.
    ExpectMessages(1);
    {
        TPropSaveFile file(nullptr);
        file.LoadFile(Path("missing/a.ini"));
        file.WriteString("S", "K", "v");
    }
    EXPECT_EQ(Messages().size(), 1);
}

TEST_F(PropSaveFileTest, CompressingAFileKeepsItsContentAndDeletesTheOriginalOnlyWhenSaved) {
    WriteBytes(Path("plain.ini"), SampleText);
    TPropSaveFile file(nullptr);
    ExpectMessages(1);
    // The last argument asks for the original to be deleted. That must wait until the compressed
    // file is written, since until then the original is the only copy.
    file.DoCompressFile(Path("plain.ini"), Path("missing/c.compress"), true);
    EXPECT_EQ(ReadBytes(Path("plain.ini")), SampleText) << "the save failed: keep the original";
    EXPECT_FALSE(file.CompressFile());

    file.DoCompressFile(Path("plain.ini"), Path("c.compress"), true);
    EXPECT_EQ(ReadBytes(Path("c.compress")), ReferenceCompress(SampleText));
    EXPECT_FALSE(QFileInfo::exists(Path("plain.ini")));
    // After a successful run the store is aimed at the new file. The compress flag goes back to
    // its earlier value, off, both here and after the failed run above.
    EXPECT_EQ(file.FileName(), Path("c.compress"));
    EXPECT_FALSE(file.CompressFile());
    EXPECT_EQ(file.ReadInteger("Main", "Left", 0), 10);
    file.SetDisableAll(true);
}

TEST_F(PropSaveFileTest, CompressingKeepsTheOriginalUnlessADifferentFileWasWritten) {
    // Each row asks for deletion, and in each one deleting would lose the data: either nothing was
    // written, or the file just written is the original itself.
    const struct {
        const char* what;
        bool disableAll;
        const char* destination;
        QByteArray original;  // what plain.ini holds afterwards
    } cases[] = {
        {"writing switched off", true, "c.compress", SampleText},
        {"the same file", false, "plain.ini", ReferenceCompress(SampleText)},
        {"the same file by another path", false, "./plain.ini", ReferenceCompress(SampleText)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(Path("plain.ini"), SampleText);
        TPropSaveFile file(nullptr);
        file.SetDisableAll(c.disableAll);
        // The path is joined by hand so that "./plain.ini" arrives as written. Comparing the two
        // names as text would take it for a different file and delete the result.
        file.DoCompressFile(Path("plain.ini"), dir_.path() + u'/' + c.destination, true);
        EXPECT_EQ(ReadBytes(Path("plain.ini")), c.original);
        EXPECT_EQ(file.ReadInteger("Main", "Left", 0), 10);
        file.SetDisableAll(true);
    }
    EXPECT_FALSE(QFileInfo::exists(Path("c.compress")));
}

TEST_F(PropSaveFileTest, AStoreWithoutAFileToGoToReportsItsSave) {
    for (const bool compress : {false, true}) {
        TPropSaveFile file(nullptr);
        file.SetCompressFile(compress);
        // SetStrings creates a store that has content but no target, and such a store cannot be
        // saved without a name. A component that has no store at all counts as saved instead.
        file.SetStrings(TStringList(QStringList{"[S]", "K=1"}));
        ExpectMessages(1);
        EXPECT_FALSE(file.SaveFile());
        EXPECT_FALSE(file.SaveFileSilent());
        // One message for two failed saves: the silent one returns false but shows nothing.
        EXPECT_EQ(Messages(), QStringList{"Error during saving file \"\".\nNo settings file name"});
        DialogSeam::ResetScript();
        EXPECT_TRUE(file.SaveFile(Path("named.ini"))) << "a name gives it somewhere to go";
        file.SetDisableAll(true);
    }
}

TEST_F(PropSaveFileTest, NamesResolveAgainstTheApplicationDirectory) {
    const QString base = GetAppDir() + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    // With no name configured, the application's own base name is used, and the compress flag adds
    // a second extension. A name without a folder is placed in the application directory.
    const struct {
        const char* fileName;
        bool compress;
        QString resolved;
    } cases[] = {
        {"", false, base + ".ini"},
        {"", true, base + ".ini.compress"},
        {"bare_settings.ini", false, GetAppDir() + "bare_settings.ini"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fileName);
        TPropSaveFile file(nullptr);
        file.SetFileName(c.fileName);
        // Set before LoadFile, as the flag takes part in forming the default name.
        file.SetCompressFile(c.compress);
        file.LoadFile();
        EXPECT_EQ(file.GetFileName(), c.resolved);
        EXPECT_EQ(file.FileName(), c.fileName) << "LoadFile never changes FileName";
        // Without this the destructor would leave settings files in the application directory.
        file.SetDisableAll(true);
    }
    TPropSaveFile withFolder(nullptr);
    withFolder.SetFileName(Path("x.ini"));
    withFolder.LoadFile();
    EXPECT_EQ(withFolder.GetFileName(), Path("x.ini"));
    withFolder.SetDisableAll(true);
}

TEST_F(PropSaveFileTest, BareNameIsReadAndWrittenInTheApplicationDirectory) {
    // The name contains that of the temporary folder, so runs at the same time do not share a file
    // in the application directory.
    const QString name = QStringLiteral("quorvane_test_%1.ini").arg(QFileInfo(dir_.path()).fileName());
    const QString inAppDir = GetAppDir() + name;
    // Used as a scope guard: the deleter removes the file when the test ends, also when an ASSERT
    // leaves it early. It points at inAppDir, which is declared before it and so outlives it.
    const auto removeFile = std::unique_ptr<const QString, void (*)(const QString*)>(
        &inAppDir, [](const QString* path) { QFile::remove(*path); });
    WriteBytes(inAppDir, "[S]\r\nK=loaded\r\n");
    // Run from elsewhere, so a name taken relative to the current directory would show.
    const QString savedCurrent = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    // Puts the current directory back on leaving, since it belongs to the whole process and would
    // affect later tests.
    const auto restoreCurrent = std::unique_ptr<const QString, void (*)(const QString*)>(
        &savedCurrent, [](const QString* path) { QDir::setCurrent(*path); });
    TPropSaveFile file(nullptr);
    file.LoadFile(Path("other.ini"));
    // Setting the name changes the target as it stands. The application directory is added only on
    // loading or saving, so the name is set bare a second time below to check the saving side too.
    file.SetFileName(name);
    EXPECT_EQ(file.GetFileName(), name) << "re-targeted unchanged until saved";
    file.LoadFile();
    EXPECT_EQ(file.ReadString("S", "K", ""), "loaded") << "reloads the store's target";
    file.SetFileName(name);
    file.WriteString("S", "K", "saved");
    ASSERT_TRUE(file.SaveFile());
    EXPECT_EQ(file.GetFileName(), inAppDir);
    EXPECT_EQ(ReadBytes(inAppDir), "[S]\r\nK=saved\r\n\r\n");
    EXPECT_FALSE(QFileInfo::exists(Path(name))) << "nothing in the current directory";
    file.SetDisableAll(true);
}

TEST_F(PropSaveFileTest, ReloadDropsUnsavedChangesAndSaveWithNameRetargets) {
    WriteBytes(Path("x.ini"), "[S]\r\nK=disk\r\n");
    TPropSaveFile file(nullptr);
    file.LoadFile(Path("x.ini"));
    file.WriteString("S", "K", "changed");
    // Without a name, LoadFile reads the store's current target again and discards changes in
    // memory.
    file.LoadFile();
    EXPECT_EQ(file.ReadString("S", "K", ""), "disk");
    // Saving under a name changes both the configured name and the target. The new file holds
    // "disk", because the change was dropped by the reload.
    ASSERT_TRUE(file.SaveFile(Path("y.ini")));
    EXPECT_EQ(file.FileName(), Path("y.ini"));
    EXPECT_EQ(file.GetFileName(), Path("y.ini"));
    EXPECT_EQ(ReadBytes(Path("y.ini")), "[S]\r\nK=disk\r\n\r\n");
}

TEST_F(PropSaveFileTest, DisableAllWritesNothingButStillLoads) {
    WriteBytes(Path("d.ini"), "[S]\r\nK=disk\r\n");
    {
        TPropSaveFile file(nullptr);
        file.SetDisableAll(true);
        file.LoadFile(Path("d.ini"));
        EXPECT_EQ(file.ReadString("S", "K", ""), "disk");
        file.WriteString("S", "K", "changed");
        // A save that is switched off counts as a success, so callers see no error although
        // nothing is written.
        EXPECT_TRUE(file.SaveFile());
        EXPECT_TRUE(file.SaveFile(Path("e.ini")));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        file.SaveToStream(buffer);
        EXPECT_TRUE(buffer.data().isEmpty());
    }
    // Checked after the scope has ended, so the save on destruction is covered as well.
    EXPECT_EQ(ReadBytes(Path("d.ini")), "[S]\r\nK=disk\r\n");
    EXPECT_FALSE(QFileInfo::exists(Path("e.ini")));
}

TEST_F(PropSaveFileTest, NoStoreMeansNothingToSave) {
    TPropSaveFile file(nullptr);
    EXPECT_EQ(file.GetFileName(), QString());
    // Nothing was loaded or written, so there is no store; the call succeeds without creating a
    // file.
    EXPECT_TRUE(file.SaveFile(Path("never.ini")));
    EXPECT_FALSE(QFileInfo::exists(Path("never.ini")));
}

// Records the sender and id of each general event. The handler sits in a global configuration and
// captures this fixture, so TearDown must put the previous one back, or later events would call
// into a destroyed object.
class PropSaveFileEvents : public PropSaveFixture {
protected:
    void SetUp() override {
        PropSaveFixture::SetUp();
        saved_ = VemoCompConfig().Global_OnVemoCompGeneralEvent;
        VemoCompConfig().Global_OnVemoCompGeneralEvent = [this](QObject* sender, int id, QObject*, QObject*,
                                                                QVariant&) {
            events_.push_back({sender, id});
        };
    }
    void TearDown() override {
        VemoCompConfig().Global_OnVemoCompGeneralEvent = saved_;
        PropSaveFixture::TearDown();
    }

    std::vector<std::pair<QObject*, int>> events_;

private:
    TVemoCompGeneralEvent saved_;
};

TEST_F(PropSaveFileEvents, ConstructionAndLoadingRaiseTheGeneralEvent) {
    TPropSaveFile file(nullptr);
    file.SetFileName(Path("g.ini"));
    // The constructor has raised one event, and setting the name added none.
    EXPECT_EQ(events_, (std::vector<std::pair<QObject*, int>>{{&file, 1101}}));
    // Loaded raises the second event and also loads the configured file, which gives the store its
    // target.
    file.Loaded();
    EXPECT_EQ(events_, (std::vector<std::pair<QObject*, int>>{{&file, 1101}, {&file, 1102}}));
    EXPECT_EQ(file.GetFileName(), Path("g.ini")) << "loading loads the configured file";
    file.SetDisableAll(true);
}

TEST_F(PropSaveFileEvents, ContentHandlersReplaceTheAutomaticLoadAndSave) {
    // Declared outside the scope because the save handler writes to it from the destructor of
    // file.
    QByteArray carried = "[S]\r\nK=from handler\r\n";
    {
        TPropSaveFile file(nullptr);
        file.SetFileName(Path("unused.ini"));
        file.OnLoadContent = [&](QObject* sender) {
            EXPECT_EQ(sender, &file);
            QBuffer buffer(&carried);
            buffer.open(QIODevice::ReadOnly);
            file.LoadFromStream(buffer);
        };
        file.OnSaveContent = [&](QObject*) {
            // The text loaded before is longer than the one saved now, so it is emptied first to
            // leave no old bytes at the end.
            carried.clear();
            QBuffer buffer(&carried);
            buffer.open(QIODevice::WriteOnly);
            file.SaveToStream(buffer);
        };
        file.Loaded();
        // The load handler takes the place of the file load, so the configured name never becomes
        // a target.
        EXPECT_EQ(file.GetFileName(), QString());
        EXPECT_EQ(file.ReadString("S", "K", ""), "from handler");
        file.WriteString("S", "K", "back");
    }
    // No save is called in the test; the destructor ran the save handler, which passed the changed
    // key on.
    EXPECT_EQ(carried, "[S]\r\nK=back\r\n\r\n");
    EXPECT_FALSE(QFileInfo::exists(Path("unused.ini")));
}

TEST_F(PropSaveFileEvents, LoadHandlerWithoutSaveHandlerReportsTheSaveItCannotMake) {
    {
        TPropSaveFile file(nullptr);
        // The handler fills the store but gives it no target. With no save handler either, the
        // save in the destructor has nowhere to go and shows the message.
        file.OnLoadContent = [&](QObject*) { file.SetStrings(TStringList(QStringList{"[S]", "K=1"})); };
        file.Loaded();
        file.WriteString("S", "K", "changed");
        ExpectMessages(1);
    }
    EXPECT_EQ(Messages(), QStringList{"Error during saving file \"\".\nNo settings file name"});
}

TEST_F(PropSaveFileEvents, GlobalFileReferenceIsClearedWhenItsComponentGoes) {
    // The reference is global, so the value found here is put back at the end for the tests that
    // follow.
    QObject* const before = VemoCompConfig().Global_PropSaveFile;
    {
        TPropSaveFile file(nullptr);
        file.SetUseAsGlobalFile(true);
        EXPECT_EQ(VemoCompConfig().Global_PropSaveFile, &file);
        // Switching the property off does not clear the reference. It is cleared on destruction,
        // and only by the component it points to, as the short-lived second store shows.
        file.SetUseAsGlobalFile(false);
        EXPECT_EQ(VemoCompConfig().Global_PropSaveFile, &file) << "turning off leaves it";
        { TPropSaveFile other(nullptr); }
        EXPECT_EQ(VemoCompConfig().Global_PropSaveFile, &file) << "only its own component clears it";
    }
    EXPECT_EQ(VemoCompConfig().Global_PropSaveFile, nullptr);
    VemoCompConfig().Global_PropSaveFile = before;
}

TEST(PersistenceComponents, RegistersThePropSaveFile) {
    // Registration has to come first, since the registry creates the component from its class name
    // alone.
    RegisterPersistenceComponents();
    std::unique_ptr<QObject> created(ClassRegistry::Create("TPropSaveFile", nullptr)->AsObject());
    EXPECT_NE(qobject_cast<TPropSaveFile*>(created.get()), nullptr);
}

}  // namespace
