/*
 * Puts a 4-byte length before graphic bytes and takes it off again.
 */
#include "platform/gui/GraphicData.h"

#include <QtEndian>

QByteArray WithSizePrefix(const QByteArray& bytes) {
    QByteArray data(4, '\0');
    qToLittleEndian<quint32>(quint32(bytes.size()), data.data());
    return data + bytes;
}

QByteArray WithoutSizePrefix(const QByteArray& data) {
    // Ten bytes count as prefixed only if the first four read 6.
    const bool prefixed =
        data.size() >= 4 && qFromLittleEndian<quint32>(data.constData()) == quint32(data.size() - 4);
    return prefixed ? data.mid(4) : data;
}
