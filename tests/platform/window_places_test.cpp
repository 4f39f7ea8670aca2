// Where windows stand on the screen, and the way out of a window without
// buttons: a shown window lies on the work area, a window without a place
// of its own opens in free room beside the main window, the place the user
// dragged a window to (or, for a window that keeps it, the first place it
// opened at) outlasts its unload, a window shown again opens off the windows
// that took its room; Esc closes a window that has no button, or a palette;
// a window shown, shown again or pressed comes to the front.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frame_boxes.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/frontend.h"
#include "platform/testing.h"
#include "platform/window_places.h"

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

// A main window of 600 × 680 pixels at (40, 80) pixels: a menu bar, a
// column of buttons 60 pixels wide and a view taking the rest.
class MainForm : public Form {
 public:
  MainForm() : Form("MainForm") {
    Design("主", 40 * kPx, 80 * kPx, 600 * kPx, 680 * kPx);
    Button.Place(0, 0, 60 * kPx, 400 * kPx);
    View.Place(60 * kPx, 0, ScaleWidth() - 60 * kPx, ScaleHeight());
    EndDesign();
  }
  Menu File{*this, "mnuFile"};
  CommandButton Button{*this, "Command1"};
  PictureBox View{*this, "Picture1"};
};

// A window without a place of its own.
class FreeForm : public Form {
 public:
  FreeForm(float width, float height) : Form("FreeForm") {
    Design("自由", width * kPx, height * kPx);
    EndDesign();
  }
};

using testing_support::Box;
using testing_support::Overlap;
using testing_support::FrameBoxOf;

class WindowPlacesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::Reset();
    // A 1024 × 768 screen with a panel of 32 pixels along its top.
    SetScreenSize(1024, 768);
    SetWorkArea(0, 32, 1024, 736);
  }
  void TearDown() override {
    SetMainWindow(nullptr, {});
    SetScreenSize(1920, 1080);
  }
  void ShowMain() {
    main.Show();
    SetMainWindow(&main, {&main.View});
  }
  // The main window's menu bar with the title bar, and its button column.
  std::vector<Box> MainControls() {
    const Box frame = FrameBoxOf(main);
    return {{frame.left, frame.top, frame.right, testing_support::ClientTopOf(main)},
            {frame.left, frame.top, testing_support::ClientLeftOf(main) + 60 * kPx, frame.bottom}};
  }
  MainForm main;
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

TEST_F(WindowPlacesTest, WindowsWithoutAPlaceOpenBesideTheMainWindowThenOverItsView) {
  ShowMain();
  PlacedForm placed(false);  // designed at (40, 60): over the main window, where it stays
  placed.Show();
  EXPECT_EQ(placed.Left(), 40 * kPx);
  EXPECT_EQ(placed.Top(), 60 * kPx);

  // Right of the main window there are 384 × 736 pixels: the first windows
  // stack there, the later ones stand over the view, never over the menus or
  // the buttons, and over another window only when no room is left.
  struct Case {
    float width, height;
    bool beside;  // right of the main window, off its frame
  } const cases[] = {{300, 200, true},  {380, 300, true},  {200, 150, true}, {300, 250, false},
                     {280, 120, false}, {200, 300, false}, {400, 300, false}};
  const ScreenArea area = WorkArea();
  std::vector<std::unique_ptr<FreeForm>> forms;
  std::vector<Box> open{FrameBoxOf(placed)};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(int(c.width)) + " x " + std::to_string(int(c.height)));
    forms.push_back(std::make_unique<FreeForm>(c.width, c.height));
    FreeForm& f = *forms.back();
    EXPECT_FALSE(f.Placed());
    f.Show();
    const Box b = FrameBoxOf(f);
    EXPECT_GE(b.left, area.Left);
    EXPECT_GE(b.top, area.Top);
    EXPECT_LE(b.right, area.Left + area.Width);
    EXPECT_LE(b.bottom, area.Top + area.Height);
    for (const Box& m : MainControls()) EXPECT_FALSE(Overlap(b, m));
    EXPECT_EQ(!Overlap(b, FrameBoxOf(main)), c.beside);
    const bool full = &c - cases >= 6;  // no room is left for the last one
    for (const Box& o : open) {
      if (!full) {
        EXPECT_FALSE(Overlap(b, o));
      }
    }
    open.push_back(b);
  }
  EXPECT_EQ(forms[0]->Left(), main.Left() + main.Width()) << "the first one stands at the main window's side";
  EXPECT_EQ(forms[0]->Top(), main.Top());
}

