// The fixture of the creation tests: a started program with an empty
// document, and the top view's presses, moves and releases as the view's
// mouse handlers hand them to the creation blocks.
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
#include "model/tables.h"
#include "model_start.h"
#include "platform/controls.h"
#include "platform/testing.h"
#include "views/form1.h"
#include "views/view_state.h"

namespace selkirn::testcreation {

namespace driver = platform::testing;

class CreationTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::StartProgramForTest("creation"); }

  // The press frame of the top view as far as the creation blocks read it:
  // cursor, model point, the appended point's X and Z, the front and side
  // cursors, the last button, the XOR pen; then the block of the mode.
  static void PressTop(int16_t button, float x, float y) {
    CursorXTop = x, CursorYTop = y;
    ToModel(x, y);
    LineLastPointX = CursorModelX, LineLastPointZ = CursorModelZ;
    DragState = 4;
    LastButton = button == 1 ? 1 : 2;
    for (platform::PictureBox* p : {&Form1.Picture1, &Form1.Picture2, &Form1.Picture3}) {
      p->DrawMode = platform::DrawXorPen;
    }
    CursorXFront = ViewCentreXFront + ViewPanX + ViewZoom * CursorModelX;
    CursorXSide = ViewCentreXSide - ViewPanZ - ViewZoom * CursorModelZ;
    switch (EditMode) {
      case 2:
      case 3:
        if (button == 2) AddLinePointTop();
        if (button == 1) DrawRubberSegmentTop();
        break;
      case 4: CirclePressTop(button, x, y); break;
      case 14: SquarePressTop(button, x, y); break;
      case 33: SpherePressTop(button, x, y); break;
      case 37: CylinderPressTop(button, x, y); break;
      case 49:
        if (button == 2) SweepBodyPressTop(x, y);
        break;
      default: break;
    }
  }
  static void MoveTop(float x, float y) {
    ToModel(x, y);
    if (DragState != 4) return;
    switch (EditMode) {
      case 4: CircleDragTop(); break;
      case 14: SquareDragTop(); break;
      case 33: SphereDragTop(); break;
      case 37: CylinderDragTop(); break;
      default: break;
    }
  }
  static void ReleaseTop() { DragState = 0; }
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

  static std::vector<uint32_t> PixelsOf(const platform::PictureBox& p) { return p.Pixels(); }
  static int CountColour(const platform::PictureBox& p, platform::Color c) {
    int n = 0;
    for (uint32_t px : p.Pixels()) n += px == platform::ToPixel(c);
    return n;
  }
  static std::string NameOf(int32_t r) { return ElementTable(r).Name.str(); }
  static int32_t Rows() { return ToIndex(RowCount); }

 private:
  static void ToModel(float x, float y) {
    ViewCentreXTop = Form1.Picture1.ScaleWidth() / 2;
    ViewCentreYTop = Form1.Picture1.ScaleHeight() / 2;
    CursorModelX = (x - ViewPanX - ViewCentreXTop) / ViewZoom;
    CursorModelZ = (y - ViewPanZ - ViewCentreYTop) / ViewZoom;
  }
};

}  // namespace selkirn::testcreation
