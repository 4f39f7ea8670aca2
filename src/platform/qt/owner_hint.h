// The owner of a window as the window manager reads it.
//
// Qt tells an X11 window manager whose window a dialog or a tool window is
// (WM_TRANSIENT_FOR), but not an ordinary window's, and rewrites the hint at
// every show. An ordinary window owned by another must say so itself after
// each show, or the manager buries it behind its owner at the next click
// there and minimises it alone.
#pragma once

class QWindow;

namespace selkirn::platform::qt {

// Writes the window's transient parent as its owner. Nothing without one,
// off X11, or for a window not yet made.
void WriteOwnerHint(QWindow& window);

}  // namespace selkirn::platform::qt
