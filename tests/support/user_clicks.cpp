#include "user_clicks.h"

#include "platform/testing.h"
#include "views/form1.h"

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
  PlacePoint(view, cx - 60, cy - 40);
  PlacePoint(view, cx + 10, cy - 40);
  PlacePoint(view, cx + 10, cy + 30);
  drv::Click(Form1.Command43);  // Ｏｋ
  drv::Click(Form1.Command44);  // 円形
  drv::Drag(view, platform::LeftButton, 0, cx, cy, cx + 20, cy + 10);
  Press(view, platform::RightButton, cx, cy);
}

}  // namespace selkirn::testing_support
