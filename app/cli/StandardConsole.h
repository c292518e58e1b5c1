#pragma once

#include "cli/CommandLine.h"

// Gives each of the standard streams that the process was started without (closed) a null
// device, so that no file the program opens takes its number; a closed standard output is
// then reported as failed. Called first thing.
void KeepStandardStreamsOpen();

// The process's standard output and error as the command line's console. Ignores SIGPIPE, so a
// reader that goes away (a pipe to head) makes writes fail instead of ending the process; the
// first failure of standard output is kept for ConsoleOutput::finishOut.
ConsoleOutput StandardConsole();
