// The view mapping of the three orthographic views, and the view descriptor
// that lets one drawing routine serve all three.
//
// A point p of a row (relative to the row's Position) is drawn at
//   w = ViewZoom * p + pan + RowOffset      (RowOffset = ViewZoom * Position)
//   top   (cx + w.X, cy + w.Z)
//   front (cx + w.X, cy - w.Y)
//   side  (cx - w.Z, cy - w.Y)
// with (cx, cy) the centre of the view picture, recomputed from its size
// before every drawing. Each mapping writes the offsets w of the two axes
// the view shows into CursorModelX/Y/Z; what the third holds afterwards
// differs from routine to routine (HiddenAxisRule), and the editors rely on it.
#pragma once
#include <cstdint>

#include "geometry/point3.h"
#include "platform/color.h"
#include "views/view_state.h"  // ScreenPoint

namespace selkirn::platform {
class PictureBox;
}

namespace selkirn {

enum class OrthoView : int16_t { Top = 1, Front = 2, Side = 3 };

// What a mapping leaves in the CursorModel coordinate its view does not show.
enum class HiddenAxis : int8_t {
  Keep,    // unchanged
  Stored,  // the point's own stored coordinate
  Offset,  // its offset w, as for the shown axes
};

// The hidden-axis behaviour of one drawing routine, per view (top, front, side).
struct HiddenAxisRule {
  HiddenAxis top, front, side;
};
inline constexpr HiddenAxisRule kHiddenStored{HiddenAxis::Stored, HiddenAxis::Stored, HiddenAxis::Stored};
inline constexpr HiddenAxisRule kHiddenBezier{HiddenAxis::Keep, HiddenAxis::Keep, HiddenAxis::Offset};
inline constexpr HiddenAxisRule kHiddenGridSolid{HiddenAxis::Offset, HiddenAxis::Stored, HiddenAxis::Offset};

// One orthographic view: its picture, its per-view globals and its axes.
struct ViewDescriptor {
  OrthoView id;
  platform::PictureBox& (*picture)();
  float& centreX;  // ViewCentreX<View>
  float& centreY;
  float& crossX;   // RedrawCrossX<View>
  float& crossY;
  float& cursorX;  // Cursor<X|Y><View>: where the cursor cross stands
  float& cursorY;
  float& fromX;    // LineFromX<View> ... LineToY<View>
  float& fromY;
  float& toX;
  float& toY;
  int8_t axisX;    // model axis shown across (0 X, 1 Y, 2 Z) and its sign
  float signX;
  int8_t axisY;    // model axis shown downwards and its sign
  float signY;
  int8_t hiddenAxis;

  platform::PictureBox& Picture() const { return picture(); }
  HiddenAxis Hidden(const HiddenAxisRule& rule) const {
    return id == OrthoView::Top ? rule.top : id == OrthoView::Front ? rule.front : rule.side;
  }
};

const ViewDescriptor& ViewOf(OrthoView view);
inline const ViewDescriptor& TopView() { return ViewOf(OrthoView::Top); }
inline const ViewDescriptor& FrontView() { return ViewOf(OrthoView::Front); }
inline const ViewDescriptor& SideView() { return ViewOf(OrthoView::Side); }
// The three views in the order top, front, side.
const ViewDescriptor* const* AllViews();

// The view pictures of the main window (Form1.Picture1, 2, 3).
platform::PictureBox& TopPicture();
platform::PictureBox& FrontPicture();
platform::PictureBox& SidePicture();

// Half the picture's scale width and height, stored in RedrawCross<View>
// and copied into ViewCentre<View>.
void SetViewCentre(const ViewDescriptor& v);
// RowOffsetX/Y/Z := ViewZoom times the given Position.
void SetRowOffset(const Point3& position);
// Maps a point relative to the current row offset (doubles: curve samples
// arrive unrounded). Writes CursorModelX/Y/Z as described above.
ScreenPoint MapPoint(const ViewDescriptor& v, double x, double y, double z, HiddenAxis hidden);
inline ScreenPoint MapPoint(const ViewDescriptor& v, const Point3& p, HiddenAxis hidden) {
  return MapPoint(v, p.X, p.Y, p.Z, hidden);
}
// The same mapping in two halves, without touching any shared state: the
// offsets w of a point relative to the current row offset, and the screen
// point of given offsets.
Point3 ViewOffsets(double x, double y, double z);
inline Point3 ViewOffsets(const Point3& p) { return ViewOffsets(p.X, p.Y, p.Z); }
ScreenPoint ScreenOf(const ViewDescriptor& v, const Point3& offsets);

// The mapping of many points in a row, for the redraw: the same arithmetic
// as MapPoint (so the pixels are the same), with the view's constants held
// and no shared state written. A routine that maps with it leaves the
// shared state as MapPoint would have by mapping its last points again.
class FastViewMapper {
 public:
  explicit FastViewMapper(const ViewDescriptor& v);
  ScreenPoint operator()(const Point3& p) const {
    const float c[3] = {p.X, p.Y, p.Z};
    const float wx = float(zoom_ * c[ax_] + panX_ + offsetX_);
    const float wy = float(zoom_ * c[ay_] + panY_ + offsetY_);
    return {cx_ + sx_ * wx, cy_ + sy_ * wy};
  }

 private:
  double zoom_;
  double panX_, offsetX_, panY_, offsetY_;  // of the axes shown across and down
  float cx_, cy_, sx_, sy_;
  int8_t ax_, ay_;
};

// The small drawing steps every routine is made of. Each maps its points
// with MapPoint and keeps LineFrom<View> (first end, or a single point) and
// LineTo<View> (second end) as the last drawing left them.
void PlotMappedPoint(const ViewDescriptor& v, const Point3& p, platform::Color c, HiddenAxis hidden);
void DrawMappedSegment(const ViewDescriptor& v, const Point3& a, const Point3& b, platform::Color c,
                       HiddenAxis hidden);
// The small cross of half length 4 at the view's cursor, with the XOR pen;
// RedrawCross<View> := the cursor afterwards.
void ToggleSmallCursorCross(const ViewDescriptor& v, platform::Color c);

}  // namespace selkirn
