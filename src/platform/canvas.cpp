// The drawing surface of a picture box.
//
// Index of this file:
//   - coordinates: the pixel rule and the clipping of far-away values
//   - pens: draw modes as keep/flip masks, plotting
//   - size and clearing
//   - points and lines
//   - boxes
//   - circles
//   - text
#include "platform/canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/text_render.h"

namespace selkirn::platform {
namespace {

//-----------------------------------------------------------------------------
// [SECTION] coordinates
//-----------------------------------------------------------------------------

// Rounded coordinates are kept within this range: far enough that nothing
// on a picture changes, near enough that the line arithmetic stays exact.
constexpr int64_t kFar = kFarPixel;
// Circle centres and radii are cut here (only the pixels on the picture matter).
constexpr double kFarCircle = double(int64_t(1) << 40);
constexpr double kTwoPi = 6.283185307179586476925286766559;

// The pixel of a coordinate: floor(v + 0.5), in double so that a float's
// x.5 is exact. False for NaN; infinities and far values are cut to +-limit.
bool PixelOf(double v, int64_t limit, int64_t& out) {
  if (std::isnan(v)) return false;
  const double s = v + 0.5;
  if (s >= double(limit)) {
    out = limit;
  } else if (s <= -double(limit)) {
    out = -limit;
  } else {
    out = FloorToPixel(s);
  }
  return true;
}

int64_t FloorDiv(int64_t a, int64_t b) {  // b > 0
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}
int64_t CeilDiv(int64_t a, int64_t b) {  // b > 0
  return -FloorDiv(-a, b);
}

// Cuts the segment to the square [-limit, limit]^2. False when nothing of it
// is inside. An end outside is moved onto the edge it crosses, the edge
// coordinate set exactly and the other one interpolated: for a line from
// -1e30 to 1e30 a parametric cut would lose the whole square to rounding.
bool ClipToSquare(double& x1, double& y1, double& x2, double& y2, double limit) {
  enum : unsigned { kLeft = 1, kRight = 2, kTop = 4, kBottom = 8 };
  const auto code = [limit](double x, double y) {
    return (x < -limit ? kLeft : 0u) | (x > limit ? kRight : 0u) | (y < -limit ? kTop : 0u) |
           (y > limit ? kBottom : 0u);
  };
  for (int round = 0; round < 8; ++round) {
    const unsigned c1 = code(x1, y1), c2 = code(x2, y2);
    if ((c1 | c2) == 0) return true;
    if (c1 & c2) return false;
    const bool first = c1 != 0;
    double& x = first ? x1 : x2;
    double& y = first ? y1 : y2;
    const double ox = first ? x2 : x1, oy = first ? y2 : y1;
    const unsigned c = first ? c1 : c2;
    if (c & (kLeft | kRight)) {
      const double edge = (c & kLeft) ? -limit : limit;
      y = y + (oy - y) * ((edge - x) / (ox - x));
      x = edge;
    } else {
      const double edge = (c & kTop) ? -limit : limit;
      x = x + (ox - x) * ((edge - y) / (oy - y));
      y = edge;
    }
  }
  // Rounding kept an end a hair outside: it is on the edge for our purpose.
  x1 = std::clamp(x1, -limit, limit), y1 = std::clamp(y1, -limit, limit);
  x2 = std::clamp(x2, -limit, limit), y2 = std::clamp(y2, -limit, limit);
  return true;
}

// The rounded end points of a line. Lines reaching beyond kFar are cut to
// that square first; inside it they are the same Bresenham line, so the
// pixels on the picture are those of the long line as nearly as doubles allow.
bool LineEnds(double x1, double y1, double x2, double y2, int64_t (&out)[4]) {
  double v[4] = {x1, y1, x2, y2};
  for (double& c : v) {
    if (std::isnan(c)) return false;
    if (std::isinf(c)) c = std::copysign(1e300, c);
    c = std::floor(c + 0.5);
  }
  const double far = double(kFar);
  const bool inside = std::all_of(v, v + 4, [&](double c) { return std::fabs(c) <= far; });
  if (!inside) {
    if (!ClipToSquare(v[0], v[1], v[2], v[3], far)) return false;
    for (double& c : v) c = std::clamp(std::floor(c + 0.5), -far, far);
  }
  for (int k = 0; k < 4; ++k) out[k] = int64_t(v[k]);
  return true;
}

// Bresenham from (x0, y0) toward (x1, y1), the end excluded: step i along the
// major axis moves the minor axis by floor((2 i dMinor + dMajor) / (2 dMajor)).
// Only the steps whose pixel can touch the area [0, width) x [0, height)
// are visited (the minor axis widened by padLo..padHi for thick pens), so a
// long line costs no more than its part on the picture. visit(x, y, xMajor).
template <class Visit>
void WalkLine(int64_t x0, int64_t y0, int64_t x1, int64_t y1, int64_t width, int64_t height,
              int64_t padLo, int64_t padHi, Visit visit) {
  const int64_t dx = x1 > x0 ? x1 - x0 : x0 - x1;
  const int64_t dy = y1 > y0 ? y1 - y0 : y0 - y1;
  const bool xMajor = dx >= dy;
  const int64_t a0 = xMajor ? x0 : y0, b0 = xMajor ? y0 : x0;
  const int64_t sa = (xMajor ? x1 >= x0 : y1 >= y0) ? 1 : -1;
  const int64_t sb = (xMajor ? y1 >= y0 : x1 >= x0) ? 1 : -1;
  const int64_t dMaj = xMajor ? dx : dy, dMin = xMajor ? dy : dx;
  const int64_t aSize = xMajor ? width : height, bSize = xMajor ? height : width;
  if (dMaj == 0) return;

  // Steps whose major coordinate is on the picture.
  int64_t first = 0, last = dMaj - 1;
  if (sa > 0) first = std::max(first, -a0), last = std::min(last, aSize - 1 - a0);
  else first = std::max(first, a0 - (aSize - 1)), last = std::min(last, a0);
  // Steps whose minor offset m keeps b0 + sb*m + pad on the picture.
  const int64_t bLo = -padHi, bHi = bSize - 1 - padLo;
  const int64_t mLo = sb > 0 ? bLo - b0 : b0 - bHi;
  const int64_t mHi = sb > 0 ? bHi - b0 : b0 - bLo;
  if (dMin == 0) {
    if (mLo > 0 || mHi < 0) return;
  } else {
    first = std::max(first, CeilDiv(2 * dMaj * mLo - dMaj, 2 * dMin));
    last = std::min(last, CeilDiv(2 * dMaj * (mHi + 1) - dMaj, 2 * dMin) - 1);
  }
  if (first > last) return;

  const int64_t denom = 2 * dMaj;
  const int64_t num = 2 * first * dMin + dMaj;
  int64_t a = a0 + sa * first, b = b0 + sb * (num / denom), rest = num % denom;
  for (int64_t i = first; i <= last; ++i) {
    if (xMajor) visit(a, b, true);
    else visit(b, a, false);
    a += sa;
    rest += 2 * dMin;
    if (rest >= denom) rest -= denom, b += sb;
  }
}

// The pen's extent across a thick line: DrawWidth pixels centred on it.
void PenSpan(int16_t drawWidth, int64_t& lo, int64_t& hi) {
  const int64_t w = std::max<int64_t>(drawWidth, 1);
  lo = -(w / 2);
  hi = lo + w - 1;
}

}  // namespace

//-----------------------------------------------------------------------------
// [SECTION] pens
//-----------------------------------------------------------------------------

// A draw mode is a truth table over (pen bit, old bit): bit (2*pen + old) of
// (mode - 1) is the new bit. Per bit, the new value is old & keep ^ flip with
// flip = f(pen, 0) and keep = f(pen, 0) ^ f(pen, 1).
Canvas::PenOp Canvas::PenFor(uint32_t pixel) const {
  if (DrawMode == lastPenMode_ && pixel == lastPenPixel_) return lastPen_;
  lastPenMode_ = DrawMode;
  lastPenPixel_ = pixel;
  const int mode = DrawMode >= DrawBlackness && DrawMode <= DrawWhiteness ? int(DrawMode) : int(DrawCopyPen);
  const unsigned table = unsigned(mode - 1);
  const uint32_t pen = pixel & 0xFFFFFFu, notPen = ~pixel & 0xFFFFFFu;
  const uint32_t whenOld0 = ((table & 1) ? notPen : 0) | ((table & 4) ? pen : 0);
  const uint32_t whenOld1 = ((table & 2) ? notPen : 0) | ((table & 8) ? pen : 0);
  lastPen_ = PenOp{whenOld0 ^ whenOld1, whenOld0};
  return lastPen_;
}

void Canvas::PlotOp(int64_t x, int64_t y, PenOp op) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  uint32_t& p = pixels_[size_t(y) * size_t(width_) + size_t(x)];
  p = op.Apply(p);
}

