#pragma once

#include "core/FormLines.h"
#include "platform/core/TextEncoding.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <functional>

// The change a run makes to one form file, as a unified diff of its bytes: what is on disk
// against what the run writes. Forms in the ANSI code page and in UTF-8 are compared byte for
// byte, so a patch tool applies the diff; UTF-16 forms are compared as their UTF-8 text, which
// no patch tool can apply to them.
struct FormDiff {
    QByteArray hunks;           // "@@ ... @@" and the lines of each hunk
    TEncoding textEncoding;     // what the lines of hunks are in: the ANSI code page or UTF-8
    bool appliesToFile = true;  // false: a UTF-16 form, shown as UTF-8, or a binary form
    bool binaryForm = false;    // shown as its text form

    bool IsEmpty() const { return hunks.isEmpty(); }
    // The hunks as a section of a patch, with the form's path below the run's directory as
    // "a/PATH" and "b/PATH". A form that the diff does not apply to gets a note, and every line
    // of its section is commented out with "# ", so patch tools pass over it.
    QByteArray PatchSection(const QByteArray& path) const;
    // The same, given to write a piece at a time, so large hunks are not copied.
    void WritePatchSection(const QByteArray& path, const std::function<void(QByteArrayView)>& write) const;
    // The hunks as text to show.
    QString Text() const;
};

// bytes: the form file as read; lines: its lines as the run leaves them, after FormFileBytes.
FormDiff DiffForm(QByteArrayView bytes, TEncoding encoding, const FormLines& lines);

// The path as diff headers write it: as it is, or in double quotes with C escapes when it
// holds a quote, a backslash or a control character, and followed by a tab when it holds a
// blank, so patch tools read it whole.
QByteArray DiffHeaderPath(const QByteArray& path);
