// A picture of every visible window, for smoke runs and looking at the program.
#pragma once
#include <QImage>
#include <QString>

namespace selkirn::platform::qt {

// The visible top-level windows painted at their screen positions onto one
// image (white behind them); a null image when no window is visible.
QImage GrabWindows();
bool SaveScreenshot(const QString& path);

}  // namespace selkirn::platform::qt
