#include "app/WindowManager.h"

#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace fivaro {
namespace {

struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

std::optional<xcb_atom_t> Atom(xcb_connection_t* connection, const char* name) {
    const auto length = static_cast<std::uint16_t>(std::strlen(name));
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, length, name), nullptr));
    if (!reply || reply->atom == XCB_ATOM_NONE)
        return std::nullopt;
    return reply->atom;
}

// The window a window's _NET_SUPPORTING_WM_CHECK names, if it names one.
std::optional<xcb_window_t> CheckWindow(xcb_connection_t* connection, xcb_window_t window,
                                        xcb_atom_t check) {
    const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, check, XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) < static_cast<int>(sizeof(xcb_window_t)))
        return std::nullopt;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(reply.get()));
}

} // namespace

// A running window manager names a child window of its own on the root, which
// names itself in turn; the second look tells a live manager from the
// property a crashed one left behind.
bool X11WindowManagerRunning() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return false;
    const std::optional<xcb_atom_t> check = Atom(connection, "_NET_SUPPORTING_WM_CHECK");
    if (!check)
        return false;
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen)
        return false;
    const std::optional<xcb_window_t> child = CheckWindow(connection, screen->root, *check);
    return child && CheckWindow(connection, *child, *check) == child;
}

} // namespace fivaro
