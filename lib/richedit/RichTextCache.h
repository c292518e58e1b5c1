#pragma once

#include "richedit/RichTextRender.h"

#include <QCache>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>
#include <QTextDocument>

// Documents read from rich text strings, kept with their layout, their heights per width and
// the pictures drawn of them, so that a grid paints and measures its rich-text cells again at the
// cost of copying pixels. Plain text (not rich text format) is taken as it is. The font is the
// default for text that names none; texts in different fonts are kept apart.
class TRichTextCache {
public:
    TRichTextCache();

    QTextDocument& Document(const QString& text, const QFont& font);
    int TextHeight(const QString& text, const QFont& font, int width);
    QImage Render(const QString& text, const QFont& font, const RichTextRender::Picture& picture);

private:
    struct DocumentKey {
        QString text;
        QString font;
        friend bool operator==(const DocumentKey&, const DocumentKey&) = default;
        friend size_t qHash(const DocumentKey& key, size_t seed = 0) {
            return qHashMulti(seed, key.text, key.font);
        }
    };
    struct HeightKey {
        DocumentKey document;
        int width;
        friend bool operator==(const HeightKey&, const HeightKey&) = default;
        friend size_t qHash(const HeightKey& key, size_t seed = 0) {
            return qHashMulti(seed, key.document, key.width);
        }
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

    QFont lastFont_;
    QString lastFontKey_;
    QCache<DocumentKey, QTextDocument> documents_;
    QHash<HeightKey, int> heights_;
    QCache<PictureKey, QImage> pictures_;
};
