#pragma once

#include <QStringList>

// quorvane [--settings FILE] [--screenshot FILE.png [--size WxH]]: opens the main window, or
// renders it off-screen into FILE.png. Returns the exit status: 0, 1 when the screenshot cannot
// be written, 2 for a usage error or when there is no display to open the window on.
int RunWindow(int& argc, char** argv);