void Canvas::Plot(int x, int y, uint32_t pixel) {
  PlotOp(x, y, PenFor(pixel));
  Touched();
}

void Canvas::Run(int64_t x1, int64_t x2, int64_t y, PenOp op) {
  if (y < 0 || y >= height_) return;
  x1 = std::max<int64_t>(x1, 0);
  x2 = std::min<int64_t>(x2, width_ - 1);
  uint32_t* row = pixels_.data() + size_t(y) * size_t(width_);
  for (int64_t x = x1; x <= x2; ++x) row[x] = op.Apply(row[x]);
}

void Canvas::Dot(int64_t x, int64_t y, PenOp op) {
  if (DrawWidth <= 1) return PlotOp(x, y, op);
  int64_t lo, hi;
  PenSpan(DrawWidth, lo, hi);
  for (int64_t k = lo; k <= hi; ++k) Run(x + lo, x + hi, y + k, op);
}

//-----------------------------------------------------------------------------
// [SECTION] size and clearing
//-----------------------------------------------------------------------------

Canvas::Canvas() = default;

void Canvas::Resize(int width, int height) {
  width = std::clamp(width, 0, kMaxSide);
  height = std::clamp(height, 0, kMaxSide);
  std::vector<uint32_t> pixels = PictureMemory(size_t(width) * size_t(height));  // before anything changes
  pixels_.swap(pixels);
  width_ = width;
  height_ = height;
  Cls();
}