// A window that opened in free room keeps that place for the run: hidden or
// unloaded and shown again it comes back there, over a window that took the
// room meanwhile too, so a user who clicks where its box stood finds the box.
// A place the user gives it wins; a new start forgets both.
TEST_F(WindowPlacesTest, AWindowKeepsThePlaceItFirstOpenedAtForTheRun) {
  ShowMain();
  FreeForm first(300, 200);
  first.Show();
  const float left = first.Left(), top = first.Top();
  EXPECT_EQ(left, main.Left() + main.Width());
  first.Hide();
  FreeForm taker(300, 200);
  taker.Show();
  ASSERT_EQ(taker.Left(), left) << "the case to show: the other window takes its room";
  ASSERT_EQ(taker.Top(), top);

  struct Again {
    const char* what;
    void (*close)(Form&);
  } const agains[] = {
      {"hidden", [](Form& f) { f.Hide(); }},
      {"unloaded", [](Form& f) { f.Unload(); }},
      {"closed by the user", [](Form& f) { testing::CloseForm(f); }},
  };
  for (const Again& a : agains) {
    SCOPED_TRACE(a.what);
    first.Show();
    EXPECT_EQ(first.Left(), left);
    EXPECT_EQ(first.Top(), top);
    a.close(first);
    EXPECT_TRUE(first.Placed());
  }

  first.Show();
  testing::MoveForm(first, 50 * kPx, 100 * kPx);  // even over the menus, where the user wants it
  first.Unload();
  first.Show();
  EXPECT_EQ(first.Left(), 50 * kPx);
  EXPECT_EQ(first.Top(), 100 * kPx);

  first.Unload();
  Form::ForgetUserPlaces();
  EXPECT_FALSE(first.Placed());
  taker.Hide();
  first.Show();
  EXPECT_EQ(first.Left(), left) << "a new start looks for room again";
  EXPECT_EQ(first.Top(), top);
}

// A kept place the screen no longer holds whole (the screen got smaller) is
// found again in free room, and that place is kept in turn; one the screen
// still holds stays.
TEST_F(WindowPlacesTest, AWindowLooksForRoomAgainOnlyWhenItsPlaceLeftTheScreen) {
  SetScreenSize(1600, 1000);
  ShowMain();
  FreeForm beside(300, 200), near(200, 100);
  beside.Show();
  near.SetTop(40 * kPx);  // a place from the program is no free room: it stays as the program put it
  near.SetLeft(1300 * kPx);
  near.Show();
  const float left = beside.Left(), top = beside.Top();
  ASSERT_EQ(left, (40 + 600) * kPx);
  beside.Unload();
  near.Hide();

  SetScreenSize(1024, 768);
  SetWorkArea(0, 32, 1024, 736);
  beside.Show();
  EXPECT_EQ(beside.Left(), left) << "the smaller screen still holds it";
  EXPECT_EQ(beside.Top(), top);
  beside.Unload();

  SetScreenSize(800, 600);
  beside.Show();
  const Box b = FrameBoxOf(beside);
  EXPECT_LE(b.right, 800 * kPx);
  EXPECT_LE(b.bottom, 600 * kPx);
  for (const Box& m : MainControls()) EXPECT_FALSE(Overlap(b, m));
  const float newLeft = beside.Left(), newTop = beside.Top();
  EXPECT_NE(newLeft, left);
  beside.Unload();
  FreeForm taker(300, 200);
  taker.Show();
  beside.Show();
  EXPECT_EQ(beside.Left(), newLeft);
  EXPECT_EQ(beside.Top(), newTop);

  near.Show();
  EXPECT_EQ(near.Left(), (800 - 200) * kPx) << "brought onto the screen from where the program put it";
  EXPECT_EQ(near.Top(), 40 * kPx);
}

TEST_F(WindowPlacesTest, AWindowTheProgramOrTheUserPlacedKeepsItsPlace) {
  ShowMain();
  FreeForm byProgram(200, 100);
  byProgram.SetLeft(100 * kPx);  // over the main window's buttons, as the program asks
  byProgram.SetTop(300 * kPx);
  byProgram.Show();
  EXPECT_EQ(byProgram.Left(), 100 * kPx);
  EXPECT_EQ(byProgram.Top(), 300 * kPx);
  // A resize in its load code is no placing.
  FreeForm resized(200, 100);
  resized.SetWidth(250 * kPx);
  resized.Show();
  EXPECT_EQ(resized.Left(), main.Left() + main.Width());

  FreeForm byUser(200, 100);
  byUser.Show();
  testing::MoveForm(byUser, 50 * kPx, 100 * kPx);
  byUser.Unload();
  EXPECT_TRUE(byUser.Placed());
  byUser.Show();
  EXPECT_EQ(byUser.Left(), 50 * kPx);
  EXPECT_EQ(byUser.Top(), 100 * kPx);
  // A new start forgets it: the window looks for room again.
  byUser.Unload();
  Form::ForgetUserPlaces();
  EXPECT_FALSE(byUser.Placed());
}

