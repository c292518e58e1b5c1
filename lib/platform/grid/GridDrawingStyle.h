#pragma once

#include <QObject>

// How a grid paints its fixed cells; stored by its ordinal.
namespace GridDrawing {
Q_NAMESPACE

enum TGridDrawingStyle { gdsClassic, gdsThemed, gdsGradient };
Q_ENUM_NS(TGridDrawingStyle)

}  // namespace GridDrawing

// Its types and values at global scope, named one by one rather than opening the namespace.
using GridDrawing::TGridDrawingStyle;
using enum GridDrawing::TGridDrawingStyle;
