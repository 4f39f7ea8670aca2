// Small helpers for building the design layout of the main window and its
// dialogs: the common font and a control placed with its caption in one call.
#pragma once
#include <initializer_list>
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

// A value row of a dialog: its label with the caption and its box.
struct LabelledBox {
  platform::Control* label;
  const char* caption;
  platform::Control* box;
  float left, top;
};
// Each label at (left, top + 30), labelWidth wide and 255 high, and its box
// boxOffset to the right of left at top, 1215 by 270.
void PlaceLabelledBoxes(std::initializer_list<LabelledBox> rows, float labelWidth = 855, float boxOffset = 960);

}  // namespace selkirn
