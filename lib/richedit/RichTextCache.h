#pragma once

#include "richedit/RichTextRender.h"

#include <QCache>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>
#include <QTextDocument>
#include <memory>

// Documents read from rich text strings, kept with their layout, their heights per width and
// the pictures drawn of them, so that a grid paints and measures its rich-text cells again at the
// cost of copying pixels. Plain text (not rich text format) is taken as it is. The font is the
// default for text that names none; texts in different fonts are kept apart. What is kept is
// bounded in bytes (the texts, their documents and the pixels), however long the texts are.
class TRichTextCache {
public:
    explicit TRichTextCache(int maxDocumentKilobytes = 64 * 1024, int maxPictureKilobytes = 16 * 1024);

    QTextDocument& Document(const QString& text, const QFont& font);
    int TextHeight(const QString& text, const QFont& font, int width);
    QImage Render(const QString& text, const QFont& font, const RichTextRender::Picture& picture);
    // What the kept documents and pictures are reckoned to take, texts included.
    int DocumentKilobytes() const { return FDocuments.totalCost(); }
    int PictureKilobytes() const { return FPictures.totalCost(); }

private:
    struct DocumentKey {
        QString text;
        QString font;
        friend bool operator==(const DocumentKey&, const DocumentKey&) = default;
        friend size_t qHash(const DocumentKey& key, size_t seed = 0) {
            return qHashMulti(seed, key.text, key.font);
        }
    };
    // A document with its heights by width, which go when it goes.
    struct Entry {
        QTextDocument document;
        QHash<int, int> heights;
    };
    struct PictureKey {
        DocumentKey document;
        int width, height, offsetX, offsetY;
        QRgb background, fontColor;
        bool showEllipsis;
        friend bool operator==(const PictureKey&, const PictureKey&) = default;
        friend size_t qHash(const PictureKey& key, size_t seed = 0) {
            return qHashMulti(seed, key.document, key.width, key.height, key.offsetX, key.offsetY,
                              key.background, key.fontColor, key.showEllipsis);
        }
    };

    DocumentKey KeyOf(const QString& text, const QFont& font);
    Entry& EntryOf(const QString& text, const QFont& font);

    QFont FLastFont;
    QString FLastFontKey;
    QCache<DocumentKey, Entry> FDocuments;
    std::unique_ptr<Entry> FOversized;
    DocumentKey FOversizedKey;
    QCache<PictureKey, QImage> FPictures;
};
