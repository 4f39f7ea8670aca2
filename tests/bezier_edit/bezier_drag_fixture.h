// The fixture of the Bezier drag tests: a started program at zoom 1 without
// pan, a Bezier solid made from a node of three rings as a user makes one,
// whose knot row 2 and knot column 3 the tests then set to points that lie
// apart in every view, and the user's mouse and keys on the three views.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "bezier_edit/bezier_point_drags.h"
#include "interaction/top_view_crosses.h"
#include "model/solids.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "model_start.h"
#include "picture_pixels.h"
#include "platform/controls.h"
#include "platform/testing.h"
#include "views/form1.h"
#include "views/redraw.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn::testbezier {

namespace drv = platform::testing;

class BezierDragTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartProgramForTest("bezierdrag");
    ViewZoom = 1;
    ViewPanX = ViewPanY = ViewPanZ = 0;
    EditMode = 0;
    DragState = 0;
    ControlLineDisplay = 0;
    ShiftHeld = 0;
    CrossHalfSize = 0;  // a press's cross leaves no trace
  }

  // A Bezier solid from a node of three square rings of `points` points
  // each (13 columns for 4), made current; kind 1 makes its rows open.
  void MakeSolid(int kind = KindClosedPolygon, int points = 4, Point3 position = {}) {
    head = testing_support::AppendTestRow("n", 2, TypeGroup, KindPointSet, {});
    ChildCountOf(head) = 3;
    for (float y : {0.0f, 10.0f, 20.0f}) {
      const int32_t r = testing_support::AppendTestRow("r", 3, TypeElement, KindClosedPolygon, points);
      for (int i = 1; i <= points; ++i) {
        const float a = float(i) / float(points);
        PointTable(r, i) = {a * 40, y, (1 - a) * 40};
      }
    }
    RebuildNodeTree();
    ASSERT_TRUE(MakeBezierSolidFromNode(head));
    RebuildNodeTree();
    ElementTable(head).Position = position;
    const SolidRecord& s = Solid();
    first = ToIndex(s.FirstGridRow);
    columns = ToIndex(s.Columns);
    MemberKindOf(head + 1) = float(kind);
    CurrentRow = head;
    // Knot row 2 (member 2) and knot column 3 (control column 7), spread.
    for (int j = 1; j <= columns; ++j) Row(j) = {float(10 * j), float(4 * j), float(-6 * j)};
    if (kind == KindClosedPolygon) Row(columns) = Row(1);
    for (int r = 1; r <= 7; ++r) Col(r) = {float(-40 - 9 * r), float(5 + 8 * r), float(30 + 5 * r)};
  }
  SolidRecord& Solid() { return SolidTable(ToIndex(SolidNumberOf(head))); }
  int32_t KnotRow() const { return first + 3; }  // member 2's knot grid row
  Point3& Row(int j) { return ControlGrid(KnotRow(), j); }
  Point3& Col(int r) { return ControlGrid(first + r - 1, 7); }

  // The pixel of a control point of the solid in a view.
  static ScreenPoint Pixel(OrthoView v, const Point3& p, const Point3& pos = {}) {
    const ViewDescriptor& d = ViewOf(v);
    SetViewCentre(d);
    const float cx = d.centreX, cy = d.centreY;
    const Point3 q{p.X + pos.X, p.Y + pos.Y, p.Z + pos.Z};
    switch (v) {
      case OrthoView::Top: return {cx + q.X, cy + q.Z};
      case OrthoView::Front: return {cx + q.X, cy - q.Y};
      default: return {cx - q.Z, cy - q.Y};
    }
  }
  static platform::PictureBox& PictureOf(OrthoView v) { return ViewOf(v).Picture(); }
  void Press(OrthoView v, int16_t button, const ScreenPoint& s) { drv::MouseDown(PictureOf(v), button, 0, s.X, s.Y); }
  void Move(OrthoView v, const ScreenPoint& s) { drv::MouseMove(PictureOf(v), 1, 0, s.X, s.Y); }
  void Release(OrthoView v, const ScreenPoint& s) { drv::MouseUp(PictureOf(v), 1, 0, s.X, s.Y); }
  void HoldShift(OrthoView v) { drv::KeyDown(PictureOf(v), 16, 1); }
  void LetGoShift(OrthoView v) { drv::KeyUp(PictureOf(v), 16, 0); }

  // Picks the point in the view, drags it by d on the two axes the view
  // shows and lets go.
  void DragBy(OrthoView v, const Point3& from, const Point3& d) {
    const Point3 to{from.X + d.X, from.Y + d.Y, from.Z + d.Z};
    Press(v, 1, Pixel(v, from, Position()));
    Move(v, Pixel(v, to, Position()));
    Release(v, Pixel(v, to, Position()));
  }
  Point3 Position() const { return ElementTable(head).Position; }

  // Picks the point at `from` (Shift held through the drag when asked),
  // moves to `to` twice and lets go; the second move must leave the
  // picture of the first. Returns that picture.
  std::vector<std::vector<uint32_t>> DragTwiceTo(OrthoView v, const Point3& from, const ScreenPoint& to,
                                                 bool shift = false) {
    if (shift) HoldShift(v);
    Press(v, 1, Pixel(v, from, Position()));
    Move(v, to);
    const auto once = ViewPixels();
    Move(v, to);
    EXPECT_EQ(ViewPixels(), once);
    Release(v, to);
    if (shift) LetGoShift(v);
    return once;
  }
  // A right press commits the edit; a redraw then changes no pixel.
  void ExpectCommitAsRedrawn(OrthoView v, const ScreenPoint& at) {
    Press(v, 2, at);
    const auto committed = ViewPixels();
    RedrawFourViews();
    EXPECT_EQ(ViewPixels(), committed);
  }

  // Starts the point edit of member 2 with point k selected.
  void EditRowPoint(int k) {
    EditMode = ModeEditLinePoints;
    SelectedRow = head + 2;
    SelectedPoint = k;
  }
  // Starts the column edit of knot column 3 with control row r selected.
  void EditColumnPoint(int r) {
    EditMode = ModeEditColumn;
    SelectedRow = r;
    SelectedPoint = 3;
  }

  std::vector<std::vector<uint32_t>> ViewPixels() {
    return {PictureOf(OrthoView::Top).Pixels(), PictureOf(OrthoView::Front).Pixels(),
            PictureOf(OrthoView::Side).Pixels()};
  }

  int32_t head = 0, first = 0, columns = 0;
};

inline void ExpectPoint(const Point3& p, const Point3& want) {
  EXPECT_FLOAT_EQ(p.X, want.X);
  EXPECT_FLOAT_EQ(p.Y, want.Y);
  EXPECT_FLOAT_EQ(p.Z, want.Z);
}
inline double Dist2(const Point3& a, const Point3& b) {
  const double x = double(a.X) - b.X, y = double(a.Y) - b.Y, z = double(a.Z) - b.Z;
  return x * x + y * y + z * z;
}
inline Point3 Plus(const Point3& a, const Point3& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
// The offset d on the two axes view v shows; the third stays 0.
inline Point3 Shown(OrthoView v, float across, float up) {
  switch (v) {
    case OrthoView::Top: return {across, 0, up};
    case OrthoView::Front: return {across, up, 0};
    default: return {0, up, across};
  }
}

}  // namespace selkirn::testbezier
