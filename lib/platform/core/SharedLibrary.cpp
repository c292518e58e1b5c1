/*
 * Wraps dlopen and dlsym; RTLD_NOW binds the library's undefined symbols while loading, so one
 * that cannot be resolved fails the constructor and is told by Problem() instead of surfacing at a
 * later call.
 */
#include "platform/core/SharedLibrary.h"

#include <QFile>
#include <dlfcn.h>

SharedLibrary::SharedLibrary(const QString& name)
    : handle_(::dlopen(QFile::encodeName(name).constData(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_)
        problem_ = QString::fromLocal8Bit(::dlerror());
}

SharedLibrary::~SharedLibrary() {
    if (handle_ && !keep_)
        ::dlclose(handle_);
}

void* SharedLibrary::FindSymbol(const char* symbol) {
    void* found = handle_ ? ::dlsym(handle_, symbol) : nullptr;
    if (!found && handle_)
        problem_ = QStringLiteral("no %1 in it").arg(QLatin1StringView(symbol));
    return found;
}
