#pragma once

#include "platform/gui/TCursor.h"

// The cursor of the whole application, over every window, until it is set back to crDefault.
namespace Screen {

TCursor Cursor();
void SetCursor(TCursor cursor);

}  // namespace Screen
