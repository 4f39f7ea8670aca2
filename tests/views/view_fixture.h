// The fixture of the view tests: a started program with an empty document,
// small model rows written into the tables, and pixel helpers.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "program/startup.h"
#include "model/tables.h"
#include "model_start.h"
#include "picture_pixels.h"
#include "platform/controls.h"
#include "platform/testing.h"
#include "render/map_paste_state.h"
#include "views/form1.h"
#include "views/redraw.h"
#include "views/view_state.h"

namespace selkirn::testviews {

using testing_support::CountColour;
using testing_support::PixelsOf;

class ViewTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::StartProgramForTest("views"); }

  // Appends a row of ElementType 0 with the given kind and points.
  static int32_t AddElement(float kind, std::initializer_list<Point3> points, Point3 position = {},
                            int16_t state = DisplayShown) {
    const int32_t r = int32_t(RowCount) + 1;
    RowCount = float(r);
    ElementRecord& e = ElementTable(r);
    e = ElementRecord{};
    e.ElementType = TypeElement;
    e.TreeLevel = 2;
    e.DisplayState = state;
    e.Position = position;
    MemberKindOf(r) = kind;
    PointCountOf(r) = float(points.size());
    int32_t k = 0;
    for (const Point3& p : points) PointTable(r, ++k) = p;
    return r;
  }

  // Parks the cursor crosses off the pictures, so that only the rows show.
  static void ParkCursors() {
    CursorXTop = CursorYTop = CursorXFront = CursorYFront = CursorXSide = CursorYSide = -100;
  }
  // Repaints the top, front and side views.
  static void RedrawAll() { RedrawOrthoViews(); }
  // The pixels of the three orthographic views, for comparing them whole.
  static std::vector<std::vector<uint32_t>> AllPixels() {
    return {PixelsOf(Form1.Picture1), PixelsOf(Form1.Picture2), PixelsOf(Form1.Picture3)};
  }

  static int CountNonWhite(const platform::PictureBox& p) {
    int n = 0;
    for (uint32_t px : p.Pixels()) n += px != platform::ToPixel(platform::kWhite);
    return n;
  }
  static platform::Color At(const platform::PictureBox& p, int x, int y) { return p.Point(float(x), float(y)); }
};

}  // namespace selkirn::testviews
