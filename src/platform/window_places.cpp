/*
 * Finds a screen place for a window by trying a finite set of corner positions and keeping the one
 * with the lowest cost. FreePlaceFor collects the frames of the shown windows, turns their edges
 * into candidate positions, pulls each onto the work area with OnArea and scores it by overlapping
 * areas. The main window and its work controls come from the state SetMainWindow stores; until
 * that is set, only the other windows count.
 */
#include "platform/window_places.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/control.h"
#include "platform/form.h"
#include "platform/frontend.h"
#include "platform/state_reset.h"

namespace selkirn::platform {

// Borrowed pointers: the form and the listed controls must stay alive while they are registered
// here.
static Form* g_mainWindow = nullptr;
static std::vector<const Control*> g_mainWork;
SELKIRN_STATE(g_mainWindow, g_mainWork);

void SetMainWindow(Form* main, std::vector<const Control*> work) {
  g_mainWindow = main;
  g_mainWork = std::move(work);
}

const Form* MainWindow() { return g_mainWindow; }

Rect FrameOf(const Form& form) { return {form.Left(), form.Top(), form.FrameWidth(), form.FrameHeight()}; }

Rect PlaceInClient(const Control& control) {
  Rect r{control.Left(), control.Top(), control.Width(), control.Height()};
  int depth = 0;  // a container that holds itself must not loop
  // The test against the control ends a cycle that leads back to it; the depth limit ends one
  // further out that never does. Offsets of more than 16 containers are not added.
  for (const Control* outer = control.Container(); outer && outer != &control && depth < 16;
       outer = outer->Container(), ++depth) {
    r.Left += outer->Left();
    r.Top += outer->Top();
  }
  return r;
}

Rect ScreenPlaceOf(const Control& control) {
  const Form& form = control.Owner();
  // The inside lies within the border, below the title bar and the menu bar.
  const float border = (form.FrameWidth() - form.ScaleWidth()) / 2;
  // Takes the bottom border to be as thick as the side ones. With a frame of 6000 by 4000 and an
  // inside of 5880 by 3600, border is 60 and above is 340.
  const float above = form.FrameHeight() - form.ScaleHeight() - border;
  Rect r = PlaceInClient(control);
  r.Left += form.Left() + border;
  r.Top += form.Top() + above;
  return r;
}

namespace {

double Overlap(const Rect& a, const Rect& b) {
  const double w = std::min(a.Right(), b.Right()) - std::max(a.Left, b.Left);
  const double h = std::min(a.Bottom(), b.Bottom()) - std::max(a.Top, b.Top);
  // Both extents must be positive, or two negative ones would multiply into a false overlap.
  // Frames that only touch count as 0.
  return w > 0 && h > 0 ? w * h : 0;
}

Rect Intersection(const Rect& a, const Rect& b) {
  const float left = std::max(a.Left, b.Left), top = std::max(a.Top, b.Top);
  const float right = std::min(a.Right(), b.Right()), bottom = std::min(a.Bottom(), b.Bottom());
  return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// The main window's work on the screen: the box round its visible work
// controls, within its frame (empty when none shows).
Rect WorkOf(const Form& main) {
  bool any = false;
  float left = 0, top = 0, right = 0, bottom = 0;
  for (const Control* c : g_mainWork) {
    if (&c->Owner() != &main || !c->Visible()) continue;
    const Rect r = ScreenPlaceOf(*c);
    // The first control sets the box outright; otherwise the zeros it starts from would stretch it
    // to the screen's origin.
    left = any ? std::min(left, r.Left) : r.Left;
    top = any ? std::min(top, r.Top) : r.Top;
    right = any ? std::max(right, r.Right()) : r.Right();
    bottom = any ? std::max(bottom, r.Bottom()) : r.Bottom();
    any = true;
  }
  if (!any) return {};
  return Intersection({left, top, right - left, bottom - top}, FrameOf(main));
}

}  // namespace

Rect OnArea(Rect frame, const ScreenArea& area) {
  const auto within = [](float at, float start, float extent, float size) {
    // The outer max wins when the frame is larger than the area. From 0 with extent 1000, a size
    // of 300 at 900 moves to 700, while a size of 1200 goes to 0.
    return std::max(start, std::min(at, start + extent - size));
  };
  frame.Left = within(frame.Left, area.Left, area.Width, frame.Width);
  frame.Top = within(frame.Top, area.Top, area.Height, frame.Height);
  return frame;
}

bool LiesOnArea(const Rect& frame, const ScreenArea& area) {
  const Rect on = OnArea(frame, area);
  // Exact comparison works because OnArea hands back the same value for a coordinate it need not
  // move.
  return on.Left == frame.Left && on.Top == frame.Top;
}

// The least covered place for the form.
Rect FreePlaceFor(const Form& form) {
  const ScreenArea area = WorkArea();
  const float width = form.FrameWidth(), height = form.FrameHeight();

  const Form* main = g_mainWindow && g_mainWindow != &form && g_mainWindow->IsLoaded() && g_mainWindow->Visible()
                         ? g_mainWindow
                         : nullptr;
  Rect mainFrame, mainWork;
  if (main) {
    mainFrame = FrameOf(*main);
    mainWork = WorkOf(*main);
  }
  std::vector<Rect> others;
  for (const Form* f : Form::All())
    if (f != &form && f != main && f->IsLoaded() && f->Visible()) others.push_back(FrameOf(*f));

  // The least covered place lies where an edge of the frame meets an edge of
  // something it could cover, or of the area: the covered area is linear in
  // each direction between such places.
  std::vector<float> xs{area.Left, area.Left + area.Width - width};
  std::vector<float> ys{area.Top, area.Top + area.Height - height};
  const auto edgesOf = [&](const Rect& r) {
    // Beside, or flush with, either edge: for a span from 1000 to 1500 and a width of 300 these
    // are 700, 1000, 1200 and 1500.
    xs.insert(xs.end(), {r.Left - width, r.Left, r.Right() - width, r.Right()});
    ys.insert(ys.end(), {r.Top - height, r.Top, r.Bottom() - height, r.Bottom()});
  };
  for (const Rect& r : others) edgesOf(r);
  if (main) {
    edgesOf(mainFrame);
    edgesOf(mainWork);
    xs.push_back(mainWork.Left + (mainWork.Width - width) / 2);  // centred over the work
    ys.push_back(mainWork.Top + (mainWork.Height - height) / 2);
  }
  const float anchorX = main ? mainFrame.Right() : area.Left, anchorY = main ? mainFrame.Top : area.Top;

  using Cost = std::tuple<double, double, double, double>;
  const auto costOf = [&](const Rect& r) {
    double onOthers = 0;
    for (const Rect& o : others) onOthers += Overlap(r, o);
    const double onMain = main ? Overlap(r, mainFrame) : 0;
    // WorkOf clips the work to the main frame, so this is the part of the overlap outside the
    // work. With no work control showing, the whole overlap counts.
    const double onMainControls = main ? onMain - Overlap(r, mainWork) : 0;
    const double dx = r.Left - anchorX, dy = r.Top - anchorY;
    // Tuples compare from the left, so a later term matters only when all earlier ones are equal;
    // distance merely breaks ties.
    return Cost{onMainControls, onOthers, onMain, dx * dx + dy * dy};
  };
  Cost best{INFINITY, 0, 0, 0};
  Rect place = OnArea({anchorX, anchorY, width, height}, area);
  // Each x is paired with each y. With a main window and two others both lists hold 19 entries,
  // giving 361 places to cost.
  for (float x : xs) {
    for (float y : ys) {
      const Rect r = OnArea({x, y, width, height}, area);
      const Cost cost = costOf(r);
      // Strictly less, so the earlier candidate stays among full ties.
      if (cost < best) {
        best = cost;
        place = r;
      }
    }
  }
  return place;
}

}  // namespace selkirn::platform
