#include "TMemIniFileEx.h"

#include "PropSaveMessages.h"
#include "zlib_interface.h"

#include <QFileInfo>
#include <exception>

void TMemIniFileEx::SetCompress(bool compress, bool showErr) {
    useCompress_ = compress;
    if (!useCompress_ || FileName().isEmpty() || !QFileInfo::exists(FileName()))
        return;
    QString text;
    try {
        text = DecompressFileToString(QByteArray(), FileName());
    } catch (const std::exception&) {
        if (showErr)
            PropSaveMessages::ShowCannotOpenFile(FileName());
        return;
    }
    SetContentAsString(text);
}

void TMemIniFileEx::UpdateFile() {
    if (!useCompress_) {
        TMemIniFile::UpdateFile();
        return;
    }
    if (!FileName().isEmpty())
        CompressStringToFile(GetContentAsString(), FileName());
}
