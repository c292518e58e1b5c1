#pragma once

#include <QObject>

// Horizontal alignment of text and pictures, with the names form descriptions use.
namespace Alignments {
Q_NAMESPACE

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

}  // namespace Alignments

using namespace Alignments;
