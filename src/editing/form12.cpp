#include "editing/form12.h"

#include <vector>

#include "editing/element_offsets.h"
#include "editing/typed_numbers.h"
#include "geometry/rotation.h"
#include "model/bounds.h"
#include "model/messages.h"
#include "model/tables.h"
#include "views/dialog_layout.h"
#include "views/persp.h"
#include "views/redraw.h"

namespace selkirn {

Form12Window Form12;

Form12Window::Form12Window() : Form("Form12") {
  Design("数値入力", 5160, 3150);
  PlaceControl(Label1, "要素中心位置座標", 120, 120, 2295, 255);
  PlaceControl(Label2, "要素回転角度", 2640, 120, 2295, 255);
  PlaceLabelledBoxes({
      {&Label3, "X座標", &Text1, 120, 480},    {&Label4, "Y座標", &Text2, 120, 840},
      {&Label5, "Z座標", &Text3, 120, 1200},   {&Label6, "X回転", &Text4, 2640, 480},
      {&Label7, "Y回転", &Text5, 2640, 840},   {&Label8, "Z回転", &Text6, 2640, 1200},
      {&Label9, "X拡大小", &Text7, 120, 1680}, {&Label10, "Y拡大小", &Text8, 120, 2040},
      {&Label11, "Z拡大小", &Text9, 120, 2400},
  });
  PlaceControl(Command1, "OK", 2640, 2280, 1035, 375);
  PlaceControl(Command2, "キャンセル", 3840, 2280, 1035, 375);
  Command1.Click = [this] { Apply(); };
  Command2.Click = [this] { Hide(); };
  EndDesign();
}

void Form12Window::OnLoad() {
  ShowRowPosition();
  for (platform::TextBox* box : {&Text4, &Text5, &Text6}) box->SetText("0");
  for (platform::TextBox* box : {&Text7, &Text8, &Text9}) box->SetText("1");
}

void Form12Window::ShowRowPosition() {
  const int32_t row = ToIndex(SelectedRow);
  ShowPointInBoxes(IsTableRow(row) ? ElementTable(row).Position : Point3{}, Text1, Text2, Text3);
}

void Form12Window::Apply() {
  const int32_t r = ToIndex(SelectedRow);
  if (!IsNumericTarget(r)) return;
  const auto typed = TypedNumbers({&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9});
  if (!typed) return;
  const auto& v = *typed;
  // The position boxes show where the row is placed: its points move by
  // what was typed beyond that Position, so boxes left as filled keep the
  // element where it is drawn.
  const Point3 at = ElementTable(r).Position;
  const double dx = v[0] - at.X, dy = v[1] - at.Y, dz = v[2] - at.Z;
  const double a = v[3], b = v[4], c = v[5], sx = v[6], sy = v[7], sz = v[8];
  const bool turned = a != 0 || b != 0 || c != 0, scaled = sx != 1 || sy != 1 || sz != 1,
             moved = dx != 0 || dy != 0 || dz != 0;
  // The new points are worked out first, each step rounded to a Single as
  // the table holds it: a result too large for a Single refuses the whole
  // command before any point changes.
  std::vector<Point3> points;
  for (int32_t k = 1; k <= PointSlotsOf(r); ++k) {
    Point3 p = PointTable(r, k);
    if (turned) RotatePointZXY(p.X, p.Y, p.Z, a, b, c);
    double x = p.X, y = p.Y, z = p.Z;
    const auto step = [&] {
      if (!FitsSingle(x) || !FitsSingle(y) || !FitsSingle(z)) return false;
      p = {float(x), float(y), float(z)};
      x = p.X, y = p.Y, z = p.Z;
      return true;
    };
    if (scaled) {
      if (sx != 0) x *= sx;
      if (sy != 0) y *= sy;
      if (sz != 0) z *= sz;
    }
    bool fits = step();
    if (moved) x += dx, y += dy, z += dz;
    if (!fits || !step()) {
      Refuse(msg::kNumberOutOfRange);
      return;
    }
    points.push_back(p);
  }
  for (int32_t k = 1; k <= PointSlotsOf(r); ++k) PointTable(r, k) = points[size_t(k - 1)];
  MeasureRowBoxes(r, r);
  Hide();
  RedrawFourViews();
}

}  // namespace selkirn
