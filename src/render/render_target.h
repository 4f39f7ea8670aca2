// Where the fills put their pixels: Form4.Picture1, addressed directly.
//
// A fill sets up to half a million points per frame, each followed by a
// hand-back to the event loop and by the progress texts 距離 and Z位置.
// RenderTarget writes straight into the picture's pixels with the
// platform's pixel rule (a coordinate v falls on pixel floor(v + 0.5),
// off-picture points are ignored) and the copy pen; any other draw mode
// goes through the picture's own PSet. The progress numbers are kept as
// numbers and turned into text only when the desktop is handed control and
// when a fill ends (during a render run, when the run ends), so whenever
// the boxes can be seen or read they show what they would show had every
// pixel written them.
#pragma once
#include <cmath>
#include <cstdint>

#include "platform/canvas.h"
#include "platform/color.h"
#include "platform/frontend.h"

namespace selkirn {

namespace platform {
// The renderer's access to a picture's pixels (a friend of Canvas).
class CanvasAccess {
 public:
  static uint32_t* Pixels(Canvas& c) { return c.pixels_.data(); }
  static void Touched(Canvas& c) { c.Touched(); }
};
}  // namespace platform

namespace render_detail {
inline constexpr int32_t kPointsPerClock = 64;
extern int32_t pointsUntilClock;  // points drawn before the clock is read again, across fills
}  // namespace render_detail

class RenderTarget {
 public:
  // Binds Form4.Picture1 (loading the window unshown if need be) and sets
  // its draw mode to the copy pen when copyPen.
  explicit RenderTarget(bool copyPen);
  ~RenderTarget();
  RenderTarget(const RenderTarget&) = delete;
  RenderTarget& operator=(const RenderTarget&) = delete;

  // The point (x, y) in the colour r, g, b (whole numbers 0..255).
  void SetPoint(double x, double y, int r, int g, int b) {
    const double sx = x + 0.5, sy = y + 0.5;
    if (!(sx >= 0 && sy >= 0 && sx < width_ && sy < height_)) return;  // NaN too
    const uint32_t pixel = (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
    if (direct_)
      pixels_[size_t(sy) * size_t(width_) + size_t(sx)] = pixel;
    else
      SetThroughPicture(float(x), float(y), pixel);
    dirty_ = true;
  }

  // Form4.Text3 (距離) and Form4.Text15 (Z位置), shown as singles.
  void ShowDistance(double t) { distance_ = float(t), distanceSet_ = true; }
  void ShowDepth(double depth) { depth_ = float(depth), depthSet_ = true; }

  // Hands control back to the event loop; the texts are brought up to date
  // first, when the loop will run and may paint them (only then can a
  // handler or the desktop see them). The clock is read every few dozen
  // points (a few microseconds apart).
  void HandBack() {
    if (--render_detail::pointsUntilClock > 0) return;
    render_detail::pointsUntilClock = render_detail::kPointsPerClock;
    if (platform::EventsDue()) HandBackNow();
  }
  // Writes the pending progress texts and marks the picture changed.
  void Flush();

 private:
  void SetThroughPicture(float x, float y, uint32_t pixel);
  void HandBackNow();
  platform::Canvas& picture_;
  uint32_t* pixels_;
  int width_, height_;
  bool direct_;
  bool dirty_ = false;
  float distance_ = 0, depth_ = 0;
  bool distanceSet_ = false, depthSet_ = false;
};

// While one lives (a render run), the progress texts of the fills wait for
// the desktop to be handed control, or for the last one to end, instead of
// being written as each fill ends.
class ProgressTextsHeld {
 public:
  ProgressTextsHeld();
  ~ProgressTextsHeld();
  ProgressTextsHeld(const ProgressTextsHeld&) = delete;
  ProgressTextsHeld& operator=(const ProgressTextsHeld&) = delete;
};

// A colour channel as the fills draw it: nearest whole number, halves to
// even (100.5 -> 100, 101.5 -> 102), above 255 taken as 255.
inline int RoundChannel(double v) {
  if (!(v < 255.5)) return 255;  // NaN too
  if (!(v > -0.5)) return 0;
  // Adding 1.5 * 2^52 leaves no fraction bits: the sum is rounded to a whole
  // number in the current (nearest, ties to even) mode.
  constexpr double kShift = 6755399441055744.0;
  return int((v + kShift) - kShift);  // not an identity in IEEE arithmetic: never folded
}

}  // namespace selkirn
