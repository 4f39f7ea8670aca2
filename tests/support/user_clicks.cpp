/*
 * Drives the main window through the platform's test input and compares its views with a redraw.
 * The drawing helpers build on one another down to single mouse events.
 */
#include "user_clicks.h"

#include <vector>

#include "interaction/picked_row.h"
#include "platform/testing.h"
#include "views/form1.h"
#include "views/redraw.h"

namespace selkirn::testing_support {

namespace drv = platform::testing;

void Press(platform::PictureBox& view, int16_t button, float x, float y) {
  drv::MouseDown(view, button, 0, x, y);
  drv::MouseUp(view, button, 0, x, y);
}

void PlacePoint(platform::PictureBox& view, float x, float y) {
  Press(view, platform::LeftButton, x, y);
  Press(view, platform::RightButton, x, y);
}

void DrawPolygonAndCircleIn(platform::PictureBox& view) {
  const float cx = view.ScaleWidth() / 2, cy = view.ScaleHeight() / 2;
  drv::Click(Form1.Command40);  // 閉線
  // Offsets are from the centre: in a view 200 by 100 the corners fall at (40, 10), (110, 10) and
  // (110, 80). A view narrower than 120 or lower than 80 would put a corner outside.
  PlacePoint(view, cx - 60, cy - 40);
  PlacePoint(view, cx + 10, cy - 40);
  PlacePoint(view, cx + 10, cy + 30);
  drv::Click(Form1.Command43);  // Ｏｋ
  drv::Click(Form1.Command44);  // 円形
  drv::Drag(view, platform::LeftButton, 0, cx, cy, cx + 20, cy + 10);
  Press(view, platform::RightButton, cx, cy);
}

std::string ViewsUnlikeAFreshRedraw() {
  platform::PictureBox* views[] = {&Form1.Picture1, &Form1.Picture2, &Form1.Picture3, &Form1.Picture4};
  const char* names[] = {"top", "front", "side", "perspective"};
  std::vector<std::vector<uint32_t>> shown;
  // Copied before the redraw paints over the same boxes; otherwise the new pixels would be
  // compared with themselves.
  for (const platform::PictureBox* v : views) shown.push_back(v->Pixels());
  RedrawFourViews();
  ShowPickedMarkAgain();  // the red mark on 現在選行, as every action ends
  std::string unlike;
  // Names join in array order, so two differing views give "front perspective".
  for (size_t i = 0; i < 4; ++i)
    if (views[i]->Pixels() != shown[i]) unlike += (unlike.empty() ? "" : " ") + std::string(names[i]);
  return unlike;
}

}  // namespace selkirn::testing_support
