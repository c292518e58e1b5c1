#pragma once

// Whether the X server that DISPLAY names accepts a connection. Qt ends the program when it
// cannot open its display, so the start-up asks first and explains in one line instead.
// True when the X client library is not there to ask: Qt then reports the problem itself.
bool XDisplayAcceptsConnection();
