#pragma once

#include "platform/gui/TGraphic.h"

#include <QByteArray>
#include <QImage>
#include <QString>

// A picture in a compressed format (PNG, JPEG, GIF, icon) kept as its encoded bytes, so it is
// written back exactly as it was read. It is drawn with its own alpha channel.
class TImageGraphic : public TGraphic {
    Q_OBJECT
public:
    explicit TImageGraphic(QObject* parent = nullptr) : TGraphic(parent) {}

    bool Empty() const override { return image_.isNull(); }
    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }
    // "png", "jpeg", ... as Qt names the format; empty while there is no picture.
    const QString& Format() const { return format_; }

    QImage ImageForDrawing() const override { return image_; }
    // The class that form descriptions name for the format; a name read with the data is kept.
    QString FormClassName() const override;
    void SetFormClassName(const QString& name) { formClassName_ = name; }
    // JPEG data carries its 4-byte little-endian size in front; other formats are the bare file.
    QByteArray SaveToData() const override;
    // Takes the data with or without the size in front.
    void LoadFromData(const QByteArray& data) override;
    void LoadFromFile(const QString& path) override;
    // Writes the encoded bytes as they are.
    void SaveToFile(const QString& path) const override;
    std::unique_ptr<TGraphic> Clone() const override;

    // Throws Exception when bytes are no image Qt can read.
    void LoadFromEncoded(const QByteArray& bytes);

private:
    QByteArray encoded_;
    QImage image_;
    QString format_;
    QString formClassName_;
};
