#include "persistence/PropSaveFile.h"

#include "foundation/gui/VemoCompGlobalCfg.h"
#include "foundation/vfiletool.h"
#include "persistence/core/zlib_interface.h"
#include "persistence/PropSaveMessages.h"
#include "platform/core/AnsiCodePage.h"
#include "platform/core/Exception.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QScopeGuard>

namespace {

// Both files exist; links and relative names lead to the same file.
bool SameFile(const QString& a, const QString& b) {
    // The canonical path is empty for a file that does not exist, so two missing files do not
    // count as the same.
    const QString first = QFileInfo(a).canonicalFilePath();
    return !first.isEmpty() && first == QFileInfo(b).canonicalFilePath();
}

bool HasDirectoryPart(const QString& name) {
    return QFileInfo(name).fileName() != name;
}

// The executable's path with its extension replaced by extension.
QString ApplicationFileWithExtension(const QString& extension) {
    // Only the last extension is dropped: "my.app.exe" gives "my.app.ini". The name is joined
    // directly to GetAppDir(), which must therefore end in a separator.
    return GetAppDir() + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName() + extension;
}

}  // namespace

TPropSaveFile::TPropSaveFile(TComponent* owner) : TNonVisualComponent(owner) {
    RegisterNotifyEvent(QStringLiteral("OnLoadContent"), OnLoadContent);
    RegisterNotifyEvent(QStringLiteral("OnSaveContent"), OnSaveContent);
    VemoCompConfig().DoVemoCompGeneralEventSimple(this, VemoCompEvent_Constructed);
}

TPropSaveFile::~TPropSaveFile() {
    Destroying();
    // The save needs the store, so it comes before the reset.
    SaveOnDestruction();
    IniFile.reset();
    // Nobody may reach this component through the configuration once it is gone.
    if (VemoCompConfig().Global_PropSaveFile == this)
        VemoCompConfig().Global_PropSaveFile = nullptr;
}

void TPropSaveFile::SaveOnDestruction() {
    if (!IniFile || FDisableAll || ComponentState().testFlag(csDesigning))
        return;
    // A destructor must not throw: a handler's error (or a message box that cannot be shown)
    // ends the save here.
    try {
        if (OnSaveContent)
            OnSaveContent(this);
        else
            SaveFile();
    } catch (const Exception&) {
    }
}

void TPropSaveFile::Loaded() {
    TNonVisualComponent::Loaded();
    if (!ComponentState().testFlag(csDesigning)) {
        if (OnLoadContent) {
            // The handler gets a fresh store without a file name to fill, for example through
            // LoadFromStream.
            CreateIniFile(QString(), true);
            OnLoadContent(this);
        } else {
            LoadFile();
        }
    }
    VemoCompConfig().DoVemoCompGeneralEventSimple(this, VemoCompEvent_Loaded);
}

void TPropSaveFile::SetFileName(const QString& value) {
    FFileName = value;
    // An empty name is remembered but leaves the open store under its present name.
    if (!value.isEmpty() && IniFile)
        IniFile->Rename(value);
}

void TPropSaveFile::SetCompressFile(bool value) {
    FCompressFile = value;
    if (IniFile)
        IniFile->SetUseCompress(value);
}

void TPropSaveFile::SetUseAsGlobalFile(bool value) {
    if (value == FUseAsGlobalFile)
        return;
    FUseAsGlobalFile = value;
    if (value)
        VemoCompConfig().Global_PropSaveFile = this;
}

void TPropSaveFile::CreateIniFile(const QString& AFileName, bool Recreate) {
    if (IniFile) {
        // Without Recreate an open store is kept with its content; with it, whatever was not saved
        // is dropped.
        if (!Recreate)
            return;
        IniFile.reset();
    }
    // Stays empty without a handler, which leaves the choice of encoding to the store.
    std::optional<TEncoding> encoding;
    if (OnGetIniFileEncoding)
        OnGetIniFileEncoding(encoding);
    IniFile = std::make_unique<TMemIniFileEx>(AFileName, encoding);
    if (!IniFile->SetCompress(FCompressFile))
        PropSaveMessages::ShowCannotOpenFile(IniFile->FileName());
}

