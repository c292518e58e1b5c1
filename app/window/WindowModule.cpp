#include "gui/StartUp.h"

#include <QtGlobal>

// What the program calls after loading this module to open the window.
extern "C" Q_DECL_EXPORT int QuorvaneRunWindow(int* argc, char** argv) {
    return RunWindow(*argc, argv);
}
