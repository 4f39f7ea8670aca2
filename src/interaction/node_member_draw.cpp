#include "interaction/node_member_draw.h"

#include "model/tables.h"
#include "views/form1.h"
#include "views/view_state.h"

namespace selkirn {

namespace {

// One orthographic view: its picture, the state the drawing sets, and the
// axis mapping of model offsets w to the picture.
struct MemberView {
  platform::PictureBox& picture;
  float& centreX; float& centreY;
  float& redrawX; float& redrawY;
  const float& clickX; const float& clickY;
  ScreenPoint (*map)(float cx, float cy, float wx, float wy, float wz);
};

ScreenPoint MapTop(float cx, float cy, float wx, float, float wz) { return {cx + wx, cy + wz}; }
ScreenPoint MapFront(float cx, float cy, float wx, float wy, float) { return {cx + wx, cy - wy}; }
ScreenPoint MapSide(float cx, float cy, float, float wy, float wz) { return {cx - wz, cy - wy}; }

void DrawNodeMember(const MemberView& v, int red, int green, int blue, double nodeRow, double row) {
  const int32_t node = ToIndex(nodeRow), r = ToIndex(row);
  if (!IsTableRow(node) || !IsTableRow(r)) return;
  platform::PictureBox& pic = v.picture;
  const float cx = pic.ScaleWidth() / 2, cy = pic.ScaleHeight() / 2;
  v.centreX = v.redrawX = cx;
  v.centreY = v.redrawY = cy;
  pic.DrawMode = platform::DrawCopyPen;
  const Point3& at = ElementTable(node).Position;
  RowOffsetX = ViewZoom * at.X;
  RowOffsetY = ViewZoom * at.Y;
  RowOffsetZ = ViewZoom * at.Z;
  auto screen = [&](int32_t slot) {
    const Point3& p = PointTable(r, slot);
    return v.map(cx, cy, ViewZoom * p.X + ViewPanX + RowOffsetX, ViewZoom * p.Y + ViewPanY + RowOffsetY,
                 ViewZoom * p.Z + ViewPanZ + RowOffsetZ);
  };
  const platform::Color colour = platform::RGB(red, green, blue);
  const int32_t n = PointSlotsOf(r);
  const int kind = ToIndex(MemberKindOf(r));
  if (kind == KindPointSet) {
    for (int32_t i = 1; i <= n; ++i) {
      const ScreenPoint s = screen(i);
      pic.PSet(s.X, s.Y, colour);
    }
  } else if (kind == KindOpenLine || kind == KindClosedPolygon || kind == KindBezierOutline) {
    for (int32_t i = 1; i < n; ++i) {
      const ScreenPoint a = screen(i), b = screen(i + 1);
      pic.Line(a.X, a.Y, b.X, b.Y, colour);
    }
    if (kind != KindOpenLine && n >= 2) {
      const ScreenPoint a = screen(n), b = screen(1);
      pic.Line(a.X, a.Y, b.X, b.Y, colour);
    }
  }
  pic.DrawMode = platform::DrawXorPen;
  const float x = v.clickX, y = v.clickY;
  pic.Line(x - 4, y, x + 4, y, colour);
  pic.Line(x, y - 4, x, y + 4, colour);
  v.redrawX = x;
  v.redrawY = y;
}

}  // namespace

void DrawNodeMemberTop(int red, int green, int blue, double nodeRow, double row) {
  DrawNodeMember({Form1.Picture1, ViewCentreXTop, ViewCentreYTop, RedrawCrossXTop, RedrawCrossYTop, CursorXTop,
                  CursorYTop, MapTop},
                 red, green, blue, nodeRow, row);
}

void DrawNodeMemberFront(int red, int green, int blue, double nodeRow, double row) {
  DrawNodeMember({Form1.Picture2, ViewCentreXFront, ViewCentreYFront, RedrawCrossXFront, RedrawCrossYFront,
                  CursorXFront, CursorYFront, MapFront},
                 red, green, blue, nodeRow, row);
}

void DrawNodeMemberSide(int red, int green, int blue, double nodeRow, double row) {
  DrawNodeMember({Form1.Picture3, ViewCentreXSide, ViewCentreYSide, RedrawCrossXSide, RedrawCrossYSide,
                  CursorXSide, CursorYSide, MapSide},
                 red, green, blue, nodeRow, row);
}

}  // namespace selkirn
