/*
 * Sets the X11 owner property of a window straight through xcb, taking the owner from Qt's
 * transient parent.
 */
#include "platform/qt/owner_hint.h"

#include <QGuiApplication>
#include <QWindow>
#include <xcb/xcb.h>

namespace selkirn::platform::qt {

void WriteOwnerHint(QWindow& window) {
  // The offscreen platform answers as X11 too, without a connection.
  if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.handle()) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
  if (!connection) return;
  const auto id = xcb_window_t(window.winId());
  const QWindow* owner = window.transientParent();
  // winId() would create a missing native window, so an owner without a handle is skipped.
  if (!owner || !owner->handle()) return;
  const auto ownerId = xcb_window_t(owner->winId());
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR,
                      XCB_ATOM_WINDOW, 32, 1, &ownerId);
  // xcb buffers requests; flushing sends this one now.
  xcb_flush(connection);
}

}  // namespace selkirn::platform::qt
