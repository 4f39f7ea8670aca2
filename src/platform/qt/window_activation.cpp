/*
 * Remembers the time stamp of the latest key or button event and asks the X11 window manager to
 * activate a window on the strength of it. WatchInputTimes installs the filter behind g_watch, and
 * AskWindowManagerToActivate reads the time from there while building its message.
 * TakeKeyboardOnceShown puts that request off until the box is exposed, because an unexposed
 * window is turned down, and uses Qt's own activation when nothing was sent.
 */
#include "platform/qt/window_activation.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace selkirn::platform::qt {

namespace {

// The time of the last input event: the user action a request stems from.
class InputTimeWatch : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event sent by another client; without the mask such an event would
    // match no case.
    switch (event->response_type & 0x7f) {
      case XCB_KEY_PRESS: case XCB_KEY_RELEASE: case XCB_BUTTON_PRESS: case XCB_BUTTON_RELEASE:
        time_ = reinterpret_cast<const xcb_key_press_event_t*>(event)->time;  // one layout for the four
        break;
      default: break;
    }
    // Returning false passes the event on to Qt, so watching the time takes no input away.
    return false;
  }
  xcb_timestamp_t time() const { return time_; }

 private:
  // Stays at XCB_CURRENT_TIME until the first key or button event arrives.
  xcb_timestamp_t time_ = XCB_CURRENT_TIME;
};

InputTimeWatch* g_watch = nullptr;

// Watches one box's window until it is first exposed, then asks once.
class KeyboardOnExpose : public QObject {
 public:
  explicit KeyboardOnExpose(QWidget& box) : QObject(&box), box_(&box) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A widget may have no window handle before it is shown, so the box itself is watched first
    // and its window from the Show event on.
    if (event->type() == QEvent::Show && watched == box_ && box_->windowHandle())
      box_->windowHandle()->installEventFilter(this);
    if (event->type() == QEvent::Expose && watched == box_->windowHandle() && box_->windowHandle()->isExposed()) {
      // Both filters come off before the raise and the request, so a later expose cannot ask
      // again.
      box_->windowHandle()->removeEventFilter(this);
      box_->removeEventFilter(this);
      box_->raise();
      if (!AskWindowManagerToActivate(*box_->windowHandle())) box_->activateWindow();
      // Deletion waits for the event loop, since this object is still inside its own eventFilter.
      deleteLater();
    }
    return false;
  }

 private:
  QPointer<QWidget> box_;
};

// Waits for the server's answer, and yields XCB_ATOM_NONE when there is none. The 0 makes the
// server create a name it does not know yet. The reply belongs to the caller, and free accepts
// null.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
  std::free(reply);
  return atom;
}

// Whether the running window manager lists _NET_ACTIVE_WINDOW among what it
// supports (asked each time: the manager may have changed since).
bool ManagerTakesActivation(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t active) {
  const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
  if (supported == XCB_ATOM_NONE || active == XCB_ATOM_NONE) return false;
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr);
  bool found = false;
  // A root window without the property answers with format 0, which counts as no support.
  if (reply && reply->format == 32) {
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
    // The length is in bytes and an atom takes four, so 16 bytes hold 4 atoms.
    const int count = xcb_get_property_value_length(reply) / 4;
    for (int i = 0; i < count && !found; ++i) found = atoms[i] == active;
  }
  std::free(reply);
  return found;
}

}  // namespace

void WatchInputTimes() {
  if (g_watch) return;
  g_watch = new InputTimeWatch;  // lives as long as the program
  QCoreApplication::instance()->installNativeEventFilter(g_watch);
}

bool AskWindowManagerToActivate(QWindow& window) {
  // The offscreen platform answers as X11 too, without a connection.
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.handle() || !window.isExposed()) return false;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return false;
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  const xcb_atom_t active = Atom(connection, "_NET_ACTIVE_WINDOW");
  if (!ManagerTakesActivation(connection, root, active)) return false;

  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  event.window = xcb_window_t(window.winId());
  event.type = active;
  event.data.data32[0] = 2;  // the user's request
  event.data.data32[1] = g_watch ? g_watch->time() : XCB_CURRENT_TIME;
  const QWindow* focused = QGuiApplication::focusWindow();
  event.data.data32[2] = focused && focused->handle() ? xcb_window_t(focused->winId()) : xcb_window_t(XCB_WINDOW_NONE);
  // Window managers listen on the root window through these substructure masks, so the message
  // goes there and names its window inside.
  xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&event));
  xcb_flush(connection);
  // True means the message was sent, not that the manager followed it.
  return true;
}

void TakeKeyboardOnceShown(QWidget& box) { box.installEventFilter(new KeyboardOnExpose(box)); }

}  // namespace selkirn::platform::qt
