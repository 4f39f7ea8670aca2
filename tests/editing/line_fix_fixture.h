// The fixture of the line fix tests: a started program with an empty
// document at zoom 1 without pan, the views centred, the click crosses of
// zero size (a press leaves no trace) and the cursors parked off the
// pictures, so that whole pictures can be compared before and after.
// Bezier solids are written straight into the tables with a net whose
// points all land on distinct pixels of the three views.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "bezier_edit/drag_window.h"
#include "model/tables.h"
#include "model_start.h"
#include "platform/controls.h"
#include "platform/testing.h"
#include "views/form1.h"
#include "views/redraw.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn::testlinefix {

namespace drv = platform::testing;
using Pictures = std::vector<std::vector<uint32_t>>;

inline constexpr platform::Color kCyanOnWhite = platform::RGB(255, 0, 0);  // white XOR cyan

class LineFixTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartProgramForTest("linefix");
    ViewZoom = 1;
    ViewPanX = ViewPanY = ViewPanZ = 0;
    EditMode = DragState = 0;
    ControlLineDisplay = 0;
    CrossHalfSize = 0;
    ParkCursors();
    for (int i = 0; i < 3; ++i) {
      SetViewCentre(*AllViews()[i]);
      AllViews()[i]->Picture().Cls();
    }
  }

  static void ParkCursors() {
    CursorXTop = CursorYTop = CursorXFront = CursorYFront = CursorXSide = CursorYSide = -100;
  }
  static Pictures Ortho() { return {Form1.Picture1.Pixels(), Form1.Picture2.Pixels(), Form1.Picture3.Pixels()}; }
  static platform::Color At(const platform::PictureBox& p, float x, float y) { return p.Point(x, y); }
  static std::string Status() { return Form1.Text13.Text(); }

  // What the start of a line fix on a Bezier solid lays under its overlay:
  // the model drawn afresh with the fixed row's curve over it. The pictures
  // are left so, as the start leaves them.
  static Pictures FixBase(double row, bool gridRow = false) {
    RedrawOrthoViews();
    DrawLineFixRowCurve(row, gridRow);
    return Ortho();
  }
  // The colour the overlay alone gives a pixel of view i (0 top, 1 front,
  // 2 side) as it would show over white: the pixel shown XOR the base.
  static platform::Color OverlayAt(const Pictures& base, int i, float x, float y) {
    const platform::PictureBox& p = AllViews()[i]->Picture();
    int64_t px = 0, py = 0;
    if (!platform::NearPixel(x, px) || !platform::NearPixel(y, py) || px < 0 || py < 0 || px >= p.PixelWidth() ||
        py >= p.PixelHeight())
      return -1;
    const size_t at = size_t(py) * size_t(p.PixelWidth()) + size_t(px);
    return platform::FromPixel(p.Pixels()[at] ^ base[size_t(i)][at] ^ 0xFFFFFFu);
  }

  static int32_t AddRow(int16_t type, float kind, std::initializer_list<Point3> points, Point3 position = {}) {
    return testing_support::AppendTestRow("r", 2, type, kind, points, position);
  }

  // Control point (row i, column c) of the test nets: 8 pixels a column
  // across the top and front views, 8 a row down the top view and left in
  // the side view.
  static Point3 NetPoint(int32_t i, int32_t c) { return {8.0f * float(c), 8.0f * float(c), 8.0f * float(i)}; }

  // A Bezier solid (CurrentRow) of `members` rings of the given kind with
  // `columns` control columns, its net in grid rows from 50 on; each member
  // holds the knots of its row as points, a row of 3n - 2 columns giving n.
  int32_t AddBezierSolid(int32_t members, int32_t columns, float kind = KindOpenLine) {
    head = AddRow(TypeBezierSolid, KindBezierSolidNode, {});
    ElementTable(head).CurveFlag = 1;
    SolidNumberOf(head) = 1;
    ChildCountOf(head) = float(members);
    const int32_t rows = 3 * members - 2;
    SolidTable(1).FirstGridRow = 50;
    SolidTable(1).LastGridRow = float(50 + rows - 1);
    SolidTable(1).Rows = float(rows);
    SolidTable(1).Columns = float(columns);
    for (int32_t i = 1; i <= rows; ++i)
      for (int32_t c = 1; c <= columns; ++c) ControlGrid(50 + i - 1, c) = NetPoint(i, c);
    for (int32_t e = 1; e <= members; ++e) {
      const int32_t r = testing_support::AppendTestRow("r", 3, TypeMember, kind, {});  // under the head
      SolidNumberOf(r) = 1;
      PointCountOf(r) = float((columns + 2) / 3);
      for (int32_t k = 1; k <= (columns + 2) / 3; ++k) PointTable(r, k) = NetPoint(3 * e - 2, 3 * k - 2);
    }
    CurrentRow = head;
    return head;
  }

  int32_t head = 0;
};

inline void ExpectPoint(const Point3& p, const Point3& q) {
  EXPECT_FLOAT_EQ(p.X, q.X);
  EXPECT_FLOAT_EQ(p.Y, q.Y);
  EXPECT_FLOAT_EQ(p.Z, q.Z);
}

}  // namespace selkirn::testlinefix
