#include "cli/StandardConsole.h"

#include "platform/core/SystemError.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

bool Write(FILE* stream, QByteArrayView bytes) {
    return fwrite(bytes.data(), 1, size_t(bytes.size()), stream) == size_t(bytes.size());
}

bool Write(FILE* stream, const QString& text) {
    return Write(stream, QByteArrayView(text.toUtf8()));
}

}  // namespace

ConsoleOutput StandardConsole() {
    std::signal(SIGPIPE, SIG_IGN);
    // errno of the first failed write to standard output; later output is dropped.
    const auto outError = std::make_shared<int>(0);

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
        if (*outError == 0 && fflush(stdout) != 0)
            *outError = errno;
        return *outError == 0 ? QString() : SystemErrorText(*outError);
    };
    console.errIsTerminal = isatty(fileno(stderr)) != 0;
    console.outIsTerminal = isatty(fileno(stdout)) != 0;
    return console;
}
