#pragma once

#include <QStringView>

class QTextDocument;

// Reads rich text format into a text document: what the library's editor writes, and what common
// RTF writers produce. Unknown control words and ignorable destinations are skipped, pictures,
// objects and other non-text destinations too; hyperlink fields become links; lists come from
// both the paragraph-numbering form and the list-table form.
//
// The input is outside data: any text reads without failing, in time linear in its length.
// Groups nested deeper than MaxGroupDepth are skipped with their contents, and \bin data is
// skipped without being copied, whatever length it claims.
namespace Rtf {

inline constexpr int MaxGroupDepth = 200;

// Whether the text starts (after white space) with "{\rtf".
bool IsRtf(QStringView text);

// Replaces the content of document with the rich text. The text holds one character per byte
// of the stream, as the system's ANSI code page reads it; characters beyond that range are taken
// as themselves. Paragraph indents are laid out for the document's indent width, which is also
// the distance between a list item's number and its text.
void ReadDocument(QStringView rtf, QTextDocument& document);

}  // namespace Rtf
