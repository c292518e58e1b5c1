#pragma once

#include "platform/gui/GraphicsTypes.h"

#include <QFontMetrics>
#include <QString>
#include <QStringView>
#include <QVector>
#include <functional>

// One line of formatted text as it is drawn.
struct TTextLine {
    QString text;             // '&' prefixes resolved, ellipsis applied
    QVector<int> underlined;  // indices into text of the characters marked by '&'
    int width = 0;
};

// Splits text into the lines formatted text output draws: at line breaks unless tfSingleLine,
// at spaces to fit maxWidth with tfWordBreak (a word wider than that keeps its own line), each
// line shortened to end in "..." with tfEndEllipsis, '&' marking the next character unless
// tfNoPrefix ("&&" is one '&').
QVector<TTextLine> LayoutText(QStringView text, TTextFormats format, int maxWidth,
                              const QFontMetrics& metrics);

// The width of one line; with expandTabs a tab moves on to the next multiple of eight average
// character widths. piece, when given, gets each part of the line between tabs with its offset.
int TextLineWidth(QStringView line, const QFontMetrics& metrics, bool expandTabs,
                  const std::function<void(int x, const QString& piece)>& piece = {});
