#pragma once

#include <QStringList>

// The window's options: quorvane [--settings FILE] [--screenshot FILE.png [--size WxH]].
const QStringList& WindowOptionNames();

// Whether the arguments (without the program name) ask for the window rather than the
// command line: none at all, or only the window's options.
bool IsWindowCommandLine(const QStringList& arguments);
