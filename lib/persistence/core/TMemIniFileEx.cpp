#include "persistence/core/TMemIniFileEx.h"

#include "persistence/core/zlib_interface.h"
#include "platform/core/Exception.h"

#include <QFileInfo>

bool TMemIniFileEx::SetCompress(bool compress) {
    useCompress_ = compress;
    if (!useCompress_ || FileName().isEmpty() || !QFileInfo::exists(FileName()))
        return true;
    QString text;
    try {
        text = DecompressFileToString(QByteArray(), FileName());
    } catch (const Exception&) {
        return false;
    }
    SetContentAsString(text);
    return true;
}

void TMemIniFileEx::UpdateFile() {
    // A store that was filled from a stream or a handler has no file to go to; saving it
    // must not pass for done.
    if (FileName().isEmpty())
        throw Exception(QStringLiteral("No settings file name"));
    if (useCompress_)
        CompressStringToFile(GetContentAsString(), FileName());
    else
        TMemIniFile::UpdateFile();
}
