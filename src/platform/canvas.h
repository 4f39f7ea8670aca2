// The drawing surface of a picture box.
//
// A buffer of 24-bit pixels over an optional background picture. Cls clears
// the drawing back to the background (or the back colour). Coordinates are
// picture pixels as floats; one pixel rule holds everywhere, so that any
// figure drawn twice with the XOR pen restores every pixel:
//   - a coordinate v maps to the pixel floor(v + 0.5); non-finite or far-away
//     coordinates are clipped, never an error; off-picture pixels are ignored;
//   - Line draws Bresenham from start to end, the end pixel excluded, except
//     that a zero-length line sets its one pixel; the pen ends at the end;
//   - Box covers the closed rectangle between the rounded corners: the
//     outline touches each border pixel once, the filled box is exactly the
//     outline plus the interior, in the line colour.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/font.h"
#include "platform/image.h"

namespace selkirn::platform {

// The pixel rule for one coordinate: v falls on pixel floor(v + 0.5).
// Coordinates from +-kFarPixel on are off any picture and left to clipping.
inline constexpr int64_t kFarPixel = int64_t(1) << 26;
// floor(s) for |s| < 2^62, without a library call (the redraws round every point).
inline int64_t FloorToPixel(double s) {
  const int64_t t = int64_t(s);     // toward zero...
  return t - (double(t) > s ? 1 : 0);  // ...then down
}
// The pixel of a coordinate near the pictures; false for non-finite or far ones.
inline bool NearPixel(double v, int64_t& pixel) {
  const double s = v + 0.5;
  if (!(s > -double(kFarPixel) && s < double(kFarPixel))) return false;
  pixel = FloorToPixel(s);
  return true;
}

// Draw modes (binary raster operations) as the desktop numbers them.
enum DrawModeCode : int16_t {
  DrawBlackness = 1,
  DrawNotMergePen = 2,
  DrawMaskNotPen = 3,
  DrawNotCopyPen = 4,
  DrawMaskPenNot = 5,
  DrawInvert = 6,
  DrawXorPen = 7,
  DrawNotMaskPen = 8,
  DrawMaskPen = 9,
  DrawNotXorPen = 10,
  DrawNop = 11,
  DrawMergeNotPen = 12,
  DrawCopyPen = 13,
  DrawMergePenNot = 14,
  DrawMergePen = 15,
  DrawWhiteness = 16,
};

class Canvas {
 public:
  Canvas();

  // ---- size and clearing ----
  // Sets the inner size in pixels; clears the drawing.
  void Resize(int width, int height);
  int PixelWidth() const { return width_; }
  int PixelHeight() const { return height_; }
  float ScaleWidth() const { return float(width_); }
  float ScaleHeight() const { return float(height_); }
  // Clears the drawing to the background picture or the back colour and
  // moves CurrentX/CurrentY to 0.
  void Cls();
  // How many times the drawing was cleared: a figure drawn with the XOR pen
  // since the count last stood so is still there.
  uint64_t ClearCount() const { return clears_; }

  // ---- background picture ----
  // The picture is taken, not copied; drawing restarts from it.
  void SetPicture(Image picture);
  // The same at a new size, all or nothing: the room for both is had before
  // anything changes, so a failed allocation leaves the canvas as it was.
  void SetPicture(Image picture, int width, int height);
  void ClearPicture();
  const Image& Picture() const { return background_; }
  bool HasPicture() const { return !background_.Empty(); }

  // ---- drawing ----
  void PSet(float x, float y, Color c);
  void PSet(float x, float y);  // in ForeColor
  void Line(float x1, float y1, float x2, float y2, Color c);
  void Line(float x1, float y1, float x2, float y2);
  void LineTo(float x2, float y2, Color c);  // Line -(x2, y2): from the pen
  void LineTo(float x2, float y2);
  void Box(float x1, float y1, float x2, float y2, Color c, bool filled);
  // Circle, arc or ellipse. Angles in radians, NaN for a full figure; a
  // negative angle draws a radius to that end as well. Aspect = height/width.
  void Circle(float x, float y, float radius, Color c, double start, double end, double aspect);
  void Circle(float x, float y, float radius, Color c);
  // Writes one line of text at (CurrentX, CurrentY) in the picture's font and
  // ForeColor, then moves to the left edge of the next line.
  void Print(std::string_view text);
  // Writes text without ending the line (the desktop's trailing ";").
  void PrintNoNewline(std::string_view text);
  float TextWidth(std::string_view text) const;
  float TextHeight(std::string_view text) const;
  // The colour of a pixel, -1 outside the picture.
  Color Point(float x, float y) const;

