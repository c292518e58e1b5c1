#pragma once

// Opens the window through its module (see app/window), which the command line never loads:
// the same arguments and exit status as RunWindow, or 2 when the module cannot be loaded.
int RunWindowModule(int& argc, char** argv);