void Canvas::Cls() {
  std::fill(pixels_.begin(), pixels_.end(), ToPixel(BackColor));
  // The background picture stands at the top-left, unscaled.
  const int w = std::min(width_, background_.Width), h = std::min(height_, background_.Height);
  for (int y = 0; y < h; ++y)
    std::copy_n(background_.Pixels.begin() + std::ptrdiff_t(y) * background_.Width, w,
                pixels_.begin() + std::ptrdiff_t(y) * width_);
  CurrentX = 0;
  CurrentY = 0;
  ++clears_;
  Touched();
}

void Canvas::SetPicture(Image picture) { SetPicture(std::move(picture), width_, height_); }

void Canvas::SetPicture(Image picture, int width, int height) {
  if (picture.Pixels.size() < size_t(std::max(picture.Width, 0)) * size_t(std::max(picture.Height, 0)))
    picture = Image{};  // a malformed image counts as none
  width = std::clamp(width, 0, kMaxSide);
  height = std::clamp(height, 0, kMaxSide);
  // The one allocation comes first: a failure leaves the canvas as it was.
  std::vector<uint32_t> pixels;
  const bool resized = width != width_ || height != height_;
  if (resized) pixels = PictureMemory(size_t(width) * size_t(height));
  background_ = std::move(picture);
  if (resized) {
    pixels_.swap(pixels);
    width_ = width;
    height_ = height;
  }
  Cls();
}

