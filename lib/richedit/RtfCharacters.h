#pragma once

// Characters that are no text of a document: control characters (but the tab), and those with
// a meaning of their own in a Qt document (object places, frame marks). The reader drops them
// and the writer leaves them out, so what is written reads back the same.
namespace Rtf {

inline bool IsText(char16_t c) {
    return (c >= 0x20 || c == u'\t') && c != 0x7F && c != 0xFFFC && c != 0xFDD0 && c != 0xFDD1;
}

// In names and list number texts, which are read without control words, a tab is no text either.
inline bool IsNameText(char16_t c) {
    return c != u'\t' && IsText(c);
}

}  // namespace Rtf
