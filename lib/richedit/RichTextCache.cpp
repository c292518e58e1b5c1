#include "richedit/RichTextCache.h"

#include "richedit/RtfReader.h"

namespace {

// A screen of cells many times over, in documents and in kilobytes of pixels.
constexpr int MaxDocuments = 1000;
constexpr int MaxPictureKilobytes = 16 * 1024;
constexpr int MaxHeights = 100'000;

}  // namespace

TRichTextCache::TRichTextCache() : documents_(MaxDocuments), pictures_(MaxPictureKilobytes) {}

TRichTextCache::DocumentKey TRichTextCache::KeyOf(const QString& text, const QFont& font) {
    if (lastFontKey_.isEmpty() || !(font == lastFont_) || font.resolveMask() != lastFont_.resolveMask()) {
        lastFont_ = font;
        lastFontKey_ = font.key();
    }
    return DocumentKey{text, lastFontKey_};
}

QTextDocument& TRichTextCache::Document(const QString& text, const QFont& font) {
    const DocumentKey key = KeyOf(text, font);
    if (QTextDocument* document = documents_.object(key))
        return *document;
    auto* document = new QTextDocument;
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(font);
    RichTextRender::PrepareDocument(*document);
    if (Rtf::IsRtf(text))
        Rtf::ReadDocument(text, *document);
    else
        document->setPlainText(text);
    documents_.insert(key, document);
    return *document;
}

int TRichTextCache::TextHeight(const QString& text, const QFont& font, int width) {
    const HeightKey key{KeyOf(text, font), width};
    if (const auto found = heights_.constFind(key); found != heights_.constEnd())
        return *found;
    const int height = RichTextRender::TextHeight(Document(text, font), width);
    if (heights_.size() >= MaxHeights)
        heights_.clear();
    heights_.insert(key, height);
    return height;
}

QImage TRichTextCache::Render(const QString& text, const QFont& font,
                              const RichTextRender::Picture& picture) {
    const PictureKey key{KeyOf(text, font),       picture.width,       picture.height,
                         picture.offsetX,         picture.offsetY,     picture.background.rgb(),
                         picture.fontColor.rgb(), picture.showEllipsis};
    if (const QImage* image = pictures_.object(key))
        return *image;
    QImage image = RichTextRender::Render(Document(text, font), picture);
    const qsizetype kilobytes = image.sizeInBytes() / 1024 + 1;
    if (kilobytes < MaxPictureKilobytes / 4)
        pictures_.insert(key, new QImage(image), int(kilobytes));
    return image;
}
