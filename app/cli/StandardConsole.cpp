/*
 * Connects the program's console callbacks to the C standard streams and remembers the first
 * failure of standard output. KeepStandardStreamsOpen has to run before StandardConsole, which
 * copies the failure recorded there into state shared by the output callbacks. Once an error is
 * kept, output is dropped and finishOut returns its text.
 */
#include "cli/StandardConsole.h"

#include "platform/core/SystemError.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// errno for a standard output that was closed when the process started.
int closedOutput = 0;

bool Write(FILE* stream, QByteArrayView bytes) {
    return fwrite(bytes.data(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
}

bool Write(FILE* stream, const QString& text) {
    return Write(stream, QByteArrayView(text.toUtf8()));
}

}  // namespace

void KeepStandardStreamsOpen() {
    // Ascending order matters: with 0 and 1 both closed, the first open takes 0 and the next takes
    // 1.
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        // Only EBADF means the descriptor is closed; any other outcome leaves it alone.
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free number is the one closed.
        if (::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY) == fd && fd == STDOUT_FILENO)
            closedOutput = EBADF;
    }
}

ConsoleOutput StandardConsole() {
    std::signal(SIGPIPE, SIG_IGN);
    // errno of the first failed write to standard output; later output is dropped.
    const auto outError = std::make_shared<int>(closedOutput);

    ConsoleOutput console;
    console.out = [outError](const QString& text) {
        if (*outError == 0 && !Write(stdout, text))
            *outError = errno;
    };
    console.outBytes = [outError](QByteArrayView bytes) {
        if (*outError == 0 && !Write(stdout, bytes))
            *outError = errno;
    };
    console.err = [](const QString& text) {
        Write(stderr, text);
        fflush(stderr);
    };
    console.finishOut = [outError]() -> QString {
        // Output is buffered, so a full disk may show only at this flush.
        if (*outError == 0 && fflush(stdout) != 0)
            *outError = errno;
        return *outError == 0 ? QString() : SystemErrorText(*outError);
    };
    console.errIsTerminal = isatty(fileno(stderr)) != 0;
    console.outIsTerminal = isatty(fileno(stdout)) != 0;
    const QByteArray terminal = qgetenv("TERM");
    // Escapes need a terminal and a TERM that is set and is not "dumb".
    console.errTakesEscapes = console.errIsTerminal && !terminal.isEmpty() && terminal != "dumb";
    return console;
}
