#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

// The binary form of form descriptions: an optional resource header, the signature "TPF0" and
// the object stream. Values are little endian.
namespace BinaryFormFormat {

// What a value of the stream holds, by the byte before it.
enum ValueType : quint8 {
    vaNull = 0,  // also ends every list
    vaList = 1,
    vaInt8 = 2,
    vaInt16 = 3,
    vaInt32 = 4,
    vaExtended = 5,
    vaString = 6,
    vaIdent = 7,
    vaFalse = 8,
    vaTrue = 9,
    vaBinary = 10,
    vaSet = 11,
    vaLString = 12,
    vaNil = 13,
    vaCollection = 14,
    vaSingle = 15,
    vaCurrency = 16,
    vaDate = 17,
    vaWString = 18,
    vaInt64 = 19,
    vaUTF8String = 20,
    vaDouble = 21,
};

// An object's header starts with 0xF0 | flags when it has any.
enum FilerFlag : quint8 {
    ffInherited = 1,
    ffChildPos = 2,  // the child's position follows as an integer value
    ffInline = 4,
};
constexpr quint8 kPrefixMark = 0xF0;

inline const QByteArray kSignature = QByteArrayLiteral("TPF0");
// A resource of type RCDATA named by its ordinal-less name: 0xFF, the type 10 as a word.
inline const QByteArray kResourceMark = QByteArray("\xFF\x0A\x00", 3);
// The flags the IDE writes: moveable, pure, discardable.
constexpr quint16 kResourceFlags = 0x1030;

inline bool IsBinaryForm(QByteArrayView bytes) {
    return bytes.startsWith(kSignature) || bytes.startsWith(kResourceMark);
}

}  // namespace BinaryFormFormat
