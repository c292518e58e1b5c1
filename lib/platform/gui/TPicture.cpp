/*
 * Owns at most one graphic and passes its changes on through OnChange. Every replacement goes
 * through Hold, which connects the new graphic and reports the change. Loading fills a new graphic
 * first and hands it to Hold afterwards, so when loading throws, the old picture remains.
 */
#include "platform/gui/TPicture.h"

#include "platform/core/Exception.h"
#include "platform/core/FileAccess.h"
#include "platform/gui/TBitmap.h"
#include "platform/gui/TImageGraphic.h"

#include <array>

namespace {

// Class names other systems write for compressed pictures.
constexpr std::array<QStringView, 7> kImageGraphicClasses = {
    u"TPngImage", u"TPNGObject", u"TPNGGraphic", u"TJPEGImage", u"TGIFImage", u"TIcon", u"TWICImage"};

std::unique_ptr<TGraphic> CreateGraphic(QStringView className) {
    if (className == u"TBitmap")
        return std::make_unique<TBitmap>();
    for (QStringView name : kImageGraphicClasses) {
        if (className == name) {
            auto graphic = std::make_unique<TImageGraphic>();
            // The exact name is kept so that Data writes the class under which the picture was
            // read.
            graphic->SetFormClassName(name.toString());
            return graphic;
        }
    }
    throw Exception(QStringLiteral("Unsupported picture class \"%1\"").arg(className));
}

}  // namespace

TPicture::TPicture(QObject* parent) : QObject(parent) {}

TPicture::~TPicture() = default;

void TPicture::Changed() {
    if (OnChange)
        OnChange();
}

void TPicture::Hold(std::unique_ptr<TGraphic> graphic) {
    graphic_ = std::move(graphic);
    // Capturing this is sound as long as the graphic stays owned here; it is destroyed with the
    // picture or at the next Hold.
    if (graphic_)
        graphic_->OnChange = [this] { Changed(); };
    Changed();
}

void TPicture::SetGraphic(const TGraphic* graphic) {
    // Also covers null given to an empty picture: nothing changes and nothing is reported.
    if (graphic == graphic_.get())
        return;
    Hold(graphic ? graphic->Clone() : nullptr);
}

TBitmap* TPicture::Bitmap() {
    if (auto* bitmap = qobject_cast<TBitmap*>(graphic_.get()))
        return bitmap;
    auto bitmap = std::make_unique<TBitmap>();
    // Converted before Hold, which destroys the old graphic. The bitmap has no OnChange yet, so
    // the conversion is reported once, by Hold.
    if (graphic_)
        bitmap->Assign(*graphic_);
    TBitmap* result = bitmap.get();
    Hold(std::move(bitmap));
    return result;
}

void TPicture::SetBitmap(const TBitmap* bitmap) {
    SetGraphic(bitmap);
}

void TPicture::LoadFromFile(const QString& path) {
    const QByteArray bytes = FileAccess::ReadAll(path);
    std::unique_ptr<TGraphic> graphic;
    // Windows bitmap files begin with these two letters; other content is left to Qt's format
    // detection.
    if (bytes.startsWith("BM"))
        graphic = std::make_unique<TBitmap>();
    else
        graphic = std::make_unique<TImageGraphic>();
    graphic->LoadFromData(bytes);
    Hold(std::move(graphic));
}

void TPicture::SaveToFile(const QString& path) const {
    if (!graphic_)
        throw Exception(QStringLiteral("The picture is empty"));
    graphic_->SaveToFile(path);
}

QByteArray TPicture::Data() const {
    if (!graphic_)
        return QByteArray();
    const QByteArray className = graphic_->FormClassName().toLatin1();
    // One length byte, the class name, then the graphic's own data: "TPngImage" is preceded by a
    // byte of value 9.
    return char(className.size()) + className + graphic_->SaveToData();
}

void TPicture::SetData(const QByteArray& data) {
    if (data.isEmpty()) {
        Hold(nullptr);
        return;
    }
    // Read as unsigned, so a length byte above 127 does not turn negative.
    const int nameLength = quint8(data[0]);
    // With a name length of 9 at least 10 bytes must be there. Data that ends right after the name
    // passes this test and goes to the graphic as an empty array.
    if (data.size() < 1 + nameLength)
        throw Exception(QStringLiteral("Picture data is not valid"));
    std::unique_ptr<TGraphic> graphic = CreateGraphic(QString::fromLatin1(data.mid(1, nameLength)));
    graphic->LoadFromData(data.mid(1 + nameLength));
    Hold(std::move(graphic));
}
