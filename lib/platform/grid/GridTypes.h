#pragma once

#include "platform/gui/TRect.h"

#include <QFlags>
#include <QObject>
#include <QString>
#include <functional>

// The enumerations and sets of the string grid, with the names form descriptions use.
namespace Grids {
Q_NAMESPACE

enum TGridOption {
    goFixedVertLine = 1 << 0,
    goFixedHorzLine = 1 << 1,
    goVertLine = 1 << 2,
    goHorzLine = 1 << 3,
    goRangeSelect = 1 << 4,
    goDrawFocusSelected = 1 << 5,
    goRowSizing = 1 << 6,
    goColSizing = 1 << 7,
    goRowMoving = 1 << 8,
    goColMoving = 1 << 9,
    goEditing = 1 << 10,
    goTabs = 1 << 11,
    goRowSelect = 1 << 12,
    goAlwaysShowEditor = 1 << 13,
    goThumbTracking = 1 << 14,
    goFixedColClick = 1 << 15,
    goFixedRowClick = 1 << 16,
    goFixedHotTrack = 1 << 17,
};
Q_DECLARE_FLAGS(TGridOptions, TGridOption)
Q_FLAG_NS(TGridOptions)

// What a cell is while it is drawn.
enum TGridDrawStateFlag {
    gdSelected = 1 << 0,
    gdFocused = 1 << 1,
    gdFixed = 1 << 2,
    gdRowSelected = 1 << 3,
    gdHotTrack = 1 << 4,
    gdPressed = 1 << 5,
};
Q_DECLARE_FLAGS(TGridDrawState, TGridDrawStateFlag)
Q_FLAG_NS(TGridDrawState)

// What a mouse drag in progress does.
enum TGridState { gsNormal, gsSelecting, gsRowSizing, gsColSizing, gsRowMoving, gsColMoving };
Q_ENUM_NS(TGridState)

}  // namespace Grids

Q_DECLARE_OPERATORS_FOR_FLAGS(Grids::TGridOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(Grids::TGridDrawState)

// Its types and values at global scope, named one by one rather than opening the namespace.
using Grids::TGridOption;
using enum Grids::TGridOption;
using Grids::TGridOptions;
using Grids::TGridDrawStateFlag;
using enum Grids::TGridDrawStateFlag;
using Grids::TGridDrawState;
using Grids::TGridState;
using enum Grids::TGridState;

// A cell: X is the column, Y the row; (-1, -1) stands for no cell.
struct TGridCoord {
    int X = 0;
    int Y = 0;

    friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

// A block of cells, bounds inclusive.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    bool Contains(int ACol, int ARow) const {
        return ACol >= Left && ACol <= Right && ARow >= Top && ARow <= Bottom;
    }
    friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

// ---- Events of the grid; the sender comes first.
using TDrawCellEvent =
    std::function<void(QObject* Sender, int ACol, int ARow, const TRect& Rect, TGridDrawState State)>;
using TSelectCellEvent = std::function<void(QObject* Sender, int ACol, int ARow, bool& CanSelect)>;
using TFixedCellClickEvent = std::function<void(QObject* Sender, int ACol, int ARow)>;
using TGetEditEvent = std::function<void(QObject* Sender, int ACol, int ARow, QString& Value)>;
using TSetEditEvent = std::function<void(QObject* Sender, int ACol, int ARow, const QString& Value)>;
using TMovedEvent = std::function<void(QObject* Sender, int FromIndex, int ToIndex)>;