TMemIniFileEx& TPropSaveFile::Store() {
    CreateIniFile(QString(), false);
    return *IniFile;
}

void TPropSaveFile::LoadFile(const QString& AFileName) {
    // The first name that is not empty wins: the argument, the open store's name, FFileName, then
    // the application's own. It is a copy, so it outlives the old store that CreateIniFile
    // destroys.
    QString name = AFileName;
    if (name.isEmpty() && IniFile)
        name = IniFile->FileName();
    if (name.isEmpty())
        name = FFileName;
    if (name.isEmpty())
        name = ApplicationFileWithExtension(FCompressFile ? QStringLiteral(".ini.compress")
                                                          : QStringLiteral(".ini"));
    // A bare name means the application directory, as when saving; never the current one.
    else if (!HasDirectoryPart(name))
        name = GetAppDir() + name;
    CreateIniFile(name, true);
}

bool TPropSaveFile::InternalSaveFile(const QString& AFileName, bool ShowErr) {
    if (!IniFile)
        return true;
    if (!AFileName.isEmpty())
        SetFileName(AFileName);
    if (FDisableAll)
        return true;
    try {
        if (!FFileName.isEmpty() && !HasDirectoryPart(FFileName))
            IniFile->Rename(GetAppDir() + FFileName);
        IniFile->UpdateFile();
        return true;
    } catch (const Exception& e) {
        if (ShowErr)
            PropSaveMessages::ShowErrorSavingFile(GetFileName(), e.Message());
        return false;
    }
}

bool TPropSaveFile::SaveFile(const QString& AFileName) {
    return InternalSaveFile(AFileName, true);
}

bool TPropSaveFile::SaveFileSilent(const QString& AFileName) {
    return InternalSaveFile(AFileName, false);
}

QString TPropSaveFile::GetFileName() const {
    return IniFile ? IniFile->FileName() : QString();
}

void TPropSaveFile::DoCompressFile(const QString& OrigFileName, const QString& DestFileName,
                                   bool DeleteOrigFile) {
    if (!QFileInfo::exists(OrigFileName))
        return;
    // Puts the caller's setting back on every way out, including an exception during loading.
    const auto restoreCompress = qScopeGuard([this, compress = FCompressFile] { SetCompressFile(compress); });
    // Compression is off while the plain original is read and on before the copy is written; the
    // order of these calls decides both formats.
    SetCompressFile(false);
    LoadFile(OrigFileName);
    SetCompressFile(true);
    // SaveFile also returns true when FDisableAll kept it from writing, so the flag is tested too
    // before the original may be removed.
    const bool written = SaveFile(DestFileName) && !FDisableAll;
    // The original goes only once a different file holds its compressed copy.
    if (written && DeleteOrigFile && !SameFile(OrigFileName, GetFileName()))
        QFile::remove(OrigFileName);
}

void TPropSaveFile::LoadFromStream(QIODevice& Source) {
    // Reading and decoding come before the store is touched, so an exception in either leaves the
    // old content in place.
    const QByteArray bytes = Source.readAll();
    const QString text =
        FCompressFile ? DecompressFileToString(bytes, QString()) : AnsiCodePage::Decode(bytes);
    CreateIniFile(QString(), false);
    IniFile->SetContentAsString(text);
}

void TPropSaveFile::SaveToStream(QIODevice& Dest) {
    if (FDisableAll)
        return;
    const QString text = Store().GetContentAsString();
    const QByteArray bytes =
        FCompressFile ? CompressStringToFile(text, QString()) : AnsiCodePage::Encode(text);
    // A short write or the -1 of a failed one differs from the size and throws; empty content
    // writes 0 bytes and passes.
    if (Dest.write(bytes) != bytes.size())
        throw Exception(QStringLiteral("Stream write error"));
}
