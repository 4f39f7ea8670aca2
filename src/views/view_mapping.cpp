/*
 * Maps model coordinates to pixels of the three orthographic views and draws points, segments and
 * the cursor cross there. One constant descriptor per view ties axes and signs to that view's
 * globals, so each routine is written once. The centre and the row offset are read from shared
 * state and must be set before mapping. MapPoint computes through a ViewMapper, then publishes the
 * offsets in CursorModel, and the drawing steps store the ends they used.
 */
#include "views/view_mapping.h"

#include "model/tables.h"
#include "platform/controls.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

constexpr int8_t kAxisX = 0, kAxisY = 1, kAxisZ = 2;

// Fields are filled by position, so two swapped floats would still compile. The float& members
// refer to globals: writing v.centreX through a const descriptor changes ViewCentreXTop.
const ViewDescriptor kTop{OrthoView::Top, &TopPicture,
                          ViewCentreXTop, ViewCentreYTop, RedrawCrossXTop, RedrawCrossYTop,
                          CursorXTop, CursorYTop,
                          LineFromXTop, LineFromYTop, LineToXTop, LineToYTop,
                          kAxisX, +1.0f, kAxisZ, +1.0f, kAxisY};
const ViewDescriptor kFront{OrthoView::Front, &FrontPicture,
                            ViewCentreXFront, ViewCentreYFront, RedrawCrossXFront, RedrawCrossYFront,
                            CursorXFront, CursorYFront,
                            LineFromXFront, LineFromYFront, LineToXFront, LineToYFront,
                            kAxisX, +1.0f, kAxisY, -1.0f, kAxisZ};
// Both signs are negative: at zoom 1 without pan or row offset, model Z = 10 lies 10 pixels left
// of the centre.
const ViewDescriptor kSide{OrthoView::Side, &SidePicture,
                           ViewCentreXSide, ViewCentreYSide, RedrawCrossXSide, RedrawCrossYSide,
                           CursorXSide, CursorYSide,
                           LineFromXSide, LineFromYSide, LineToXSide, LineToYSide,
                           kAxisZ, -1.0f, kAxisY, -1.0f, kAxisX};
const ViewDescriptor* const kAll[3] = {&kTop, &kFront, &kSide};

}  // namespace

// The sign covers the pan and `pixels` too. Front view down, centre 100, zoom 2, m 10, pan 5,
// pixels 3: 100 - (20 + 5 + 3) = 72.
float PixelOfModel(const ViewDescriptor& v, bool across, double m, double pixels) {
  const int8_t axis = across ? v.axisX : v.axisY;
  const double pan = axis == kAxisX ? ViewPanX : axis == kAxisY ? ViewPanY : ViewPanZ;
  return float((across ? v.centreX : v.centreY) + (across ? v.signX : v.signY) * (ViewZoom * m + pan + pixels));
}

float& CursorModel(int8_t axis) {
  return axis == kAxisX ? CursorModelX : axis == kAxisY ? CursorModelY : CursorModelZ;
}

const ViewDescriptor& ViewOf(OrthoView view) {
  return view == OrthoView::Top ? kTop : view == OrthoView::Front ? kFront : kSide;
}

const ViewDescriptor* const* AllViews() { return kAll; }

// Call it before building a ViewMapper, which copies the centre and misses a later resize.
void SetViewCentre(const ViewDescriptor& v) {
  platform::PictureBox& picture = v.Picture();
  v.crossX = picture.ScaleWidth() / 2;
  v.crossY = picture.ScaleHeight() / 2;
  v.centreX = v.crossX;
  v.centreY = v.crossY;
}

// The products go stale when ViewZoom changes, so set them again after a zoom.
void SetRowOffset(const Point3& position) {
  RowOffsetX = ViewZoom * position.X;
  RowOffsetY = ViewZoom * position.Y;
  RowOffsetZ = ViewZoom * position.Z;
}

void SetRowOffsetOf(int32_t row) { SetRowOffset(DrawnPositionOf(row)); }

ViewMapper::ViewMapper(const ViewDescriptor& v)
    : zoom_(ViewZoom),
      pan_{ViewPanX, ViewPanY, ViewPanZ},
      rowOffset_{RowOffsetX, RowOffsetY, RowOffsetZ},
      cx_(v.centreX), cy_(v.centreY), sx_(v.signX), sy_(v.signY), ax_(v.axisX), ay_(v.axisY) {}

// The products pass through single precision, as in the RowOffset globals, so both constructors
// map a point alike. The globals stay untouched.
ViewMapper::ViewMapper(const ViewDescriptor& v, const Point3& position) : ViewMapper(v) {
  const float offset[3] = {ViewZoom * position.X, ViewZoom * position.Y, ViewZoom * position.Z};
  for (int a = 0; a < 3; ++a) rowOffset_[a] = offset[a];
}

// With zoom 2, pan 5 and no row offset, x = 10 in the top view leaves CursorModelX = 25 and
// returns centre + 25. Under Keep neither condition below holds.
ScreenPoint MapPoint(const ViewDescriptor& v, double x, double y, double z, HiddenAxis hidden) {
  const ViewMapper map(v);
  const Point3 w = map.Offsets(x, y, z);
  const double stored[3] = {x, y, z};
  CursorModel(v.axisX) = AxisOf(w, v.axisX);
  CursorModel(v.axisY) = AxisOf(w, v.axisY);
  if (hidden == HiddenAxis::Stored) CursorModel(v.hiddenAxis) = float(stored[v.hiddenAxis]);
  if (hidden == HiddenAxis::Offset) CursorModel(v.hiddenAxis) = AxisOf(w, v.hiddenAxis);
  return map.Screen(w);
}

void PlotMappedPoint(const ViewDescriptor& v, const Point3& p, platform::Color c, HiddenAxis hidden) {
  const ScreenPoint s = MapPoint(v, p, hidden);
  v.fromX = s.X;
  v.fromY = s.Y;
  v.Picture().PSet(s.X, s.Y, c);
}

// The order matters: b is mapped last, so CursorModel is left describing the second end.
void DrawMappedSegment(const ViewDescriptor& v, const Point3& a, const Point3& b, platform::Color c,
                       HiddenAxis hidden) {
  const ScreenPoint s = MapPoint(v, a, hidden);
  v.fromX = s.X;
  v.fromY = s.Y;
  const ScreenPoint e = MapPoint(v, b, hidden);
  v.toX = e.X;
  v.toY = e.Y;
  v.Picture().Line(s.X, s.Y, e.X, e.Y, c);
}

// A second call with the same cursor and colour erases the cross, so erase before moving the
// cursor. The picture stays in XOR mode afterwards.
void ToggleSmallCursorCross(const ViewDescriptor& v, platform::Color c) {
  constexpr float kHalf = 4;
  platform::PictureBox& picture = v.Picture();
  picture.DrawMode = platform::DrawXorPen;
  picture.Line(v.cursorX - kHalf, v.cursorY, v.cursorX + kHalf, v.cursorY, c);
  picture.Line(v.cursorX, v.cursorY - kHalf, v.cursorX, v.cursorY + kHalf, c);
  v.crossX = v.cursorX;
  v.crossY = v.cursorY;
}

}  // namespace selkirn
