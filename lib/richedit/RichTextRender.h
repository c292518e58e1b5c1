#pragma once

#include <QColor>
#include <QImage>

class QTextDocument;

// Lays out text documents and draws them as pictures of a rectangle, the way the rich text
// editor draws its text into a canvas.
namespace RichTextRender {

// What drawing relies on: no margin around the text, and list text one numbering tab after the
// number.
void PrepareDocument(QTextDocument& document);

// The height of the text laid out in width pixels.
int TextHeight(QTextDocument& document, int width);

struct Picture {
    int width = 0;
    int height = 0;
    // Where the text starts inside the picture.
    int offsetX = 0;
    int offsetY = 0;
    QColor background;
    // Text without a colour of its own, and the ellipsis mark.
    QColor fontColor;
    // Three 3 x 3 squares at the bottom right when the text does not fit.
    bool showEllipsis = false;
};

// The picture: the background, the text laid out in the width left after offsetX, and the
// ellipsis mark 8 pixels above the bottom and 20, 15 and 10 pixels before the right edge.
QImage Render(QTextDocument& document, const Picture& picture);

}  // namespace RichTextRender
