// The fixture of the creation tests: a started program with an empty
// document, and the user's presses, moves and releases on the top view
// through the headless driver, at pixel positions.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "creation/creation_state.h"
#include "creation/line_creation.h"
#include "creation/shape_templates.h"
#include "creation/solid_placement.h"
#include "creation/sweeps.h"
#include "user_clicks.h"
#include "model/tables.h"
#include "model_start.h"
#include "picture_pixels.h"
#include "platform/controls.h"
#include "platform/testing.h"
#include "views/form1.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn::testcreation {

using testing_support::CountColour;
using testing_support::PixelsOf;

namespace driver = platform::testing;

class CreationTest : public ::testing::Test {
 protected:
  // Crosses of half length 0 XOR one pixel twice and leave no trace, so a
  // test can compare whole pictures across the presses that move them.
  void SetUp() override {
    testing_support::StartProgramForTest("creation");
    CrossHalfSize = 0;
    for (int i = 0; i < 3; ++i) SetViewCentre(*AllViews()[i]);
  }

  // The user's mouse on the top view, through its handlers.
  static void PressTop(int16_t button, float x, float y) {
    held = button, heldX = x, heldY = y;
    driver::MouseDown(Form1.Picture1, button, 0, x, y);
  }
  static void MoveTop(float x, float y) {
    heldX = x, heldY = y;
    driver::MouseMove(Form1.Picture1, held, 0, x, y);
  }
  static void ReleaseTop() {
    driver::MouseUp(Form1.Picture1, held, 0, heldX, heldY);
    held = 0;
  }
  static void DragTop(float x1, float y1, float x2, float y2) {
    PressTop(1, x1, y1);
    MoveTop((x1 + x2) / 2, (y1 + y2) / 2);
    MoveTop(x2, y2);
    ReleaseTop();
  }
  // A right press where the left press previewed the segment, as a user
  // places a point.
  static void PlacePointTop(float x, float y) {
    PressTop(1, x, y);
    ReleaseTop();
    PressTop(2, x, y);
    ReleaseTop();
  }

  // The top view's pixel of a model point (X, Z) of an unpositioned row.
  static float ScreenX(float x) { return Form1.Picture1.ScaleWidth() / 2 + ViewZoom * x + ViewPanX; }
  static float ScreenY(float z) { return Form1.Picture1.ScaleHeight() / 2 + ViewZoom * z + ViewPanZ; }

  static std::string NameOf(int32_t r) { return ElementTable(r).Name.str(); }
  static int32_t Rows() { return ToIndex(RowCount); }

 private:
  static inline int16_t held = 0;  // the button down, 0 none
  static inline float heldX = 0, heldY = 0;
};

}  // namespace selkirn::testcreation
