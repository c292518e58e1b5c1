#pragma once

#include <QString>

class QTextDocument;

// Writes a text document as rich text format: a header with the font and colour tables, then
// each paragraph after \pard with its alignment and indents, the characters' font, size in half
// points, bold, italic, underline, strike-out and colours, lists in the paragraph-numbering form
// (with the number text for readers that do not know lists), and links as hyperlink fields.
// Characters of the ANSI code page are written as \'hh, all others as \uN?, so the result is
// plain ASCII without line breaks and reads back to the same document.
namespace Rtf {

QString WriteDocument(const QTextDocument& document);

}  // namespace Rtf
