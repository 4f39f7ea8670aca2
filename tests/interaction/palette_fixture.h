// The fixture of the palette tests: a started program with an empty
// document, zoom 1 and no pan, the three views centred; small rows written
// straight into the tables.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "interaction/palettes.h"
#include "model/tables.h"
#include "model_start.h"
#include "platform/controls.h"
#include "platform/testing.h"
#include "views/form1.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn::testpalette {

namespace driver = platform::testing;

class PaletteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartProgramForTest("palette");
    testing_support::CentreViewsAtOrigin();
    // The palettes opened as the user opens them, from the main window.
    for (platform::CommandButton* b : {&Form1.Command101, &Form1.Command1, &Form1.Command26}) driver::Click(*b);
    Form1.Text13.SetText("");
  }

  // A row of the given type and member kind with its points, after RowCount.
  static int32_t AddRow(int16_t type, float kind, std::initializer_list<Point3> points, Point3 position = {}) {
    return testing_support::AppendTestRow("row", 2, type, kind, points, position);
  }
  static int32_t AddElement(float kind, std::initializer_list<Point3> points, Point3 position = {}) {
    return AddRow(TypeElement, kind, points, position);
  }

  static std::string Status() { return Form1.Text13.Text(); }
  static std::vector<std::vector<uint32_t>> OrthoPixels() {
    return {Form1.Picture1.Pixels(), Form1.Picture2.Pixels(), Form1.Picture3.Pixels()};
  }
  static platform::Color At(const platform::PictureBox& p, float x, float y) { return p.Point(x, y); }
};

inline void ExpectPoint(const Point3& p, float x, float y, float z) {
  EXPECT_FLOAT_EQ(p.X, x);
  EXPECT_FLOAT_EQ(p.Y, y);
  EXPECT_FLOAT_EQ(p.Z, z);
}

}  // namespace selkirn::testpalette
