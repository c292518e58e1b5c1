#pragma once

#include <QString>

// A shared library loaded at run time, closed when the object goes unless KeepLoaded was called.
class SharedLibrary {
public:
    // A file name ("libxcb.so.1") is looked up as the dynamic loader does; a path is taken as it is.
    explicit SharedLibrary(const QString& name);
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    explicit operator bool() const { return handle_ != nullptr; }
    // Why the library did not load, or why the last Find found nothing.
    const QString& Problem() const { return problem_; }

    // The function of that name, or nullptr.
    template <typename Function>
    Function Find(const char* symbol) {
        return reinterpret_cast<Function>(FindSymbol(symbol));
    }

    // For code of the library that stays in use until the program ends.
    void KeepLoaded() { keep_ = true; }

private:
    void* FindSymbol(const char* symbol);

    void* handle_ = nullptr;
    bool keep_ = false;
    QString problem_;
};