void Canvas::ClearPicture() {
  background_ = Image{};
  Cls();
}

Image Canvas::Snapshot() const { return Image{width_, height_, pixels_}; }

//-----------------------------------------------------------------------------
// [SECTION] points and lines
//-----------------------------------------------------------------------------

// The redraws set hundreds of thousands of single pixels: the thin pen on a
// pixel near the picture takes the short way. Far or non-finite points are
// off every picture, whatever the pen.
void Canvas::PSet(float x, float y, Color c) {
  CurrentX = x;
  CurrentY = y;
  Touched();
  int64_t px, py;
  if (!NearPixel(x, px) || !NearPixel(y, py)) return;
  if (DrawWidth > 1) return Dot(px, py, PenFor(ToPixel(c)));
  if (px < 0 || py < 0 || px >= width_ || py >= height_) return;
  uint32_t& p = pixels_[size_t(py) * size_t(width_) + size_t(px)];
  p = PenFor(ToPixel(c)).Apply(p);
}

void Canvas::PSet(float x, float y) { PSet(x, y, ForeColor); }

Color Canvas::Point(float x, float y) const {
  int64_t px, py;
  if (!PixelOf(x, kFar, px) || !PixelOf(y, kFar, py)) return -1;
  if (px < 0 || py < 0 || px >= width_ || py >= height_) return -1;
  return FromPixel(pixels_[size_t(py) * size_t(width_) + size_t(px)]);
}

void Canvas::Segment(int64_t x0, int64_t y0, int64_t x1, int64_t y1, PenOp op) {
  if (gathering_) return GatherSegment(x0, y0, x1, y1, op);
  if (x0 == x1 && y0 == y1) return Dot(x0, y0, op);  // a zero-length line sets its pixel
  if (DrawWidth <= 1) {
    // The walk visits only pixels on the picture: no test per pixel.
    uint32_t* px = pixels_.data();
    const size_t w = size_t(width_);
    WalkLine(x0, y0, x1, y1, width_, height_, 0, 0, [&](int64_t x, int64_t y, bool) {
      uint32_t& p = px[size_t(y) * w + size_t(x)];
      p = op.Apply(p);
    });
    return;
  }
  // A thick pen paints DrawWidth pixels across the line at every step, so
  // each pixel of one segment is painted once.
  int64_t lo, hi;
  PenSpan(DrawWidth, lo, hi);
  WalkLine(x0, y0, x1, y1, width_, height_, lo, hi, [&](int64_t x, int64_t y, bool xMajor) {
    if (xMajor) {
      for (int64_t k = lo; k <= hi; ++k) PlotOp(x, y + k, op);
    } else {
      Run(x + lo, x + hi, y, op);
    }
  });
}

// The pixels Segment would paint, gathered for the figure instead.
void Canvas::GatherSegment(int64_t x0, int64_t y0, int64_t x1, int64_t y1, PenOp op) {
  if (!gatheredOpSet_) gatheredOp_ = op, gatheredOpSet_ = true;
  int64_t lo, hi;
  PenSpan(DrawWidth, lo, hi);
  const auto keep = [&](int64_t x, int64_t y) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_) gathered_.push_back(uint32_t(y * width_ + x));
  };
  const auto square = [&](int64_t x, int64_t y) {
    for (int64_t j = lo; j <= hi; ++j)
      for (int64_t k = lo; k <= hi; ++k) keep(x + k, y + j);
  };
  if (x0 == x1 && y0 == y1) return square(x0, y0);
  WalkLine(x0, y0, x1, y1, width_, height_, lo, hi, [&](int64_t x, int64_t y, bool xMajor) {
    for (int64_t k = lo; k <= hi; ++k) {
      if (xMajor) keep(x, y + k);
      else keep(x + k, y);
    }
  });
}

