#pragma once

#include <QList>
#include <QMargins>
#include <QRect>

class TForm;

// Where a form goes so that its whole frame is on one screen: the screen whose area holds the
// most of the frame (the first one when none holds any of it). bounds are a form's
// (BoundsRect: the frame's place, the client's size); the frame keeps its size where it fits
// and is made at least minimum wide and high.
QRect BoundsOnScreen(const QRect& bounds, const QMargins& frame, const QList<QRect>& screenAreas,
                     int minimum);

// The form moved, and shrunk where needed, so that its frame is on the available area of one
// of the application's screens (the primary one first). Nothing changes without a screen.
void KeepFormOnScreen(TForm& form, int minimum);
