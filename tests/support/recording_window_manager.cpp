#include "support/recording_window_manager.h"
#include <QSocketNotifier>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace {

quint32 atomNamed(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, uint16_t(strlen(name)), name);
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : 0;
}

// The window does as it asked: the same values, in the order of their bits.
void configureAsRequested(xcb_connection_t* connection, const xcb_configure_request_event_t& request)
{
    const std::pair<uint16_t, uint32_t> fields[] = {
        {XCB_CONFIG_WINDOW_X, uint32_t(int32_t(request.x))},
        {XCB_CONFIG_WINDOW_Y, uint32_t(int32_t(request.y))},
        {XCB_CONFIG_WINDOW_WIDTH, request.width},
        {XCB_CONFIG_WINDOW_HEIGHT, request.height},
        {XCB_CONFIG_WINDOW_BORDER_WIDTH, request.border_width},
        {XCB_CONFIG_WINDOW_SIBLING, request.sibling},
        {XCB_CONFIG_WINDOW_STACK_MODE, request.stack_mode},
    };
    uint32_t values[std::size(fields)];
    uint16_t mask = 0;
    int count = 0;
    for (const auto& [bit, value] : fields) {
        if (request.value_mask & bit) {
            mask |= bit;
            values[count++] = value;
        }
    }
    xcb_configure_window(connection, request.window, mask, values);
}

} // namespace

RecordingWindowManager::RecordingWindowManager() = default;

RecordingWindowManager::~RecordingWindowManager()
{
    delete notifier_;
    if (connection_)
        xcb_disconnect(connection_);
}

bool RecordingWindowManager::start()
{
    if (connection_)
        return true;
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber && screens.rem; ++i)
        xcb_screen_next(&screens);
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t* refused = xcb_request_check(
        connection, xcb_change_window_attributes_checked(connection, screens.data->root, XCB_CW_EVENT_MASK, &events));
    if (refused) {
        std::free(refused);
        xcb_disconnect(connection);
        return false;
    }
    connection_ = connection;
    stateAtom_ = atomNamed(connection, "_NET_WM_STATE");
    attentionAtom_ = atomNamed(connection, "_NET_WM_STATE_DEMANDS_ATTENTION");
    activeAtom_ = atomNamed(connection, "_NET_ACTIVE_WINDOW");
    notifier_ = new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
    connect(notifier_, &QSocketNotifier::activated, this, &RecordingWindowManager::readEvents);
    return true;
}

void RecordingWindowManager::readEvents()
{
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        switch (event->response_type & ~0x80) {
        case XCB_MAP_REQUEST:
            xcb_map_window(connection_, reinterpret_cast<xcb_map_request_event_t*>(event)->window);
            break;
        case XCB_CONFIGURE_REQUEST: {
            const auto& request = *reinterpret_cast<xcb_configure_request_event_t*>(event);
            if ((request.value_mask & XCB_CONFIG_WINDOW_STACK_MODE) && request.stack_mode == XCB_STACK_MODE_ABOVE)
                asked_[request.window].raised = true;
            configureAsRequested(connection_, request);
            break;
        }
        case XCB_CLIENT_MESSAGE: {
            const auto& message = *reinterpret_cast<xcb_client_message_event_t*>(event);
            const uint32_t* data = message.data.data32;
            if (message.type == stateAtom_ && data[0] == 1 && (data[1] == attentionAtom_ || data[2] == attentionAtom_))
                asked_[message.window].attention = true;
            if (message.type == activeAtom_)
                asked_[message.window].activated = true;
            break;
        }
        default:
            break;
        }
        std::free(event);
    }
    xcb_flush(connection_);
}
