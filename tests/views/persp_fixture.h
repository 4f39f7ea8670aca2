// The fixture of the perspective view's tests: a plain camera looking down
// the Z axis from (0, 0, 100), so that a point at depth d = 100 - Z lands
// 300 / (300 + d) times its X and Y away from the picture's centre; and a
// Bezier solid whose net draws straight knot lines.
#pragma once
#include <cmath>

#include "model_start.h"
#include "views/persp.h"
#include "views/persp_edit_previews.h"
#include "views/persp_projection.h"
#include "views/persp_rotation.h"
#include "views/view_state.h"
#include "view_fixture.h"

namespace selkirn::testviews {

inline constexpr platform::Color kBlue = platform::RGB(0, 0, 255);
inline constexpr platform::Color kRed = platform::RGB(255, 0, 0);
inline constexpr platform::Color kCurveGreen = platform::RGB(32, 136, 32);

class PerspTest : public ViewTest {
 protected:
  void SetUp() override {
    ViewTest::SetUp();
    EyeX = EyeY = 0, EyeZ = 100;
    ViewAngleX = ViewAngleY = ViewAngleZ = 0;
    ObjectRotationX = ObjectRotationY = ObjectRotationZ = 0;
    ProjectionDistance = 300;
    ProjectionZoom = 1;
    Form1.Picture4.DrawMode = platform::DrawCopyPen;  // the pen a repaint leaves
    // The pixels of the centre, half the picture's size (which may end in .5).
    cx = int(std::floor(Form1.Picture4.ScaleWidth() / 2 + 0.5));
    cy = int(std::floor(Form1.Picture4.ScaleHeight() / 2 + 0.5));
  }
  platform::Color At4(int x, int y) const { return At(Form1.Picture4, x, y); }

  // A Bezier solid at rows node, node + 1 (its one member, of the kind
  // given) with solid number 1 and a net in grid rows 10 .. 10 + rows - 1
  // of `columns` control points each: control point (g, c) at
  // x = -40 + 80 (c - 1) / (columns - 1), y = 40 (g - 10) / (rows - 1), z = 0,
  // so that knot rows and knot columns are straight lines. The member's own
  // points lie 40 below, where nothing of the net is.
  static int32_t AddBezierSolid(float rowKind, int columns = 4, int rows = 4) {
    const int32_t node = testing_support::AppendTestRow("BE", 2, TypeBezierSolid, KindBezierSolidNode, 13);
    ElementTable(node).CurveFlag = 1;
    SolidNumberOf(node) = 1;
    ChildCountOf(node) = 1;
    const int32_t member = testing_support::AppendTestRow("*m", 3, TypeMember, rowKind, {{-40, -40, 0}, {40, -40, 0}});
    ElementTable(member).CurveFlag = 1;
    SolidTable(1).Columns = float(columns);
    SolidTable(1).Rows = float(rows);
    SolidTable(1).FirstGridRow = 10;
    SolidTable(1).LastGridRow = float(10 + rows - 1);
    for (int g = 10; g < 10 + rows; ++g)
      for (int c = 1; c <= columns; ++c)
        ControlGrid(g, c) = {-40 + 80.0f * float(c - 1) / float(columns - 1), 40.0f * float(g - 10) / float(rows - 1), 0};
    return node;
  }

  int cx = 0, cy = 0;
};

}  // namespace selkirn::testviews