// Title bars and borders are the window manager's: a window is kept on the
// screen by the frame the desktop drew round it, smaller or larger than the
// program's own reckoning, and keeps that frame at a new size.
TEST_F(WindowPlacesTest, AWindowIsKeptOnTheScreenByTheFrameTheDesktopDrew) {
  struct Case {
    const char* what;
    float extraWidth, extraHeight;  // the desktop's frame less the program's reckoning (pixels)
  } const cases[] = {
      {"thin borders, a low title bar", -6, -8},
      {"thick borders, a tall title bar", 2, 4},
      {"no window manager", -8, -30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlacedForm f(false);
    f.Show();
    const float frameWidth = f.Width() + c.extraWidth * kPx, frameHeight = f.Height() + c.extraHeight * kPx;
    f.DesktopFrame(frameWidth, frameHeight);
    EXPECT_EQ(FrameOf(f).Width, frameWidth);
    EXPECT_EQ(FrameOf(f).Height, frameHeight);
    // The user leaves the frame in the work area's bottom-right corner: it stays there.
    const float cornerLeft = 1024 * kPx - frameWidth, cornerTop = 768 * kPx - frameHeight;
    testing::MoveForm(f, cornerLeft, cornerTop);
    f.Unload();
    f.Show();
    EXPECT_EQ(f.Left(), cornerLeft);
    EXPECT_EQ(f.Top(), cornerTop);
    // One pixel past the bottom, it comes back by that pixel.
    testing::MoveForm(f, cornerLeft, cornerTop + kPx);
    f.Unload();
    f.Show();
    EXPECT_EQ(f.Top(), cornerTop);
    // Grown, it keeps the desktop's frame round its new size.
    f.SetHeight(f.Height() + 10 * kPx);
    EXPECT_EQ(FrameOf(f).Height, frameHeight + 10 * kPx);
    EXPECT_EQ(f.Top(), cornerTop - 10 * kPx);
    f.Unload();
  }
  // A new start measures again: until the desktop draws it, the program's reckoning stands.
  PlacedForm f(false);
  f.DesktopFrame(f.Width() - 8 * kPx, f.Height() - 30 * kPx);
  Form::ForgetUserPlaces();
  EXPECT_EQ(FrameOf(f).Height, f.Height());
}

TEST_F(WindowPlacesTest, EscClosesAWindowWithoutButtonsOrAPalette) {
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

  // A palette's buttons only arm modes: Esc closes it as its close box would.
  withButton.ClosesOnEscape = true;
  testing::PressEscape(withButton);
  EXPECT_EQ(withButton.clicks, 0);
  EXPECT_EQ(withButton.lastUnloadMode, vbFormControlMenu);
  EXPECT_FALSE(withButton.IsLoaded());
}

// The desktop's stacking as the driver keeps it: a window comes to the
// front and takes the keyboard when it opens, when the program shows it
// again while it is open, and when the user presses it or a control of it;
// the main window takes the keyboard, and the others stay above it.
TEST_F(WindowPlacesTest, AWindowComesToTheFrontWhenShownShownAgainOrPressed) {
  ShowMain();
  PlacedForm back(true);
  FreeForm front(300, 200);
  back.Show();
  front.Show();
  const auto order = [] { return testing::FrontToBack(); };
  EXPECT_EQ(order(), (std::vector<const Form*>{&front, &back, &main}));
  EXPECT_EQ(testing::KeyboardWindow(), &front);

  back.Show();  // already open: it comes up
  EXPECT_EQ(order(), (std::vector<const Form*>{&back, &front, &main}));
  EXPECT_EQ(testing::KeyboardWindow(), &back);

  testing::FormMouseDown(front, 1, 0, 10, 10);
  EXPECT_EQ(order().front(), &front);
  testing::MouseDown(back.Picture1, 1, 0, 10, 10);
  EXPECT_EQ(order().front(), &back);
  testing::MoveForm(front, front.Left(), front.Top());  // its title bar
  EXPECT_EQ(testing::KeyboardWindow(), &front);
  testing::Click(main.Button);
  EXPECT_EQ(order(), (std::vector<const Form*>{&front, &back, &main}));
  EXPECT_EQ(testing::KeyboardWindow(), &main);

  front.Unload();  // a window gone leaves the stack, and the keyboard with the one it had
  EXPECT_EQ(testing::KeyboardWindow(), &main);
  main.Hide();
  EXPECT_EQ(order(), (std::vector<const Form*>{&back}));
  EXPECT_EQ(testing::KeyboardWindow(), &back);
  back.Unload();
  EXPECT_EQ(testing::KeyboardWindow(), nullptr);
}

}  // namespace
}  // namespace selkirn::platform
