/*
 * Fills nine boxes for the row CurrentNode names and applies what is typed in them. Loading writes
 * the row's Position with neutral factors and angles. OK reads all nine boxes before it changes
 * anything, tries the scaling and turning on copies of a solid's points, and only then writes to
 * the element table and the points. A refusal returns early and leaves the window open; otherwise
 * it hides and the four views are redrawn, even if the row was not a model row.
 */
#include "editing/form13.h"

#include <algorithm>
#include <functional>

#include "editing/object_rows.h"
#include "editing/typed_numbers.h"
#include "geometry/rotation.h"
#include "model/bounds.h"
#include "model/messages.h"
#include "model/tables.h"
#include "views/dialog_layout.h"
#include "views/persp.h"
#include "views/redraw.h"

namespace selkirn {

Form13Window Form13;

Form13Window::Form13Window() : Form("Form13") {
  Design("物体数値変更", 5160, 3240);
  PlaceControl(Label1, "物体中心位置", 120, 120, 2295, 255);
  PlaceControl(Label2, "物体回転角度", 2640, 120, 2295, 255);
  PlaceLabelledBoxes({
      {&Label3, "X座標", &Text1, 120, 480},   {&Label4, "Y座標", &Text2, 120, 840},
      {&Label5, "Z座標", &Text3, 120, 1200},  {&Label6, "X倍率", &Text4, 120, 1560},
      {&Label7, "Y倍率", &Text5, 120, 1920},  {&Label8, "Z倍率", &Text6, 120, 2280},
      {&Label9, "X回転", &Text7, 2640, 480},  {&Label10, "Y回転", &Text8, 2640, 840},
      {&Label11, "Z回転", &Text9, 2640, 1200},
  });
  PlaceControl(Command1, "OK", 2640, 1680, 1035, 375);
  PlaceControl(Command2, "キャンセル", 3840, 1680, 1035, 375);
  Command1.Click = [this] { Apply(); };
  Command2.Click = [this] { Hide(); };
  EndDesign();
}

platform::TextBox& Form13Window::Text(int number) {
  platform::TextBox* boxes[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9};
  // Numbers out of range land on the nearest box, so the index stays inside the array: 0 gives
  // Text1 and 12 gives Text9.
  return *boxes[std::clamp(number, 1, 9) - 1];
}

void Form13Window::OnLoad() {
  ShowObjectPosition();
  // Factors of 1 and angles of 0 leave both scaled and turned false in Apply, so OK then changes
  // no point.
  for (platform::TextBox* box : {&Text4, &Text5, &Text6}) box->SetText("1");
  for (platform::TextBox* box : {&Text7, &Text8, &Text9}) box->SetText("0");
}

void Form13Window::ShowObjectPosition() {
  const int32_t r = ToIndex(CurrentNode);
  ShowPointInBoxes(IsTableRow(r) ? ElementTable(r).Position : Point3{}, Text1, Text2, Text3);
}

void Form13Window::Apply() {
  const auto typed = TypedNumbers({&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9});
  if (!typed) return;  // no block is left half applied
  const auto& v = *typed;
  const double px = v[0], py = v[1], pz = v[2], sx = v[3], sy = v[4], sz = v[5], a = v[6], b = v[7], c = v[8];
  const int32_t t = ToIndex(CurrentNode);
  const Point3 position{float(px), float(py), float(pz)};
  if (IsModelRow(t)) {
    const bool solid = t >= 2 && IsSolidNode(ElementTable(t).ElementType);
    // A Bezier solid takes the typed position before its points change.
    const bool bezier = ElementTable(t).ElementType == TypeBezierSolid;
    const bool scaled = sx != 1 || sy != 1 || sz != 1, turned = a != 0 || b != 0 || c != 0;
    // Each point scaled, then turned; false when a result is too large for a Single.
    const auto transform = [&](Point3& p) {
      // Products are held as doubles so that one too large is caught before it is narrowed to
      // float. A factor of 0 skips its axis: x = 10 stays 10 with sx = 0 and becomes 20 with sx =
      // 2.
      double x = p.X, y = p.Y, z = p.Z;
      if (scaled) {
        if (sx != 0) x *= sx;
        if (sy != 0) y *= sy;
        if (sz != 0) z *= sz;
        if (!FitsSingle(x) || !FitsSingle(y) || !FitsSingle(z)) return false;
        p = {float(x), float(y), float(z)};
      }
      if (turned) RotatePointXYZ(p.X, p.Y, p.Z, a, b, c);
      return FitsSingle(p);
    };
    if (solid && (scaled || turned)) {
      // A trial on copies first: a command that would overflow changes no point.
      bool fits = true;
      ForEachSolidPoint(t, [&](Point3& p) {
        Point3 q = p;
        if (fits && !transform(q)) fits = false;
      });
      if (!fits) {
        Refuse(msg::kNumberOutOfRange);
        return;
      }
      if (bezier) ElementTable(t).Position = position;
      // These same points have passed the trial, so the result is not checked again.
      ForEachSolidPoint(t, [&](Point3& p) { transform(p); });
    }
    if (solid && (sx != 1 || sy != 1 || sz != 1 || a != 0 || b != 0 || c != 0)) LeaveSolidCurrent(t, true);
    if (px != 0 || py != 0 || pz != 0) ElementTable(t).Position = position;
    // Measured last, once the points and Position are both set.
    if (solid) MeasureRowBoxes(t, t);
  }
  Hide();
  RedrawFourViews();
}

}  // namespace selkirn
