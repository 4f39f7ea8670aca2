/*
 * Stateless helpers that turn the program's numbers into Qt values for sizes, cursors and colours,
 * and Qt's input state back into numeric codes. The lookups never fail: a value without an entry
 * gives the arrow cursor or key code 0. Two functions write into the widget they are given; the
 * rest only return a result.
 */
#include "platform/qt/qt_convert.h"

#include <QKeyEvent>
#include <QPalette>
#include <QWidget>
#include <cmath>

#include "platform/frontend.h"

namespace selkirn::platform::qt {

int ToPixels(float twips) {
  // NaN and infinity have no integer to round to, so they become 0.
  if (!std::isfinite(twips)) return 0;
  // Halves round away from zero: 2.5 pixels gives 3, -2.5 gives -3.
  return int(std::lround(twips / kTwipsPerPixel));
}

// A negative width or height becomes 0, while negative positions pass through unchanged.
QRect ToPixelRect(float left, float top, float width, float height) {
  return QRect(ToPixels(left), ToPixels(top), std::max(0, ToPixels(width)), std::max(0, ToPixels(height)));
}

QCursor CursorFor(int16_t pointer) {
  switch (pointer) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
  }
}

void ApplyPointer(QWidget& widget, int16_t pointer) {
  // Unsetting lets the parent's cursor apply again; CursorFor(0) would pin the arrow instead.
  if (pointer == 0) widget.unsetCursor();
  else widget.setCursor(CursorFor(pointer));
}

void ApplyColors(QWidget& widget, Color back, Color fore) {
  QPalette palette = widget.palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    // Widgets paint their background from different roles, so all three get the same colour.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
      palette.setColor(group, role, ToQColor(back));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
      palette.setColor(group, role, ToQColor(fore));
  }
  widget.setPalette(palette);
}

int16_t KeyCodeOf(const QKeyEvent& event) {
  const int key = event.key();
  if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
    // Must come before the plain return: pad 7 gives 0x60 + 7 = 103, the 7 above the letters gives
    // 55.
    if (event.modifiers() & Qt::KeypadModifier && key >= Qt::Key_0 && key <= Qt::Key_9)
      return int16_t(0x60 + (key - Qt::Key_0));  // the numeric pad has its own codes
    return int16_t(key);                        // letters and digits share the codes
  }
  // Qt numbers the function keys consecutively, so F5 gives 112 + 4 = 116.
  if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return int16_t(112 + (key - Qt::Key_F1));
  switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    default: break;
  }
  // Without this check a minus typed on the main keys would pass for the pad's 109.
  if (event.modifiers() & Qt::KeypadModifier) {
    switch (key) {
      case Qt::Key_Asterisk: return 106;
      case Qt::Key_Plus: return 107;
      case Qt::Key_Minus: return 109;
      case Qt::Key_Period: return 110;
      case Qt::Key_Slash: return 111;
      default: break;
    }
  }
  return 0;
}

// The bits add up: Shift with Alt gives 1 + 4 = 5.
int16_t ShiftOf(Qt::KeyboardModifiers modifiers) {
  int16_t mask = 0;
  if (modifiers & Qt::ShiftModifier) mask |= 1;
  if (modifiers & Qt::ControlModifier) mask |= 2;
  if (modifiers & Qt::AltModifier) mask |= 4;
  return mask;
}

int16_t ButtonsOf(Qt::MouseButtons buttons) {
  int16_t mask = 0;
  if (buttons & Qt::LeftButton) mask |= 1;
  if (buttons & Qt::RightButton) mask |= 2;
  if (buttons & Qt::MiddleButton) mask |= 4;
  return mask;
}

QString WithoutMnemonic(const std::string& caption) {
  const QString text = QString::fromStdString(caption);
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // The character after the mark is copied unchecked, so "A && &B" becomes "A & B"; a lone mark
    // at the very end stays.
    if (text[i] == u'&' && i + 1 < text.size()) ++i;  // "&x" shows x, "&&" shows &
    plain += text[i];
  }
  return plain;
}

}  // namespace selkirn::platform::qt