void Canvas::BeginFigure() {
  gathering_ = true;
  gathered_.clear();
  gatheredOpSet_ = false;
}

void Canvas::EndFigure() {
  if (!gathering_) return;
  gathering_ = false;
  std::sort(gathered_.begin(), gathered_.end());
  gathered_.erase(std::unique(gathered_.begin(), gathered_.end()), gathered_.end());
  if (gatheredOpSet_)
    for (uint32_t index : gathered_)
      if (index < pixels_.size()) pixels_[index] = gatheredOp_.Apply(pixels_[index]);  // a resize in between
  gathered_.clear();
  Touched();
}

void Canvas::DrawLine(double x1, double y1, double x2, double y2, PenOp op) {
  int64_t e[4];
  if (LineEnds(x1, y1, x2, y2, e)) Segment(e[0], e[1], e[2], e[3], op);
}

void Canvas::Line(float x1, float y1, float x2, float y2, Color c) {
  DrawLine(x1, y1, x2, y2, PenFor(ToPixel(c)));
  CurrentX = x2;
  CurrentY = y2;
  Touched();
}

void Canvas::PixelPolyline(const PixelXY* points, int32_t n, uint32_t pixel) { PolylineOf(points, n, pixel); }
void Canvas::PixelPolyline(const PixelXY32* points, int32_t n, uint32_t pixel) { PolylineOf(points, n, pixel); }

template <class Pixel>
void Canvas::PolylineOf(const Pixel* points, int32_t n, uint32_t pixel) {
  const PenOp op = PenFor(pixel);
  const bool thin = DrawWidth <= 1;
  for (int32_t j = 0; j + 1 < n; ++j) {
    const PixelXY a{points[j].x, points[j].y}, b{points[j + 1].x, points[j + 1].y};
    // A thin line to the same or a neighbouring pixel sets only its start.
    const bool short_ = b.x - a.x >= -1 && b.x - a.x <= 1 && b.y - a.y >= -1 && b.y - a.y <= 1;
    if (thin && short_) PlotOp(a.x, a.y, op);
    else Segment(a.x, a.y, b.x, b.y, op);
  }
  Touched();
}

void Canvas::Line(float x1, float y1, float x2, float y2) { Line(x1, y1, x2, y2, ForeColor); }
void Canvas::LineTo(float x2, float y2, Color c) { Line(CurrentX, CurrentY, x2, y2, c); }
void Canvas::LineTo(float x2, float y2) { Line(CurrentX, CurrentY, x2, y2, ForeColor); }

//-----------------------------------------------------------------------------
// [SECTION] boxes
//-----------------------------------------------------------------------------

// The closed rectangle between two corner pixels. The outline touches each
// border pixel once (a thick pen adds rings inward); the filled box is the
// whole rectangle. A solid FillStyle fills the inside of an outline box.
void Canvas::DrawBox(int64_t x1, int64_t y1, int64_t x2, int64_t y2, PenOp line, bool filled) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int64_t pen = std::max<int64_t>(DrawWidth, 1);
  // Cut far corners to just off the picture; rings stay off it as well.
  x1 = std::clamp<int64_t>(x1, -pen, width_ - 1 + pen), x2 = std::clamp<int64_t>(x2, -pen, width_ - 1 + pen);
  y1 = std::clamp<int64_t>(y1, -pen, height_ - 1 + pen), y2 = std::clamp<int64_t>(y2, -pen, height_ - 1 + pen);
  if (filled) {
    for (int64_t y = y1; y <= y2; ++y) Run(x1, x2, y, line);
    return;
  }
  for (int64_t ring = 0; ring < pen && x1 <= x2 && y1 <= y2; ++ring, ++x1, --x2, ++y1, --y2) {
    if (x1 == x2 || y1 == y2) {  // a one-pixel-wide box is a plain run of pixels
      for (int64_t y = y1; y <= y2; ++y) Run(x1, x2, y, line);
      return;
    }
    Run(x1, x2, y1, line);
    Run(x1, x2, y2, line);
    for (int64_t y = y1 + 1; y < y2; ++y) {
      PlotOp(x1, y, line);
      PlotOp(x2, y, line);
    }
  }
  if (FillStyle == 0)
    for (int64_t y = y1; y <= y2; ++y) Run(x1, x2, y, PenFor(ToPixel(FillColor)));
}

