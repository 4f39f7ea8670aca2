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
#include "model/row_placement.h"  // PlacingRowOf, DrawnPositionOf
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
// SetRowOffset(DrawnPositionOf(row)).
void SetRowOffsetOf(int32_t row);
// The pixel, across (x) or down (y), of the absolute model value m on the
// axis the view shows that way, moved by `pixels` more along it: the view
// mapping without a row offset.
float PixelOfModel(const ViewDescriptor& v, bool across, double m, double pixels = 0);
// CursorModelX, CursorModelY or CursorModelZ: the cursor's model point on
// axis 0, 1 or 2.
float& CursorModel(int8_t axis);
// The coordinate of a point on model axis 0 (X), 1 (Y) or 2 (Z).
inline float AxisOf(const Point3& p, int8_t axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }
inline float& AxisOf(Point3& p, int8_t axis) { return axis == 0 ? p.X : axis == 1 ? p.Y : p.Z; }

// The view mapping of one view with the current ViewZoom, pans, row offset
// and the view's centre held: the one place its arithmetic lives. It writes
// no shared state, so the redraw maps its many points with it directly; a
// routine that must leave the shared state as MapPoint does maps its last
// points again with MapPoint.
class ViewMapper {
 public:
  explicit ViewMapper(const ViewDescriptor& v);
  // The same for a row at `position`, as SetRowOffset(position) would make it.
  ViewMapper(const ViewDescriptor& v, const Point3& position);
  // The offset w of coordinate c on model axis a. Single, as the shared
  // point holds it.
  float Offset(int8_t a, double c) const { return float(zoom_ * c + pan_[a] + rowOffset_[a]); }
  Point3 Offsets(double x, double y, double z) const { return {Offset(0, x), Offset(1, y), Offset(2, z)}; }
  // The screen point of offsets w.
  ScreenPoint Screen(const Point3& w) const { return {cx_ + sx_ * AxisOf(w, ax_), cy_ + sy_ * AxisOf(w, ay_)}; }
  // The screen point of a point relative to the row offset; only the two
  // axes the view shows are computed.
  ScreenPoint operator()(const Point3& p) const {
    const float c[3] = {p.X, p.Y, p.Z};  // indexed: cheaper per point than AxisOf's choice
    return {cx_ + sx_ * Offset(ax_, c[ax_]), cy_ + sy_ * Offset(ay_, c[ay_])};
  }

 private:
  double zoom_;
  double pan_[3], rowOffset_[3];
  float cx_, cy_, sx_, sy_;
  int8_t ax_, ay_;
};

// Maps a point relative to the current row offset (doubles: curve samples
// arrive unrounded). Writes CursorModelX/Y/Z as described above.
ScreenPoint MapPoint(const ViewDescriptor& v, double x, double y, double z, HiddenAxis hidden);
inline ScreenPoint MapPoint(const ViewDescriptor& v, const Point3& p, HiddenAxis hidden) {
  return MapPoint(v, p.X, p.Y, p.Z, hidden);
}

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
