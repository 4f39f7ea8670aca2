/*
 * Collects the visible top-level widgets, then paints each into one image just large enough to
 * hold them all.
 */
#include "platform/qt/screenshot.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

namespace selkirn::platform::qt {

QImage GrabWindows() {
  QList<QWidget*> windows;
  QRect bounds;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    windows.push_back(w);
    bounds |= w->geometry();
  }
  if (windows.isEmpty()) return {};
  QImage image(bounds.size(), QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  // Subtracting the corner of the bounds makes positions image-relative: with bounds from (100,
  // 50), a window at (130, 90) lands at (30, 40).
  for (QWidget* w : windows) painter.drawPixmap(w->geometry().topLeft() - bounds.topLeft(), w->grab());
  return image;
}

bool SaveScreenshot(const QString& path) {
  const QImage image = GrabWindows();
  return !image.isNull() && image.save(path, "PNG");
}

}  // namespace selkirn::platform::qt