void Canvas::Box(float x1, float y1, float x2, float y2, Color c, bool filled) {
  int64_t a, b, p, q;
  if (PixelOf(x1, kFar, a) && PixelOf(y1, kFar, b) && PixelOf(x2, kFar, p) && PixelOf(y2, kFar, q))
    DrawBox(a, b, p, q, PenFor(ToPixel(c)), filled);
  CurrentX = x2;
  CurrentY = y2;
  Touched();
}

//-----------------------------------------------------------------------------
// [SECTION] circles
//-----------------------------------------------------------------------------

namespace {

// Half the width of the ellipse's pixel disk on row dy: the disk holds the
// pixels (dx, dy) with (dx/a)^2 + (dy/b)^2 <= 1, a and b half a pixel more
// than the radii (so a circle of radius r reaches r pixels out on each axis
// with no lone pixel at the tips); -1 for a row outside it.
int64_t DiskHalfWidth(double a, double b, int64_t dy) {
  const double ady = std::fabs(double(dy));
  if (ady > b) return -1;
  const double t = ady / b;
  const double half = a * std::sqrt(std::max(0.0, 1.0 - t * t));
  return int64_t(std::min(std::floor(half + 1e-9), kFarCircle * 4));
}

// One row of the outline: the pixels with Lo <= |dx| <= Half; the inside of
// the disk on that row is |dx| < Lo. Half < 0 for a row off the disk.
struct OutlineRow {
  int64_t Half, Lo;
};
OutlineRow OutlineRowOf(double a, double b, int64_t dy) {
  const int64_t half = DiskHalfWidth(a, b, dy);
  const int64_t inner = std::min(DiskHalfWidth(a, b, dy - 1), DiskHalfWidth(a, b, dy + 1));
  return {half, std::min(std::max<int64_t>(inner + 1, 0), half)};
}

// The arc's angular range: from Start, Span radians counter-clockwise.
struct ArcRange {
  bool Full = true;
  double Start = 0, Span = kTwoPi;
  // The angle of the offset (dx, dy) on screen, y growing downward.
  bool Contains(int64_t dx, int64_t dy) const {
    if (Full) return true;
    double a = std::atan2(-double(dy), double(dx)) - Start;
    a = std::fmod(a, kTwoPi);
    if (a < 0) a += kTwoPi;
    return a <= Span + 1e-12;
  }
};

ArcRange ArcOf(double start, double end) {
  ArcRange arc;
  if (std::isnan(start) && std::isnan(end)) return arc;
  const double a = std::isnan(start) ? 0.0 : std::fabs(start);
  const double b = std::isnan(end) ? kTwoPi : std::fabs(end);
  if (!std::isfinite(a) || !std::isfinite(b)) return arc;
  arc.Start = std::fmod(a, kTwoPi);
  double span = std::fmod(b, kTwoPi) - arc.Start;
  if (span < 0) span += kTwoPi;
  if (span == 0 && a != b) span = kTwoPi;  // 0 to 2 pi
  arc.Span = span;
  arc.Full = span >= kTwoPi;
  return arc;
}

}  // namespace