  // ---- figures ----
  // Between BeginFigure and EndFigure the lines drawn only gather their
  // pixels; EndFigure applies the pen of the figure's first line once to
  // every pixel gathered, however many of its lines crossed it. So a curve
  // that doubles back on itself (a ring seen edge-on) still shows under the
  // XOR pen, and drawing the same figure again takes it off exactly. The
  // lines of one figure share one colour and draw mode.
  void BeginFigure();
  void EndFigure();

  // ---- pen and fill state (kept between calls) ----
  int16_t DrawMode = DrawCopyPen;
  int16_t DrawWidth = 1;
  int16_t DrawStyle = 0;  // 0 solid
  int16_t FillStyle = 1;  // 0 solid, 1 transparent
  Color FillColor = kBlack;
  Color ForeColor = kBlack;
  Color BackColor = kWindowColor;
  bool FontTransparent = true;
  FontSpec Font;
  float CurrentX = 0;
  float CurrentY = 0;

  // ---- the composed picture (background plus drawing) ----
  const std::vector<uint32_t>& Pixels() const { return pixels_; }
  Image Snapshot() const;
  // Changes with every drawing call; the front end repaints when it moved.
  uint64_t Version() const { return version_; }

  // Plots one pixel through the draw mode (integer pixel coordinates).
  void Plot(int x, int y, uint32_t pixel);
  // The lines from each of n pixels to the next through the draw mode, each
  // exactly what Line draws between coordinates that round to those pixels
  // (end excluded, a zero-length line sets its pixel); the pen stays where
  // it is. For the redraws' polylines: no rounding or clipping per segment.
  // Coordinates must be within +-kFarPixel.
  struct PixelXY {
    int64_t x = 0, y = 0;
  };
  void PixelPolyline(const PixelXY* points, int32_t n, uint32_t pixel);
  // The same for pixels kept in half the room (they are within kFarPixel).
  struct PixelXY32 {
    int32_t x, y;
  };
  void PixelPolyline(const PixelXY32* points, int32_t n, uint32_t pixel);

  // The largest side a picture can have; larger sizes are cut to it.
  static constexpr int kMaxSide = 16384;

 private:
  // The draw mode applied to one pen pixel: new = (old & keep) ^ flip. Every
  // binary raster operation has this form, so plotting never branches.
  struct PenOp {
    uint32_t keep = 0;
    uint32_t flip = 0;
    uint32_t Apply(uint32_t old) const { return (old & keep) ^ flip; }
  };
  PenOp PenFor(uint32_t pixel) const;
  void PlotOp(int64_t x, int64_t y, PenOp op);  // ignores off-picture pixels
  void Dot(int64_t x, int64_t y, PenOp op);     // one pen-sized dot (DrawWidth square)
  void Run(int64_t x1, int64_t x2, int64_t y, PenOp op);  // a clipped horizontal run
  void Segment(int64_t x0, int64_t y0, int64_t x1, int64_t y1, PenOp op);
  template <class Pixel>
  void PolylineOf(const Pixel* points, int32_t n, uint32_t pixel);
  void DrawLine(double x1, double y1, double x2, double y2, PenOp op);
  void DrawBox(int64_t x1, int64_t y1, int64_t x2, int64_t y2, PenOp line, bool filled);
  void DrawText(std::string_view line, PenOp fore);
  void Touched() { ++version_; }
  // The last pen worked out, kept because drawing calls repeat their colour.
  mutable PenOp lastPen_;
  mutable uint32_t lastPenPixel_ = 0;
  mutable int16_t lastPenMode_ = 0;  // 0: none yet

  int width_ = 0;
  int height_ = 0;
  std::vector<uint32_t> pixels_;
  Image background_;
  uint64_t version_ = 0;
  uint64_t clears_ = 0;
  std::vector<uint32_t> figure_;  // scratch: pixel indices of a circle figure
  void GatherSegment(int64_t x0, int64_t y0, int64_t x1, int64_t y1, PenOp op);
  bool gathering_ = false;        // inside BeginFigure .. EndFigure
  std::vector<uint32_t> gathered_;  // the figure's pixel indices so far
  PenOp gatheredOp_;
  bool gatheredOpSet_ = false;
  friend class CanvasAccess;
};

}  // namespace selkirn::platform
