#pragma once

#include "platform/core/TMemIniFile.h"

// The settings store whose disk form may be one zlib stream of its text (see zlib_interface).
class TMemIniFileEx : public TMemIniFile {
public:
    using TMemIniFile::TMemIniFile;

    bool UseCompress() const { return useCompress_; }
    // Only the flag: nothing is read or written.
    void SetUseCompress(bool value) { useCompress_ = value; }
    // Sets the flag; turned on, it replaces the content by the inflated target file when that
    // exists. False when that file cannot be inflated: the content stays as it was. Never
    // throws for an unreadable file; the caller reports it.
    bool SetCompress(bool compress);

    // The compressed form when UseCompress, else the plain one; both written safely.
    // Throws Exception while the target name is empty: there is nowhere to write.
    void UpdateFile() override;

    QString GetContentAsString() const { return Text(); }
    void SetContentAsString(const QString& s) { SetText(s); }

private:
    bool useCompress_ = false;
};
