/*
 * Keeps documents and drawn pictures by text and font, so that repeated measuring and painting
 * skips reading and drawing. Render looks for a finished picture first and only on a miss asks for
 * the document, which EntryOf reads if it is not kept either. A document reference must not be
 * held across another lookup, which may evict the entry.
 */
#include "richedit/RichTextCache.h"

#include "richedit/RtfReader.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace {

// A document's text, formats and layout, reckoned per character of its text.
constexpr qsizetype DocumentBytesPerCharacter = 16;
// A document's heights are a few widths; more are dropped rather than kept for ever.
constexpr qsizetype MaxHeightsPerDocument = 64;

// The least cost is 1: 200 bytes count as 1, 80000 as 79.
int Kilobytes(qsizetype bytes) {
    return int(std::min<qsizetype>(bytes / 1024 + 1, std::numeric_limits<int>::max()));
}

int TextKilobytes(const QString& text) {
    return Kilobytes(text.size() * qsizetype(sizeof(QChar)));
}

}  // namespace

TRichTextCache::TRichTextCache(int maxDocumentKilobytes, int maxPictureKilobytes)
    : FDocuments(maxDocumentKilobytes), FPictures(maxPictureKilobytes) {}

TRichTextCache::DocumentKey TRichTextCache::KeyOf(const QString& text, const QFont& font) {
    // The key string is built anew only when the font differs from the last one.
    if (FLastFontKey.isEmpty() || !(font == FLastFont) || font.resolveMask() != FLastFont.resolveMask()) {
        FLastFont = font;
        FLastFontKey = font.key();
    }
    return DocumentKey{text, FLastFontKey};
}

TRichTextCache::Entry& TRichTextCache::EntryOf(const QString& text, const QFont& font) {
    const DocumentKey key = KeyOf(text, font);
    if (Entry* entry = FDocuments.object(key))
        return *entry;
    if (FOversized && FOversizedKey == key)
        return *FOversized;
    auto entry = std::make_unique<Entry>();
    QTextDocument& document = entry->document;
    document.setUndoRedoEnabled(false);
    document.setDefaultFont(font);
    RichTextRender::PrepareDocument(document);
    if (Rtf::IsRtf(text))
        Rtf::ReadDocument(text, document);
    else
        document.setPlainText(text);
    // A plain text of 1000 characters costs 2 for the string and 16 for the document.
    const int cost = TextKilobytes(text) + Kilobytes(document.characterCount() * DocumentBytesPerCharacter);
    // A text larger than the whole cache is kept alone, until another such text comes.
    if (cost > FDocuments.maxCost()) {
        // QCache deletes an object at once if it costs more than the maximum, so inserting this
        // entry would leave the returned reference dangling.
        FOversized = std::move(entry);
        FOversizedKey = key;
        return *FOversized;
    }
    // Taken before release() empties entry; from then on the cache owns the object.
    Entry& kept = *entry;
    FDocuments.insert(key, entry.release(), cost);
    return kept;
}

QTextDocument& TRichTextCache::Document(const QString& text, const QFont& font) {
    return EntryOf(text, font).document;
}

int TRichTextCache::TextHeight(const QString& text, const QFont& font, int width) {
    Entry& entry = EntryOf(text, font);
    if (const auto found = entry.heights.constFind(width); found != entry.heights.constEnd())
        return *found;
    const int height = RichTextRender::TextHeight(entry.document, width);
    // The whole set goes at once; widths still in use are measured again.
    if (entry.heights.size() >= MaxHeightsPerDocument)
        entry.heights.clear();
    entry.heights.insert(width, height);
    return height;
}

QImage TRichTextCache::Render(const QString& text, const QFont& font,
                              const RichTextRender::Picture& picture) {
    const PictureKey key{KeyOf(text, font),       picture.width,       picture.height,
                         picture.offsetX,         picture.offsetY,     picture.background.rgb(),
                         picture.fontColor.rgb(), picture.showEllipsis};
    if (const QImage* image = FPictures.object(key))
        return *image;
    QImage image = RichTextRender::Render(Document(text, font), picture);
    // The key holds the text too.
    const int kilobytes = Kilobytes(image.sizeInBytes()) + TextKilobytes(text);
    // With the default size, a picture reckoned at 4096 kilobytes or more is drawn each time
    // instead of crowding out others.
    if (kilobytes < FPictures.maxCost() / 4)
        FPictures.insert(key, new QImage(image), kilobytes);
    return image;
}
