#pragma once

#include "platform/gui/KeyCodes.h"

#include <QKeySequence>

// A menu shortcut as one integer: the virtual key in the low byte plus the modifier bits.
using TShortCut = int;

inline constexpr TShortCut scShift = 0x2000;
inline constexpr TShortCut scCtrl = 0x4000;
inline constexpr TShortCut scAlt = 0x8000;
inline constexpr TShortCut scNone = 0;

TShortCut ShortCut(int key, TShiftState shift);
// An empty sequence for scNone or a key Qt has no name for.
QKeySequence ShortCutToKeySequence(TShortCut shortCut);
// scNone for an empty sequence or a key without a virtual key; only the first chord counts.
TShortCut KeySequenceToShortCut(const QKeySequence& sequence);
