#include "views/view_mapping.h"

#include "model/tables.h"
#include "platform/controls.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

constexpr int8_t kAxisX = 0, kAxisY = 1, kAxisZ = 2;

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
const ViewDescriptor kSide{OrthoView::Side, &SidePicture,
                           ViewCentreXSide, ViewCentreYSide, RedrawCrossXSide, RedrawCrossYSide,
                           CursorXSide, CursorYSide,
                           LineFromXSide, LineFromYSide, LineToXSide, LineToYSide,
                           kAxisZ, -1.0f, kAxisY, -1.0f, kAxisX};
const ViewDescriptor* const kAll[3] = {&kTop, &kFront, &kSide};

float& CursorModel(int8_t axis) {
  return axis == kAxisX ? CursorModelX : axis == kAxisY ? CursorModelY : CursorModelZ;
}

}  // namespace

const ViewDescriptor& ViewOf(OrthoView view) {
  return view == OrthoView::Top ? kTop : view == OrthoView::Front ? kFront : kSide;
}

const ViewDescriptor* const* AllViews() { return kAll; }

void SetViewCentre(const ViewDescriptor& v) {
  platform::PictureBox& picture = v.Picture();
  v.crossX = picture.ScaleWidth() / 2;
  v.crossY = picture.ScaleHeight() / 2;
  v.centreX = v.crossX;
  v.centreY = v.crossY;
}

void SetRowOffset(const Point3& position) {
  RowOffsetX = ViewZoom * position.X;
  RowOffsetY = ViewZoom * position.Y;
  RowOffsetZ = ViewZoom * position.Z;
}

Point3 ViewOffsets(double x, double y, double z) {
  // The offsets are single values, as the shared point holds them.
  const double zoom = ViewZoom;
  return {float(zoom * x + ViewPanX + RowOffsetX), float(zoom * y + ViewPanY + RowOffsetY),
          float(zoom * z + ViewPanZ + RowOffsetZ)};
}

ScreenPoint ScreenOf(const ViewDescriptor& v, const Point3& offsets) {
  const float w[3] = {offsets.X, offsets.Y, offsets.Z};
  return {v.centreX + v.signX * w[v.axisX], v.centreY + v.signY * w[v.axisY]};
}

FastViewMapper::FastViewMapper(const ViewDescriptor& v)
    : zoom_(ViewZoom), cx_(v.centreX), cy_(v.centreY), sx_(v.signX), sy_(v.signY), ax_(v.axisX), ay_(v.axisY) {
  const float pan[3] = {ViewPanX, ViewPanY, ViewPanZ};
  const float offset[3] = {RowOffsetX, RowOffsetY, RowOffsetZ};
  panX_ = pan[ax_], offsetX_ = offset[ax_];
  panY_ = pan[ay_], offsetY_ = offset[ay_];
}

ScreenPoint MapPoint(const ViewDescriptor& v, double x, double y, double z, HiddenAxis hidden) {
  const Point3 w = ViewOffsets(x, y, z);
  const float offsets[3] = {w.X, w.Y, w.Z};
  const double stored[3] = {x, y, z};
  CursorModel(v.axisX) = offsets[v.axisX];
  CursorModel(v.axisY) = offsets[v.axisY];
  if (hidden == HiddenAxis::Stored) CursorModel(v.hiddenAxis) = float(stored[v.hiddenAxis]);
  if (hidden == HiddenAxis::Offset) CursorModel(v.hiddenAxis) = offsets[v.hiddenAxis];
  return ScreenOf(v, w);
}

void PlotMappedPoint(const ViewDescriptor& v, const Point3& p, platform::Color c, HiddenAxis hidden) {
  const ScreenPoint s = MapPoint(v, p, hidden);
  v.fromX = s.X;
  v.fromY = s.Y;
  v.Picture().PSet(s.X, s.Y, c);
}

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
