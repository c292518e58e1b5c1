#include "gui/XDisplayCheck.h"

#include "platform/core/SharedLibrary.h"

namespace {

// The three entry points of libxcb used here, looked up at run time so that building needs
// no X development package; Qt's own X plugin loads the same library anyway.
using XcbConnect = void* (*)(const char* displayName, int* screen);
using XcbConnectionHasError = int (*)(void* connection);
using XcbDisconnect = void (*)(void* connection);

}  // namespace

bool XDisplayAcceptsConnection() {
    SharedLibrary xcb(QStringLiteral("libxcb.so.1"));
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
