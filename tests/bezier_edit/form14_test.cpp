// The settings window of new spheres and cylinders: OK holds the typed
// values to their limits and derives the height divisions from the height.
#include <gtest/gtest.h>

#include "bezier_edit/form14.h"
#include "model/state.h"
#include "model_start.h"
#include "platform/testing.h"

namespace selkirn {
namespace {

namespace driver = platform::testing;

TEST(Form14Test, OkStoresTheSettingsWithinTheirLimits) {
  testing_support::StartProgramForTest("form14");
  struct Case {
    const char *divisions, *height;
    int16_t storedDivisions;
    float storedHeight;
    int16_t heightDivisions;
  };
  const Case cases[] = {
      {"3", "5", 4, 12, 2},          {"100", "20", 48, 20, 4},     {"48", "100", 48, 100, 4},
      {"4", "101", 4, 101, 6},       {"24", "5000", 24, 2000, 6},  {"abc", "", 4, 12, 2},
  };
  Form14.Show();
  for (const Case& c : cases) {
    driver::Type(Form14.Text1, c.divisions);
    driver::Type(Form14.Text2, c.height);
    driver::Type(Form14.Text3, "5");  // never kept
    driver::Click(Form14.Command1);
    EXPECT_EQ(PrimitiveDivisions, c.storedDivisions) << c.divisions;
    EXPECT_EQ(CylinderHeight, c.storedHeight) << c.height;
    EXPECT_EQ(CylinderHeightDivisions, c.heightDivisions) << c.height;
    EXPECT_FALSE(Form14.Visible());
    Form14.Show();
  }
  // A later showing keeps the texts as they were left, not the stored values.
  driver::Type(Form14.Text1, "100");
  driver::Click(Form14.Command1);
  Form14.Show();
  EXPECT_EQ(Form14.Text1.Text(), "100");
  EXPECT_EQ(PrimitiveDivisions, 48);
  EXPECT_EQ(Form14.Label1.Caption(), "球及び円柱分割数");
  EXPECT_EQ(Form14.Label3.Caption(), "高さ分割数");
  driver::Type(Form14.Text1, "4");
  driver::Click(Form14.Command1);
  Form14.Show();
  // キャンセル changes nothing.
  driver::Type(Form14.Text1, "30");
  driver::Click(Form14.Command2);
  EXPECT_EQ(PrimitiveDivisions, 4);  // as the last OK left it
}

}  // namespace
}  // namespace selkirn
