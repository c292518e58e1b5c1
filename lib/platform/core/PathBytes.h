#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// A path as the file system spells it, and as text. The bytes of a name that are not valid
// UTF-8 stand in the text for themselves (as the characters U+DC80 to U+DCFF, as TextEncoding
// decodes them), so any path that exists can be named, and the text gives its bytes back.
QByteArray PathBytes(QStringView path);
QString PathText(QByteArrayView bytes);
