// The fixture of the pick and highlight tests: a started program with an
// empty document, the three views centred, zoom 1 and no pan, so that a
// point's pick coordinates are its own coordinates on the view's axes (top
// X and Z, front X and Y, side Z and Y); and small rows and nets written
// straight into the tables.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "model/tables.h"
#include "model_start.h"
#include "picture_pixels.h"
#include "platform/controls.h"
#include "views/form1.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn::testpick {

using testing_support::CountColour;
using testing_support::PixelsOf;

class PickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartProgramForTest("pick");
    testing_support::CentreViewsAtOrigin();
    // The cursor crosses off the pictures, so that only the figures show.
    CursorXTop = CursorYTop = CursorXFront = CursorYFront = CursorXSide = CursorYSide = -100;
  }

 public:
  // Appends a row of the given type and kind with its points.
  static int32_t AddRow(int16_t type, float kind, std::initializer_list<Point3> points, Point3 position = {},
                        int16_t state = DisplayShown) {
    const int32_t r = testing_support::AppendTestRow("r", 2, type, kind, points, position);
    ElementTable(r).DisplayState = state;
    return r;
  }
  static int32_t AddLine(std::initializer_list<Point3> points, Point3 position = {}) {
    return AddRow(TypeElement, KindOpenLine, points, position);
  }

  // A Bezier solid head row (type 22, CurveFlag 1) naming solid 1, whose net
  // is `rows` control rows of `columns` points from grid row firstGridRow,
  // and `members` member rows of the given kind after it. The caller fills
  // ControlGrid.
  static int32_t AddBezierSolid(int columns, int rows, int firstGridRow, float memberKind, int members,
                                Point3 position = {}) {
    const int32_t head = AddRow(TypeBezierSolid, KindBezierSolidNode, {}, position);
    ElementTable(head).CurveFlag = 1;
    SolidNumberOf(head) = 1;
    ChildCountOf(head) = float(members);
    SolidRecord& s = SolidTable(1);
    s.Columns = float(columns);
    s.Rows = float(rows);
    s.FirstGridRow = float(firstGridRow);
    s.LastGridRow = float(firstGridRow + rows - 1);
    for (int m = 0; m < members; ++m) AddRow(TypeMember, memberKind, {});
    return head;
  }

  static platform::Color At(const platform::PictureBox& p, int x, int y) { return p.Point(float(x), float(y)); }
};

// The drawing tests start from cleared view pictures.
class DrawingTest : public PickTest {
 protected:
  void SetUp() override {
    PickTest::SetUp();
    for (int i = 0; i < 3; ++i) AllViews()[i]->Picture().Cls();
  }
};

}  // namespace selkirn::testpick
