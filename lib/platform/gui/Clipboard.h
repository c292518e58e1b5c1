#pragma once

#include <QString>

// The system clipboard's text.
namespace Clipboard {

QString AsText();
void SetAsText(const QString& text);

}  // namespace Clipboard
