#pragma once

#include "cli/CommandLine.h"

// The process's standard output and error as the command line's console. Ignores SIGPIPE, so a
// reader that goes away (a pipe to head) makes writes fail instead of ending the process; the
// first failure of standard output is kept for ConsoleOutput::finishOut.
ConsoleOutput StandardConsole();
