#pragma once

#include "RichTextRender.h"

#include <QCache>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QString>
#include <QTextDocument>

// Documents read from rich text strings, kept with their layout, their heights per width and
// the pictures drawn of them, so that a grid paints and measures its rich-text cells again at the
// cost of copying pixels. Plain text (not rich text format) is taken as it is.
class TRichTextCache {
public:
    TRichTextCache();

    // The document of the text, in the default font; a different font forgets what was kept.
    QTextDocument& Document(const QString& text, const QFont& font);
    int TextHeight(const QString& text, const QFont& font, int width);
    QImage Render(const QString& text, const QFont& font, const RichTextRender::Picture& picture);
    void Clear();

private:
    struct PictureKey {
        QString text;
        int width, height, offsetX, offsetY;
        QRgb background, fontColor;
        bool showEllipsis;
        friend bool operator==(const PictureKey&, const PictureKey&) = default;
        friend size_t qHash(const PictureKey& key, size_t seed = 0) {
            return qHashMulti(seed, key.text, key.width, key.height, key.offsetX, key.offsetY, key.background,
                              key.fontColor, key.showEllipsis);
        }
    };

    void UseFont(const QFont& font);

    QFont font_;
    QCache<QString, QTextDocument> documents_;
    QHash<QPair<QString, int>, int> heights_;
    QCache<PictureKey, QImage> pictures_;
};
