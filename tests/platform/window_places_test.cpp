// Where windows stand on the screen, and the way out of a window without
// buttons: a shown window lies on the work area, the place the user dragged a
// window to outlasts its unload, and Esc closes a window that has no button.
#include <gtest/gtest.h>

#include <memory>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/frontend.h"
#include "platform/testing.h"

namespace selkirn::platform {
namespace {

constexpr float kPx = kTwipsPerPixel;

// A window of 300 × 200 pixels designed at (40, 60) pixels, with a picture
// and, when asked, a button without the Cancel flag.
class PlacedForm : public Form {
 public:
  explicit PlacedForm(bool button) : Form("PlacedForm") {
    Design("配置", 40 * kPx, 60 * kPx, 300 * kPx, 200 * kPx);
    Picture1.Place(0, 0, 1500, 750);
    if (button) {
      Button = std::make_unique<CommandButton>(*this, "Command1");
      Button->Place(120, 1000, 600, 300);
      Button->Click = [this] { ++clicks; };
    }
    EndDesign();
  }
  void OnQueryUnload(bool& cancel, int16_t unloadMode) override {
    lastUnloadMode = unloadMode;
    cancel = keep;
  }

  PictureBox Picture1{*this, "Picture1"};
  std::unique_ptr<CommandButton> Button;
  bool keep = false;
  int clicks = 0;
  int16_t lastUnloadMode = -1;
};

class WindowPlacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::Reset();
    // A 1024 × 768 screen with a panel of 32 pixels along its top.
    SetScreenSize(1024, 768);
    SetWorkArea(0, 32, 1024, 736);
  }
  void TearDown() override { SetScreenSize(1920, 1080); }
};

TEST_F(WindowPlacesTest, AShownWindowLiesOnTheWorkAreaFromItsTitleBarDown) {
  struct Case {
    const char* what;
    float left, top;          // where the program puts it (pixels)
    float shownLeft, shownTop;  // where it shows
  } const cases[] = {
      {"inside the area", 100, 100, 100, 100},
      {"under the top panel", 100, 0, 100, 32},
      {"above the screen", -50, -20, 0, 32},
      {"past the right and the bottom", 900, 700, 1024 - 300, 768 - 200},
      {"far away", 50000, 50000, 1024 - 300, 768 - 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlacedForm f(false);
    f.Move(c.left * kPx, c.top * kPx, f.Width(), f.Height());
    EXPECT_EQ(f.Left(), c.left * kPx) << "a hidden window stays where the program put it";
    f.Show();
    EXPECT_EQ(f.Left(), c.shownLeft * kPx);
    EXPECT_EQ(f.Top(), c.shownTop * kPx);
  }
}

TEST_F(WindowPlacesTest, AWindowMovedOrGrownWhileShownStaysOnTheArea) {
  PlacedForm f(false);
  f.Show();
  EXPECT_EQ(f.Left(), 40 * kPx);
  EXPECT_EQ(f.Top(), 60 * kPx);
  f.SetTop(760 * kPx);
  EXPECT_EQ(f.Top(), (768 - 200) * kPx);
  f.SetWidth(2000 * kPx);  // wider than the screen: its left edge, and so its title bar, stays on it
  EXPECT_EQ(f.Left(), 0);
}

TEST_F(WindowPlacesTest, AWindowComesBackWhereTheUserLeftItAfterAnUnload) {
  PlacedForm f(false);
  f.Show();
  testing::MoveForm(f, 500 * kPx, 400 * kPx);
  EXPECT_EQ(f.Left(), 500 * kPx);
  f.Unload();
  f.Show();
  EXPECT_EQ(f.Left(), 500 * kPx);
  EXPECT_EQ(f.Top(), 400 * kPx);
  // The program's own moves are not the user's: the user's place holds.
  f.Move(10 * kPx, 100 * kPx, f.Width(), f.Height());
  f.Unload();
  EXPECT_EQ(f.Left(), 500 * kPx);
  // A new start of the program puts it at its design place again.
  f.Show();
  testing::MoveForm(f, 600 * kPx, 300 * kPx);
  Form::ForgetUserPlaces();
  f.Unload();
  EXPECT_EQ(f.Left(), 40 * kPx);
  EXPECT_EQ(f.Top(), 60 * kPx);
}

TEST_F(WindowPlacesTest, EscClosesAWindowOnlyWhenItHasNoButton) {
  PlacedForm bare(false);
  bare.Show();
  bare.keep = true;  // its QueryUnload may still keep it, as for the close box
  testing::PressEscape(bare);
  EXPECT_TRUE(bare.Visible());
  EXPECT_EQ(bare.lastUnloadMode, vbFormControlMenu);
  bare.keep = false;
  testing::PressEscape(bare);
  EXPECT_FALSE(bare.IsLoaded());

  PlacedForm withButton(true);
  withButton.Show();
  testing::PressEscape(withButton);  // no Cancel button: Esc does nothing
  EXPECT_TRUE(withButton.Visible());
  EXPECT_EQ(withButton.clicks, 0);
  EXPECT_EQ(withButton.lastUnloadMode, -1);
}

}  // namespace
}  // namespace selkirn::platform
