/*
 * Talks to the X server directly, over Qt's own connection, for two things: centring a window
 * together with its frame, and blanking a caption. Centring reads the announced frame, adds it to
 * the window's size, and sends the window manager a request to move the window; a false result
 * tells the caller to try again at a later event. Both functions do nothing where there is no X11
 * connection or no native window yet.
 */
#include "platform/qt/X11Placement.hpp"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/Centring.hpp"

namespace tueftelmond {
namespace {

// From the X11 and EWMH specifications.
constexpr std::uint32_t kNorthWestGravity = 1;
constexpr std::uint32_t kMoveX = 1U << 8;
constexpr std::uint32_t kMoveY = 1U << 9;
constexpr std::uint32_t kFromApplication = 1U << 12;

// Looks up an atom by name with a round trip to the server. A failed request gives XCB_ATOM_NONE,
// which callers check before using the atom.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    if (reply == nullptr) return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    return atom;
}

// Widths of the frame's four sides in physical pixels, in the order the property lists them.
struct FrameExtents {
    std::uint32_t left;
    std::uint32_t right;
    std::uint32_t top;
    std::uint32_t bottom;
};

// The frame the window manager has put around the window, as it announces it.
std::optional<FrameExtents> ReadFrameExtents(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t property = Atom(connection, "_NET_FRAME_EXTENTS");
    if (property == XCB_ATOM_NONE) return std::nullopt;
    // The length of 4 counts 32-bit units, so this asks for the four sides and no more.
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 4);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    if (reply == nullptr) return std::nullopt;
    std::optional<FrameExtents> extents;
    // Four 32-bit values make 16 bytes. A property that is not set comes back with format 0, so it
    // ends as no extents rather than as a frame of zero width.
    if (reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        extents = FrameExtents{values[0], values[1], values[2], values[3]};
    }
    std::free(reply);
    return extents;
}

// Null when the platform is not X11 or the widget has no native window; callers rely on this check
// before they use windowHandle().
xcb_connection_t* ConnectionOf(const QWidget& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || window.windowHandle() == nullptr) return nullptr;
    // Qt's offscreen platform offers the interface too, with no X connection behind it.
    return x11->connection();
}

}  // namespace

bool CentreFramedWindowOnX11(QWidget& window) {
    const QScreen* screen = window.screen();
    xcb_connection_t* connection = ConnectionOf(window);
    // True although nothing was moved: there is nothing to wait for, so the caller stops trying.
    if (connection == nullptr || screen == nullptr) return true;
    const auto client = static_cast<xcb_window_t>(window.windowHandle()->winId());
    const std::optional<FrameExtents> frame = ReadFrameExtents(connection, client);
    if (!frame) return false;

    // Physical pixels, as the X server counts them.
    const qreal ratio = window.devicePixelRatioF();
    const QRect area = screen->geometry().intersected(screen->availableGeometry());
    // Fractions are cut off: 101 pixels at a ratio of 1.5 become 151.
    const auto physical = [ratio](int pixels) { return static_cast<int>(pixels * ratio); };
    // The size to centre is the window's plus the frame's. At a ratio of 2, a 400 by 300 window
    // with sides of 2, 2, 40 and 2 counts as 804 by 642.
    const TPoint centred =
        CentredIn({physical(area.left()), physical(area.top()), physical(area.width()),
                   physical(area.height())},
                  {physical(window.width()) + static_cast<int>(frame->left + frame->right),
                   physical(window.height()) + static_cast<int>(frame->top + frame->bottom)});

    // With north-west gravity the position is the frame's own top-left corner.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = client;
    message.type = Atom(connection, "_NET_MOVERESIZE_WINDOW");
    if (message.type == XCB_ATOM_NONE) return true;
    // Only the x and y flags are set, so the size fields left at zero are not taken as a new size.
    message.data.data32[0] = kNorthWestGravity | kMoveX | kMoveY | kFromApplication;
    message.data.data32[1] = static_cast<std::uint32_t>(centred.x);
    message.data.data32[2] = static_cast<std::uint32_t>(centred.y);

    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    // Sent to the root window with the substructure masks, since that is where the window manager
    // listens for such requests.
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // xcb only buffers requests; without the flush this one could wait until something else is
    // sent.
    xcb_flush(connection);
    return true;
}

void ShowCaptionAsGivenOnX11(QWidget& window) {
    if (!window.windowTitle().isEmpty()) return;
    xcb_connection_t* connection = ConnectionOf(window);
    if (connection == nullptr) return;
    const auto client = static_cast<xcb_window_t>(window.windowHandle()->winId());
    const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
    const xcb_atom_t netName = Atom(connection, "_NET_WM_NAME");
    // Both names are emptied, the UTF-8 one and the older WM_NAME, so that a window manager
    // reading either finds no text.
    if (utf8 != XCB_ATOM_NONE && netName != XCB_ATOM_NONE) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, client, netName, utf8, 8, 0, "");
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, client, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(connection);
}

}  // namespace tueftelmond