// The outline is the inner border of the ellipse's pixel disk (disk pixels
// with a 4-neighbour outside it), worked out row by row, so each pixel comes
// once and only rows on the picture cost anything. Pixels of the figure are
// gathered, merged and then plotted, so that the outline and radius lines of
// a pie share their pixels.
void Canvas::Circle(float x, float y, float radius, Color c, double start, double end, double aspect) {
  CurrentX = x;
  CurrentY = y;
  Touched();
  int64_t cx, cy;
  if (!PixelOf(x, int64_t(kFarCircle), cx) || !PixelOf(y, int64_t(kFarCircle), cy) || std::isnan(radius)) return;
  const double r = std::min(std::fabs(double(radius)), kFarCircle);
  if (std::isnan(aspect)) aspect = 1.0;
  aspect = std::min(std::fabs(aspect), kFarCircle);
  const double rx = aspect > 1 ? r / aspect : r;
  const double ry = aspect > 1 ? r : r * aspect;
  const ArcRange arc = ArcOf(start, end);
  const bool pie = !arc.Full && start < 0 && end < 0;
  const double a = rx + 0.5, b = ry + 0.5;  // the disk's half axes

  figure_.clear();
  const auto gather = [&](int64_t px, int64_t py) {
    if (px >= 0 && py >= 0 && px < width_ && py < height_ && arc.Contains(px - cx, py - cy))
      figure_.push_back(uint32_t(py * width_ + px));
  };
  const int64_t rowFirst = std::max<int64_t>(-int64_t(std::floor(b)), -cy);
  const int64_t rowLast = std::min<int64_t>(int64_t(std::floor(b)), height_ - 1 - cy);
  for (int64_t dy = rowFirst; dy <= rowLast; ++dy) {
    const auto [half, lo] = OutlineRowOf(a, b, dy);
    if (half < 0) continue;
    const int64_t x1 = std::max<int64_t>(cx + lo, 0), x2 = std::min<int64_t>(cx + half, width_ - 1);
    for (int64_t px = x1; px <= x2; ++px) gather(px, cy + dy);  // right half, dx >= lo
    const int64_t x3 = std::max<int64_t>(cx - half, 0), x4 = std::min<int64_t>(cx - std::max<int64_t>(lo, 1), width_ - 1);
    for (int64_t px = x3; px <= x4; ++px) gather(px, cy + dy);  // left half, dx <= -max(lo, 1)
  }
  // Radius lines from the centre to the outline, at negative angles.
  const auto radiusLine = [&](double angle) {
    const double ca = std::cos(angle), sa = std::sin(angle);
    const double len = std::max(0.0, 1.0 / std::hypot(ca / a, sa / b) - 0.5);  // to the ellipse of rx, ry
    int64_t e[4];
    if (!LineEnds(double(cx), double(cy), double(cx) + len * ca, double(cy) - len * sa, e)) return;
    const auto keep = [&](int64_t px, int64_t py, bool) {
      if (px >= 0 && py >= 0 && px < width_ && py < height_) figure_.push_back(uint32_t(py * width_ + px));
    };
    WalkLine(e[0], e[1], e[2], e[3], width_, height_, 0, 0, keep);
    keep(e[2], e[3], true);  // the end joins the outline
  };
  if (!arc.Full && start < 0) radiusLine(std::fabs(start));
  if (!arc.Full && end < 0) radiusLine(std::fabs(end));
  std::sort(figure_.begin(), figure_.end());
  figure_.erase(std::unique(figure_.begin(), figure_.end()), figure_.end());

  // The inside, in the fill colour, for a full figure or a pie.
  if (FillStyle == 0 && (arc.Full || pie)) {
    const PenOp fill = PenFor(ToPixel(FillColor));
    for (int64_t dy = rowFirst; dy <= rowLast; ++dy) {
      const int64_t lo = OutlineRowOf(a, b, dy).Lo;
      const int64_t x1 = std::max<int64_t>(cx - lo + 1, 0), x2 = std::min<int64_t>(cx + lo - 1, width_ - 1);
      for (int64_t px = x1; px <= x2; ++px) {
        const uint32_t index = uint32_t((cy + dy) * width_ + px);
        if (pie && (!arc.Contains(px - cx, dy) || std::binary_search(figure_.begin(), figure_.end(), index)))
          continue;
        pixels_[index] = fill.Apply(pixels_[index]);
      }
    }
  }
  const PenOp line = PenFor(ToPixel(c));
  for (uint32_t index : figure_) pixels_[index] = line.Apply(pixels_[index]);
}

