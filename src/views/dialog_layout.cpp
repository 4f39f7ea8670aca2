/*
 * Gives dialog controls their shared font and position, singly or as label and box pairs.
 */
#include "views/dialog_layout.h"

namespace selkirn {

platform::FontSpec DialogFont(float points) {
  platform::FontSpec font;
  font.Name = "ＭＳ Ｐゴシック";
  font.Size = points;
  font.Charset = 128;
  return font;
}

void PlaceControl(platform::Control& c, const std::string& caption, float left, float top, float width,
                  float height, float points) {
  c.Place(left, top, width, height);
  // An empty caption leaves the control's present one alone.
  if (!caption.empty()) c.SetCaption(caption);
  c.SetFont(DialogFont(points));
}

void PlaceLabelledBoxes(std::initializer_list<LabelledBox> rows, float labelWidth, float boxOffset) {
  for (const LabelledBox& row : rows) {
    // The label sits 30 lower than its box: top 100 puts it at 130.
    PlaceControl(*row.label, row.caption, row.left, row.top + 30, labelWidth, 255);
    PlaceControl(*row.box, "", row.left + boxOffset, row.top, 1215, 270);
  }
}

}  // namespace selkirn
