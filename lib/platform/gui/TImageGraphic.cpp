/*
 * Keeps a compressed picture twice: as its encoded bytes for saving and as a decoded image for
 * drawing. Every load ends in LoadFromEncoded, which replaces bytes, image and format together.
 */
#include "platform/gui/TImageGraphic.h"

#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"
#include "platform/gui/GraphicData.h"

#include <QBuffer>
#include <QImageReader>

void TImageGraphic::LoadFromEncoded(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QString format = QString::fromLatin1(reader.format());
    QImage image = reader.read();
    // Thrown before any member changes, so a failed load leaves the old picture in place.
    if (image.isNull())
        throw Exception(QStringLiteral("Picture image is not valid"));
    encoded_ = bytes;
    image_ = image.convertToFormat(QImage::Format_ARGB32);
    format_ = format;
    Changed();
}

QString TImageGraphic::FormClassName() const {
    // A name that came with the data wins: a PNG read as "TPNGObject" is written as that again,
    // while one without a name becomes "TPngImage".
    if (!formClassName_.isEmpty())
        return formClassName_;
    if (format_ == u"png")
        return QStringLiteral("TPngImage");
    if (format_ == u"jpeg")
        return QStringLiteral("TJPEGImage");
    if (format_ == u"gif")
        return QStringLiteral("TGIFImage");
    if (format_ == u"ico")
        return QStringLiteral("TIcon");
    return QStringLiteral("TWICImage");
}

QByteArray TImageGraphic::SaveToData() const {
    // A JPEG of 1000 bytes gives 1004 bytes here; SaveToFile writes the 1000.
    return format_ == u"jpeg" ? WithSizePrefix(encoded_) : encoded_;
}

void TImageGraphic::LoadFromData(const QByteArray& data) {
    LoadFromEncoded(WithoutSizePrefix(data));
}

void TImageGraphic::LoadFromFile(const QString& path) {
    LoadFromEncoded(FileAccess::ReadAll(path));
}

void TImageGraphic::SaveToFile(const QString& path) const {
    FileAccess::WriteAtomically(path, encoded_);
}

std::unique_ptr<TGraphic> TImageGraphic::Clone() const {
    // Copies the decoded image too, so nothing is decoded again. OnChange is not copied, and the
    // new holder attaches its own.
    auto copy = std::make_unique<TImageGraphic>();
    copy->encoded_ = encoded_;
    copy->image_ = image_;
    copy->format_ = format_;
    copy->formClassName_ = formClassName_;
    copy->SetTransparent(Transparent());
    return copy;
}