void Canvas::Circle(float x, float y, float radius, Color c) {
  Circle(x, y, radius, c, std::nan(""), std::nan(""), 1.0);
}

//-----------------------------------------------------------------------------
// [SECTION] text
//-----------------------------------------------------------------------------

namespace {

// Splits off the next line of a text ("\r\n", "\n" or "\r" end a line).
std::string_view NextLine(std::string_view& text, bool& more) {
  const size_t at = text.find_first_of("\r\n");
  more = at != std::string_view::npos;
  if (!more) {
    std::string_view line = text;
    text = {};
    return line;
  }
  std::string_view line = text.substr(0, at);
  const size_t skip = (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ? 2 : 1;
  text.remove_prefix(at + skip);
  return line;
}

}  // namespace

// One line at the print position. Ink pixels take the fore colour and, with
// an opaque font, the rest of the line's box the back colour; both through
// the draw mode, each pixel once.
void Canvas::DrawText(std::string_view line, PenOp fore) {
  int64_t x0, y0;
  if (!PixelOf(CurrentX, kFar, x0) || !PixelOf(CurrentY, kFar, y0)) return;
  const TextMask mask = RenderTextLine(Font, line);
  const PenOp back = PenFor(ToPixel(BackColor));
  const bool opaque = !FontTransparent;
  int64_t left = mask.Left, top = mask.Top, right = mask.Left + mask.Width, bottom = mask.Top + mask.Height;
  if (opaque) {
    left = std::min<int64_t>(left, 0), top = std::min<int64_t>(top, 0);
    right = std::max<int64_t>(right, mask.Advance), bottom = std::max<int64_t>(bottom, mask.LineHeight);
  }
  for (int64_t ty = top; ty < bottom; ++ty) {
    const int64_t py = y0 + ty;
    if (py < 0 || py >= height_) continue;
    for (int64_t tx = left; tx < right; ++tx) {
      const int64_t mx = tx - mask.Left, my = ty - mask.Top;
      const bool ink = mx >= 0 && my >= 0 && mx < mask.Width && my < mask.Height && mask.At(int(mx), int(my));
      if (ink) PlotOp(x0 + tx, py, fore);
      else if (opaque && tx >= 0 && ty >= 0 && tx < mask.Advance && ty < mask.LineHeight) PlotOp(x0 + tx, py, back);
    }
  }
}

void Canvas::PrintNoNewline(std::string_view text) {
  const PenOp fore = PenFor(ToPixel(ForeColor));
  const float lineHeight = float(TextLineHeight(Font));
  bool more = true;
  while (more) {
    const std::string_view line = NextLine(text, more);
    DrawText(line, fore);
    if (more) {
      CurrentX = 0;
      CurrentY += lineHeight;
    } else {
      CurrentX += float(TextLineWidth(Font, line));
    }
  }
  Touched();
}

void Canvas::Print(std::string_view text) {
  PrintNoNewline(text);
  CurrentX = 0;
  CurrentY += float(TextLineHeight(Font));
}

float Canvas::TextWidth(std::string_view text) const {
  int widest = 0;
  bool more = true;
  while (more) widest = std::max(widest, TextLineWidth(Font, NextLine(text, more)));
  return float(widest);
}

float Canvas::TextHeight(std::string_view text) const {
  int lines = 0;
  bool more = true;
  while (more) NextLine(text, more), ++lines;
  return float(lines * TextLineHeight(Font));
}

}  // namespace selkirn::platform
