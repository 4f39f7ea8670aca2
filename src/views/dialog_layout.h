// Small helpers for building the design layout of the main window and its
// dialogs: the common font, a control placed with its caption in one call,
// and the outer size of a window whose client area is given.
#pragma once
#include <string>

#include "platform/control.h"
#include "platform/frontend.h"

namespace selkirn {

// "ＭＳ Ｐゴシック" at the given size, Japanese character set.
platform::FontSpec DialogFont(float points = 8.25f);
// Places a control (twips in its container) with its caption and the dialog font.
void PlaceControl(platform::Control& c, const std::string& caption, float left, float top, float width,
                  float height, float points = 8.25f);

// The outer size of a bordered window with a title bar (and a menu bar)
// around a client area, as platform::Form measures its inside.
inline float OuterWidth(float clientWidth) { return clientWidth + 2 * 4 * platform::kTwipsPerPixel; }
inline float OuterHeight(float clientHeight, bool menuBar = false) {
  return clientHeight + float(2 * 4 + 22 + (menuBar ? 20 : 0)) * platform::kTwipsPerPixel;
}

}  // namespace selkirn
