#pragma once

#include "platform/gui/TGraphic.h"

#include <QByteArray>
#include <QObject>
#include <functional>
#include <memory>

class TBitmap;

// Holds one graphic of any kind, or none.
class TPicture : public QObject {
    Q_OBJECT
    // As form descriptions store it: the graphic's class name with a length byte in front
    // ("\x07TBitmap"), then the graphic's own data. Empty for no graphic.
    Q_PROPERTY(QByteArray Data READ Data WRITE SetData)
public:
    explicit TPicture(QObject* parent = nullptr);
    ~TPicture() override;

    // Null when there is none.
    TGraphic* Graphic() const { return graphic_.get(); }
    // Holds a copy of graphic (null: none).
    void SetGraphic(const TGraphic* graphic);
    // The graphic as a bitmap: another kind of graphic is replaced by a bitmap of its pixels,
    // no graphic by an empty bitmap.
    TBitmap* Bitmap();
    void SetBitmap(const TBitmap* bitmap);

    // No graphic, or an empty one.
    bool Empty() const { return !graphic_ || graphic_->Empty(); }
    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    void Assign(const TPicture& source) { SetGraphic(source.Graphic()); }

    // A BMP file becomes a bitmap, any other image format an image graphic. Throws Exception
    // "Cannot open file ..." or for unreadable data.
    void LoadFromFile(const QString& path);
    // Throws Exception when there is no graphic to save, or "Cannot create file ...".
    void SaveToFile(const QString& path) const;

    QByteArray Data() const;
    // Throws Exception for an unknown class name or data the graphic cannot read.
    void SetData(const QByteArray& data);

    std::function<void()> OnChange;

private:
    void Hold(std::unique_ptr<TGraphic> graphic);
    void Changed();

    std::unique_ptr<TGraphic> graphic_;
};
