// Translations between the platform's codes and Qt's: colours, mouse
// pointers, key codes, mouse buttons and shift masks, twips and pixels.
#pragma once
#include <QColor>
#include <QCursor>
#include <QRect>
#include <QString>
#include <string>

#include "platform/color.h"

class QKeyEvent;
class QWidget;

namespace selkirn::platform::qt {

inline QColor ToQColor(Color c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline Color FromQColor(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }
inline QString ToQString(const std::string& s) { return QString::fromStdString(s); }

// Twips to whole pixels, as the desktop rounded them.
int ToPixels(float twips);
QRect ToPixelRect(float left, float top, float width, float height);

// The cursor for a MousePointer code (0 is the widget's own default).
QCursor CursorFor(int16_t pointer);
// Sets the cursor of a widget from a MousePointer code.
void ApplyPointer(QWidget& widget, int16_t pointer);

// Background and text colours of a widget; disabled texts keep the style's grey.
void ApplyColors(QWidget& widget, Color back, Color fore);

// The desktop's key code of a key event (0 for keys it had no code for).
int16_t KeyCodeOf(const QKeyEvent& event);
// Shift mask (1 Shift, 2 Ctrl, 4 Alt) of keyboard modifiers.
int16_t ShiftOf(Qt::KeyboardModifiers modifiers);
// Button mask (1 left, 2 right, 4 middle) of mouse buttons.
int16_t ButtonsOf(Qt::MouseButtons buttons);

// A caption with its access-key marks removed: "&File" → "File", "&&" → "&".
QString WithoutMnemonic(const std::string& caption);

}  // namespace selkirn::platform::qt
