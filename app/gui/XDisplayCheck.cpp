#include "XDisplayCheck.h"

#include <dlfcn.h>

namespace {

// The three entry points of libxcb used here, looked up at run time so that building needs
// no X development package; Qt's own X plugin loads the same library anyway.
using XcbConnect = void* (*)(const char* displayName, int* screen);
using XcbConnectionHasError = int (*)(void* connection);
using XcbDisconnect = void (*)(void* connection);

class SharedLibrary {
public:
    explicit SharedLibrary(const char* name) : handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {}
    ~SharedLibrary() {
        if (handle_)
            dlclose(handle_);
    }
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    explicit operator bool() const { return handle_ != nullptr; }
    template <typename Function>
    Function Find(const char* symbol) const {
        return reinterpret_cast<Function>(dlsym(handle_, symbol));
    }

private:
    void* handle_;
};

}  // namespace

bool XDisplayAcceptsConnection() {
    const SharedLibrary xcb("libxcb.so.1");
    if (!xcb)
        return true;
    const auto connect = xcb.Find<XcbConnect>("xcb_connect");
    const auto hasError = xcb.Find<XcbConnectionHasError>("xcb_connection_has_error");
    const auto disconnect = xcb.Find<XcbDisconnect>("xcb_disconnect");
    if (!connect || !hasError || !disconnect)
        return true;
    void* connection = connect(nullptr, nullptr);
    // A failed connection is still an object to give back.
    const bool accepted = hasError(connection) == 0;
    disconnect(connection);
    return accepted;
}
