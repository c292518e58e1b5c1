#pragma once

#include <QObject>

// How a grid paints its fixed cells; stored by its ordinal.
namespace GridDrawing {
Q_NAMESPACE

enum TGridDrawingStyle { gdsClassic, gdsThemed, gdsGradient };
Q_ENUM_NS(TGridDrawingStyle)

}  // namespace GridDrawing

using namespace GridDrawing;
