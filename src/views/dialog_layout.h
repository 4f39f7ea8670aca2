// Small helpers for building the design layout of the main window and its
// dialogs: the common font and a control placed with its caption in one call.
#pragma once
#include <string>

#include "platform/control.h"
#include "platform/form.h"
#include "platform/frontend.h"

namespace selkirn {

// "ＭＳ Ｐゴシック" at the given size, Japanese character set.
platform::FontSpec DialogFont(float points = 8.25f);
// Places a control (twips in its container) with its caption and the dialog font.
void PlaceControl(platform::Control& c, const std::string& caption, float left, float top, float width,
                  float height, float points = 8.25f);

}  // namespace selkirn
