#include "platform/qt/key_guard.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace selkirn::platform::qt {

KeyGuard::KeyGuard() { QCoreApplication::instance()->installEventFilter(this); }

KeyGuard::~KeyGuard() {
  if (QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

bool KeyGuard::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // A key reaches its window first, then the widget with the focus inside it:
  // the window decides for both.
  if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWindowType()) return false;
  auto* window = static_cast<QWindow*>(watched);
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const int code = key.key();
  if (type == QEvent::KeyPress && !key.isAutoRepeat()) {
    // The window system repeats a held key as a release and a press of one
    // time, which Qt does not always see as a repeat (the press may not have
    // arrived when it looks for it): such a press is the held key's still.
    const bool repeat = key.timestamp() != 0 && lastRelease_.key == code && lastRelease_.time == key.timestamp();
    if (!repeat) {
      pressedIn_[code] = window;
      return false;
    }
    pressedIn_[code] = lastRelease_.window;
  }
  const auto it = pressedIn_.find(code);
  const bool ownWindow = it != pressedIn_.end() && it->second == window;
  if (type == QEvent::KeyRelease && !key.isAutoRepeat()) {
    lastRelease_ = {code, key.timestamp(), it != pressedIn_.end() ? it->second : nullptr};
    if (it != pressedIn_.end()) pressedIn_.erase(it);
  }
  return !ownWindow;  // the rest of a key pressed elsewhere goes nowhere
}

}  // namespace selkirn::platform::qt
