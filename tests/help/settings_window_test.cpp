// The settings window: the options take effect when clicked, OK applies
// the coefficient and the handle factors, ｷｬﾝｾﾙ only hides.
#include <gtest/gtest.h>

#include "help/form19.h"
#include "model/state.h"
#include "model_start.h"
#include "platform/testing.h"
#include "views/form1.h"
#include "views/main_window.h"
#include "views/persp_rotation.h"

namespace selkirn::testhelp {
namespace {

namespace pt = platform::testing;

class SettingsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::StartProgramForTest("help");
    pt::Click(Form1.mnuSettei);
  }
};

TEST_F(SettingsWindow, OkWithoutEditsChangesNothing) {
  ASSERT_TRUE(Form19.Visible());
  EXPECT_EQ(Form19.Text1.Text(), "0.2");
  EXPECT_EQ(Form19.Text2.Text(), "0.1");
  pt::Click(Form19.Command1);
  EXPECT_FALSE(Form19.Visible());
  EXPECT_TRUE(pt::Messages().empty());
  EXPECT_EQ(BezierCurveCoefficient, 0.1f);
  EXPECT_EQ(HandleFactorAfter, 1.25f);
  EXPECT_EQ(HandleFactorBefore, 0.8f);
}

TEST_F(SettingsWindow, TheCoefficientMustBeANumberFromPointOneToPointFive) {
  const struct {
    const char* text;
    float coefficient;
    bool refused;
  } cases[] = {{"0.1", 0.1f, false}, {"0.5", 0.5f, false}, {" 0.25 ", 0.25f, false}, {"0.05", 0.1f, true},
               {"0.6", 0.1f, true},  {"", 0.1f, true},     {"abc", 0.1f, true},     {"0.3x", 0.1f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    BezierCurveCoefficient = 0.3f;
    pt::Click(Form1.mnuSettei);
    pt::Type(Form19.Text2, c.text);
    pt::ClearBoxes();
    pt::Click(Form19.Command1);
    EXPECT_EQ(BezierCurveCoefficient, c.coefficient);
    EXPECT_EQ(pt::Messages(), c.refused ? std::vector<std::string>{"設定数値不適につきキャンセル"} : std::vector<std::string>{});
    EXPECT_EQ(Form19.Text2.Text(), c.text);  // the box keeps the entry
  }
}

TEST_F(SettingsWindow, TheFactorsTakeTheLeadingNumberOfTheirBoxes) {
  const struct {
    const char *before, *after;
    float factorBefore, factorAfter;
  } cases[] = {{"abc", "1.5a", 0, 1.5f}, {" 2", "-0.5", 2, -0.5f}, {"1E1", ".75", 10, 0.75f}};
  for (const auto& c : cases) {
    pt::Click(Form1.mnuSettei);
    pt::Type(Form19.Text3, c.before);
    pt::Type(Form19.Text4, c.after);
    pt::Click(Form19.Command1);
    EXPECT_EQ(HandleFactorBefore, c.factorBefore) << c.before;
    EXPECT_EQ(HandleFactorAfter, c.factorAfter) << c.after;
  }
}

TEST_F(SettingsWindow, OptionsTakeEffectWhenClicked) {
  FaceDivisionsU = FaceDivisionsV = 3;
  BezierStep = 0.25f;
  pt::Type(Form19.Text1, "x");
  pt::Click(Form19.Option10);  // "20分割": five divisions and the step 0.2 all the same
  EXPECT_EQ(FaceDivisionsU, 5);
  EXPECT_EQ(FaceDivisionsV, 5);
  EXPECT_EQ(BezierStep, 0.2f);
  EXPECT_EQ(Form19.Text1.Text(), "0.2");

  const struct {
    platform::OptionButton* option;
    float method;
    bool fiveDivisions;
  } methods[] = {{&Form19.Option5, 4, true}, {&Form19.Option9, 2, true}, {&Form19.Option11, 3, true},
                 {&Form19.Option6, 1, false}};
  for (const auto& m : methods) {
    FaceDivisionsU = FaceDivisionsV = 3;
    pt::Click(*m.option);
    EXPECT_EQ(DefaultRenderMethod, m.method);
    EXPECT_EQ(FaceDivisionsU, m.fiveDivisions ? 5 : 3);
  }
  pt::Click(Form19.Option2);
  EXPECT_EQ(ControlLineDisplay, 2);
  pt::Click(Form19.Option14);
  EXPECT_EQ(ControlLineDisplay, 1);
  EXPECT_FALSE(Form19.Option1.Value());
  pt::Click(Form19.Option13);
  EXPECT_EQ(ObjectCopyMode, 1);

  // ｷｬﾝｾﾙ keeps what the options set and applies no box.
  pt::Click(Form19.Option4);
  pt::Type(Form19.Text3, "9");
  pt::Click(Form19.Command2);
  EXPECT_FALSE(Form19.Visible());
  EXPECT_EQ(PerspRotationAxis, 1);
  EXPECT_EQ(HandleFactorBefore, 0.8f);
  // Shown again, the window is as it was left.
  pt::Click(Form1.mnuSettei);
  EXPECT_TRUE(Form19.Option4.Value());
  EXPECT_EQ(Form19.Text3.Text(), "9");
}

TEST(SettingText, OrdinaryDecimalsWithALeadingZero) {
  EXPECT_EQ(SettingText(0.2f), "0.2");
  EXPECT_EQ(SettingText(0.1f), "0.1");
  EXPECT_EQ(SettingText(-0.25f), "-0.25");
  EXPECT_EQ(SettingText(1.25f), "1.25");
}

}  // namespace
}  // namespace selkirn::testhelp
