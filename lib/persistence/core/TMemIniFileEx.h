#pragma once

#include "TMemIniFile.h"

// The settings store whose disk form may be one zlib stream of its text (see zlib_interface).
class TMemIniFileEx : public TMemIniFile {
public:
    using TMemIniFile::TMemIniFile;

    bool UseCompress() const { return useCompress_; }
    // Only the flag: nothing is read or written.
    void SetUseCompress(bool value) { useCompress_ = value; }
    // Sets the flag; turned on, it replaces the content by the inflated target file when that
    // exists. A file that cannot be inflated leaves the content as it was and, with showErr,
    // shows "Cannot open file ...". Never throws for an unreadable file.
    void SetCompress(bool compress, bool showErr);

    // The compressed form when UseCompress, else the plain one; both written safely, and
    // nothing while the target name is empty.
    void UpdateFile() override;

    QString GetContentAsString() const { return Text(); }
    void SetContentAsString(const QString& s) { SetText(s); }

private:
    bool useCompress_ = false;
};
