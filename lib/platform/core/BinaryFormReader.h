#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <vector>

// Where a part of a binary form went in its text form: an object's header or a property with
// its value, by its lines (0-based, both included) and its bytes in the file ([begin, end)).
struct BinaryFormRecord {
    int firstLine = 0;
    int lastLine = 0;
    qsizetype begin = 0;
    qsizetype end = 0;
};

// How a binary form file was framed, and where its parts went in the text form, so that a
// writer can keep the bytes of every part no rule changed.
struct BinaryFormLayout {
    bool resourceHeader = false;            // the file starts with a resource header, not with "TPF0"
    QByteArray resourceName;                // the header's name, without its terminating zero
    quint16 resourceFlags = 0x1030;         // what the IDE writes: moveable, pure, discardable
    QString rootClass;                      // the class of the form's root object
    std::vector<BinaryFormRecord> records;  // in the order of their lines
};

// A binary form file read into its text form, as the IDE's conversion writes it: two blanks of
// indentation per level, strings in quoted runs of printable ASCII and character codes, 64
// characters a line, floats with 18 decimals, every line ending in CR LF.
struct BinaryFormText {
    QString text;
    BinaryFormLayout layout;
};

// Throws Exception "<formName>: damaged binary form file: <what> (byte <offset>)" for a file
// that is cut short, holds counts or sizes beyond its end, unknown value types or anything after
// its stream; without a formName the message starts at "damaged".
BinaryFormText ReadBinaryForm(QByteArrayView bytes, const QString& formName);
