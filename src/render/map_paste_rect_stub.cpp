// Stand-in until the map commands are built: the paste rectangle's state
// and its corner pick.
#include "render/map_paste_rect.h"

#include "model/state.h"
#include "model/tables.h"
#include "render/map_paste_state.h"
#include "views/form1.h"
#include "views/view_mapping.h"

namespace selkirn {

PasteRectPixels PasteRectPixelsTop, PasteRectPixelsFront, PasteRectPixelsSide;
float PasteCorner1XTop = 0, PasteCorner1YTop = 0, PasteCorner2XTop = 0, PasteCorner2YTop = 0;
float PasteCorner1XFront = 0, PasteCorner1YFront = 0, PasteCorner2XFront = 0, PasteCorner2YFront = 0;
float PasteCorner1XSide = 0, PasteCorner1YSide = 0, PasteCorner2XSide = 0, PasteCorner2YSide = 0;
float PasteMinX = 0, PasteMinY = 0, PasteMinZ = 0, PasteMaxX = 0, PasteMaxY = 0, PasteMaxZ = 0;
float PasteWidth = 0, PasteHeight = 0;
float MapScaleH = 0, MapScaleV = 0;
float PasteCentreX = 0, PasteCentreY = 0, PasteCentreZ = 0;
float MapBoxWidth = 0, MapBoxHeight = 0;

namespace {

// The tolerance is a square with its edges included: around a centre of 100, 98 and 102 both pass
// on that axis and 102.5 does not.
bool Near(float x, float y, float cx, float cy) { return cx - 2 <= x && x <= cx + 2 && cy - 2 <= y && y <= cy + 2; }

}  // namespace

// The result refers to the view's globals, so assigning through it changes them. A number other
// than 2 or 3 gives the top view's set, so callers that must not touch it check the number first.
PasteRectOfView PasteRectOf(int16_t view) {
  if (view == 2)
    return {PasteRectPixelsFront, PasteCorner1XFront, PasteCorner1YFront, PasteCorner2XFront, PasteCorner2YFront};
  if (view == 3) return {PasteRectPixelsSide, PasteCorner1XSide, PasteCorner1YSide, PasteCorner2XSide, PasteCorner2YSide};
  return {PasteRectPixelsTop, PasteCorner1XTop, PasteCorner1YTop, PasteCorner2XTop, PasteCorner2YTop};
}

void StartMapPastePlacement() {
  ShowStatus("現在選択されている物体に対するマップ範囲を指定する");
  ViewPictureLoaded = 1;
  CurrentRow = CurrentNode;
  EditMode = 20;
  for (int i = 0; i < 3; ++i) {
    SetViewCentre(*AllViews()[i]);
    // With XOR, drawing the same shape a second time restores the pixels under it.
    AllViews()[i]->Picture().DrawMode = platform::DrawXorPen;
  }
  const int32_t node = ToIndex(CurrentNode);
  // Without a table row the mode is already armed, but the range and corners keep their earlier
  // values.
  if (!IsTableRow(node)) return;
  const ElementRecord& e = ElementTable(node);
  const Point3& settings = PointTable(node, kPasteSettingsSlot);
  // The stored range counts only when Y is exactly 1 and Z is not 0; otherwise the element's
  // bounds are the starting range.
  const bool placed = settings.Y == 1 && settings.Z != 0;
  const Point3 lo = placed ? PointTable(node, kMapMinSlot) : e.BoundsMin;
  const Point3 hi = placed ? PointTable(node, kMapMaxSlot) : e.BoundsMax;
  PasteMinX = lo.X, PasteMinY = lo.Y, PasteMinZ = lo.Z;
  PasteMaxX = hi.X, PasteMaxY = hi.Y, PasteMaxZ = hi.Z;
  // The range is set by now whatever the view; only 1 to 3 may go on to the cast and the pixel
  // corners.
  if (ActiveView < 1 || ActiveView > 3) return;
  const ViewDescriptor& v = ViewOf(static_cast<OrthoView>(ActiveView));
  // lo and hi are relative to the node's Position, so the offset is set before they are mapped.
  SetRowOffset(e.Position);
  const ViewMapper map(v);
  const ScreenPoint c1 = map(lo), c2 = map(hi);
  const PasteRectOfView rect = PasteRectOf(ActiveView);
  rect.corner1X = c1.X, rect.corner1Y = c1.Y, rect.corner2X = c2.X, rect.corner2Y = c2.Y;
  rect.live = {c1.X, c1.Y, c2.X, c2.Y};
  platform::PictureBox& picture = v.Picture();
  const platform::Color red = platform::RGB(255, 0, 0);
  picture.Box(c1.X, c1.Y, c2.X, c2.Y, red, false);
  picture.Box(c1.X - 3.5f, c1.Y - 3.5f, c1.X + 3.5f, c1.Y + 3.5f, red, true);
  picture.Box(c2.X - 2.4f, c2.Y - 2.4f, c2.X + 2.4f, c2.Y + 2.4f, red, true);
}

void PickPasteRectCorner(int16_t view, float x, float y, int16_t& which) {
  const PasteRectOfView r = PasteRectOf(view);
  // Corner 1 is tested first and wins an overlap: with corners at x 100 and 103 on one y, a press
  // at 101.5 is near both and gives 1. A miss overwrites which with 0.
  which = Near(x, y, r.corner1X, r.corner1Y) ? 1 : Near(x, y, r.corner2X, r.corner2Y) ? 2 : 0;
}

void PickPasteRectCornerTop(float x, float y, int16_t& which) { PickPasteRectCorner(1, x, y, which); }
void PickPasteRectCornerFront(float x, float y, int16_t& which) { PickPasteRectCorner(2, x, y, which); }

}  // namespace selkirn
