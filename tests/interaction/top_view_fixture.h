// The fixture of the top-view mouse tests: a started program with an empty
// document at zoom 1 without pan, and the user's mouse on Form1.Picture1
// through the headless driver, at pixel positions.
//
// Crosses are drawn with half length 0 unless a test sets CrossHalfSize:
// such a cross XORs one pixel twice and so leaves no trace, and a test can
// compare whole pictures before and after an edit without the crosses that
// every press moves.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "model/solids.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "model_start.h"
#include "picture_pixels.h"
#include "platform/controls.h"
#include "platform/testing.h"
#include "ring_bezier_solid.h"
#include "views/form1.h"
#include "views/redraw.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn::testtopview {

using testing_support::CountColour;
using testing_support::PixelsOf;

namespace drv = platform::testing;

// A name or code of a row without its padding.
inline std::string Trim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

inline void ExpectPoint(const Point3& p, const Point3& want) {
  EXPECT_FLOAT_EQ(p.X, want.X);
  EXPECT_FLOAT_EQ(p.Y, want.Y);
  EXPECT_FLOAT_EQ(p.Z, want.Z);
}

class TopViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartProgramForTest("topview");
    ViewZoom = 1;
    ViewPanX = ViewPanY = ViewPanZ = 0;
    EditMode = 0;
    DragState = 0;
    ControlLineDisplay = 0;
    CrossHalfSize = 0;
    for (int i = 0; i < 3; ++i) SetViewCentre(*AllViews()[i]);
    Cx = ViewCentreXTop;
    Cy = ViewCentreYTop;
  }

  platform::PictureBox& Top() { return Form1.Picture1; }
  void Press(int16_t button, float x, float y) { drv::MouseDown(Top(), button, 0, x, y); }
  void Move(float x, float y, int16_t button = 1) { drv::MouseMove(Top(), button, 0, x, y); }
  void Release(float x, float y, int16_t button = 1) { drv::MouseUp(Top(), button, 0, x, y); }
  void Click(int16_t button, float x, float y) {
    Press(button, x, y);
    Release(x, y, button);
  }
  // Press, moves in a few steps, release at the end point.
  void DragTo(float x1, float y1, float x2, float y2, int16_t button = 1) {
    drv::Drag(Top(), button, 0, x1, y1, x2, y2);
  }
  // The pixel of the picture where the model point (x, z) of a row without
  // a position is drawn.
  float PixelX(float modelX) const { return Cx + modelX; }
  float PixelY(float modelZ) const { return Cy + modelZ; }

  // Appends a row of the given type and kind with its points; a test whose
  // node edits must find it rebuilds the tree.
  static int32_t AddRow(int16_t type, float kind, std::initializer_list<Point3> points, Point3 position = {},
                        int16_t level = 2) {
    return testing_support::AppendTestRow("r", level, type, kind, points, position);
  }
  // A Bezier solid made from a node of three square rings (sides of 10
  // from (x0, y, 0), 10 apart in Y): a net of 7 control rows. Returns the node.
  static int32_t AddBezierSolid(float x0 = 0, int16_t level = 2) {
    return testing_support::AppendRingBezierSolid(x0, level);
  }
  static int32_t AddLine(std::initializer_list<Point3> points, Point3 position = {}) {
    return AddRow(TypeElement, KindOpenLine, points, position);
  }
  static int32_t AddPolygon(std::initializer_list<Point3> points, Point3 position = {}) {
    return AddRow(TypeElement, KindClosedPolygon, points, position);
  }

  float Cx = 0, Cy = 0;  // centre of the top view
};

}  // namespace selkirn::testtopview
