#pragma once

#include <QObject>

// Horizontal alignment of text and pictures, with the names form descriptions use.
namespace Alignments {
Q_NAMESPACE

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
Q_ENUM_NS(TAlignment)

}  // namespace Alignments

// Its types and values at global scope, named one by one rather than opening the namespace.
using Alignments::TAlignment;
using enum Alignments::TAlignment;
