// The map commands of the main window: 貼付位置 shows the node's map
// rectangle in the paste view, 貼付図 opens the map window; and the corner
// picks of the rectangle and of the source box.
#include "model/messages.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/state_reset.h"
#include "render/map_paste_rect.h"
#include "render/map_paste_state.h"
#include "render/map_picture.h"
#include "render/texture_placement.h"
#include "views/form1.h"
#include "views/mode_arming.h"
#include "views/view_mapping.h"

namespace selkirn {

int16_t ViewPictureLoaded = 0;
PasteRectPixels PasteRectPixelsTop, PasteRectPixelsFront, PasteRectPixelsSide;
float PasteCorner1XTop = 0, PasteCorner1YTop = 0, PasteCorner2XTop = 0, PasteCorner2YTop = 0;
float PasteCorner1XFront = 0, PasteCorner1YFront = 0, PasteCorner2XFront = 0, PasteCorner2YFront = 0;
float PasteCorner1XSide = 0, PasteCorner1YSide = 0, PasteCorner2XSide = 0, PasteCorner2YSide = 0;
float PasteMinX = 0, PasteMinY = 0, PasteMinZ = 0, PasteMaxX = 0, PasteMaxY = 0, PasteMaxZ = 0;
float PasteWidth = 0, PasteHeight = 0;
float MapScaleH = 0, MapScaleV = 0;
float PasteCentreX = 0, PasteCentreY = 0, PasteCentreZ = 0;
float MapBoxWidth = 0, MapBoxHeight = 0;
SELKIRN_STATE(ViewPictureLoaded, PasteRectPixelsTop, PasteRectPixelsFront, PasteRectPixelsSide,
              PasteCorner1XTop, PasteCorner1YTop, PasteCorner2XTop, PasteCorner2YTop, PasteCorner1XFront,
              PasteCorner1YFront, PasteCorner2XFront, PasteCorner2YFront, PasteCorner1XSide,
              PasteCorner1YSide, PasteCorner2XSide, PasteCorner2YSide, PasteMinX, PasteMinY, PasteMinZ,
              PasteMaxX, PasteMaxY, PasteMaxZ, PasteWidth, PasteHeight, MapScaleH, MapScaleV, PasteCentreX,
              PasteCentreY, PasteCentreZ, MapBoxWidth, MapBoxHeight);

namespace {

bool Near(float x, float y, float cx, float cy, float t) { return cx - t <= x && x <= cx + t && cy - t <= y && y <= cy + t; }

// Corner 1 wins when both are within the tolerance t (pixels, bounds included).
int16_t PickCorner(float x, float y, float x1, float y1, float x2, float y2, float t = 2) {
  return Near(x, y, x1, y1, t) ? 1 : Near(x, y, x2, y2, t) ? 2 : 0;
}

}  // namespace

// The corners of one view's rectangle: committed (picked) and live (dragged).
PasteCorners CornersOf(OrthoView view) {
  switch (view) {
    case OrthoView::Top:
      return {PasteCorner1XTop, PasteCorner1YTop, PasteCorner2XTop, PasteCorner2YTop, PasteRectPixelsTop};
    case OrthoView::Front:
      return {PasteCorner1XFront, PasteCorner1YFront, PasteCorner2XFront, PasteCorner2YFront, PasteRectPixelsFront};
    default:
      return {PasteCorner1XSide, PasteCorner1YSide, PasteCorner2XSide, PasteCorner2YSide, PasteRectPixelsSide};
  }
}

void StartMapPastePlacement() {
  const int32_t node = ToIndex(CurrentNode);
  // An element row has no map range to show or store: nothing starts.
  if (MapSettingsRefused(node)) return;
  ClearArmedModeMarks();
  ShowStatus("現在選択されている物体に対するマップ範囲を指定する");
  CurrentRow = CurrentNode;
  for (int i = 0; i < 3; ++i) {
    SetViewCentre(*AllViews()[i]);
    AllViews()[i]->Picture().DrawMode = platform::DrawXorPen;
  }
  const bool known = IsTableRow(node);
  SetRowOffset(known ? ElementTable(node).Position : Point3{});
  ViewPictureLoaded = 1;
  EditMode = 20;
  if (!known) return;
  const ElementRecord& e = ElementTable(node);
  const Point3& settings = PointTable(node, kMapSettingsSlot);
  // A stored range of a single point would leave both handles on one pixel,
  // from which it could never be dragged out again: it counts as none.
  const bool placed = settings.Y == 1 && settings.Z != 0 &&
                      !PasteRangeSpansNothing(PointTable(node, kMapMinSlot), PointTable(node, kMapMaxSlot), settings.Z);
  const Point3 lo = placed ? PointTable(node, kMapMinSlot) : e.BoundsMin;
  const Point3 hi = placed ? PointTable(node, kMapMaxSlot) : e.BoundsMax;
  PasteMinX = lo.X, PasteMinY = lo.Y, PasteMinZ = lo.Z;
  PasteMaxX = hi.X, PasteMaxY = hi.Y, PasteMaxZ = hi.Z;
  if (ActiveView < 1 || ActiveView > 3) return;
  const ViewDescriptor& v = ViewOf(static_cast<OrthoView>(ActiveView));
  const ViewMapper map(v);
  const ScreenPoint c1 = map(lo), c2 = map(hi);
  const PasteCorners corners = CornersOf(v.id);
  corners.x1 = c1.X, corners.y1 = c1.Y, corners.x2 = c2.X, corners.y2 = c2.Y;
  corners.live = {c1.X, c1.Y, c2.X, c2.Y};
  platform::PictureBox& picture = v.Picture();
  const platform::Color red = platform::RGB(255, 0, 0);
  picture.Box(c1.X, c1.Y, c2.X, c2.Y, red, false);
  picture.Box(c1.X - 3.5f, c1.Y - 3.5f, c1.X + 3.5f, c1.Y + 3.5f, red, true);
  picture.Box(c2.X - 2.4f, c2.Y - 2.4f, c2.X + 2.4f, c2.Y + 2.4f, red, true);
}

void ShowMapSourceWindow() {
  ShowStatus("現在選択されている物体にマッピングする元図を選択する");
  Form7.Show();
}

void PickPasteRectCornerTop(float x, float y, int16_t& which) {
  which = PickCorner(x, y, PasteCorner1XTop, PasteCorner1YTop, PasteCorner2XTop, PasteCorner2YTop);
}
void PickPasteRectCornerFront(float x, float y, int16_t& which) {
  which = PickCorner(x, y, PasteCorner1XFront, PasteCorner1YFront, PasteCorner2XFront, PasteCorner2YFront);
}
void PickPasteRectCornerSide(float x, float y, int16_t& which) {
  // The side view's handles are picked a pixel more generously.
  which = PickCorner(x, y, PasteCorner1XSide, PasteCorner1YSide, PasteCorner2XSide, PasteCorner2YSide, 3);
}
void PickMapBoxCorner(float x, float y, int16_t& which) {
  which = PickCorner(x, y, MapBoxX1, MapBoxY1, MapBoxX2, MapBoxY2);
}

}  // namespace selkirn
