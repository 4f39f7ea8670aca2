// Keys stay with the window their press went to.
//
// A command started from a button can open a box while the key that pressed
// the button is still held, and a box answered with Return closes on the
// press, with the key still down, handing the keyboard back to the button.
// The window system sends the rest of such a key (its auto-repeats and its
// release) to whichever window has the keyboard by then: the repeats of the
// Return that started a chain answered its boxes, and the repeats of the
// Return that answered the last box pressed the button again and started the
// chain anew. A repeat or a release reaches a window only when the key's
// press went to that same window; any other is dropped.
#pragma once
#include <QObject>
#include <QPointer>
#include <QWindow>
#include <unordered_map>

namespace selkirn::platform::qt {

class KeyGuard : public QObject {
 public:
  // Watches every key the application receives.
  KeyGuard();
  ~KeyGuard() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Release {
    int key = 0;
    quint64 time = 0;          // the window system's time of the release (ms)
    QPointer<QWindow> window;  // where the key's press had gone
  };
  std::unordered_map<int, QPointer<QWindow>> pressedIn_;  // key -> the window its press went to
  Release lastRelease_;                                    // the last release Qt did not mark as a repeat
};

}  // namespace selkirn::platform::qt
