/*
 * Lays a row's picture over its model: source box and paste range first, then the spans, centres
 * and scales of the row's view, all left in globals. The stored range is used unless it is flat
 * across the view and was not set by hand; then the row's bounds stand in.
 */
#include "render/texture_placement.h"

#include "model/tables.h"
#include "render/map_paste_rect.h"
#include "render/map_picture.h"
#include "render/map_values.h"
#include "views/view_mapping.h"

namespace selkirn {

namespace {

constexpr double kPi = 3.14159265358979;

}  // namespace

bool PasteRangeSpansNothing(const Point3& lo, const Point3& hi, float mapView) {
  const int32_t view = ToIndex(mapView);
  if (view < 1 || view > 3) return SamePoint(lo, hi);
  const ViewDescriptor& v = ViewOf(static_cast<OrthoView>(view));
  // Only the view's two axes count: with axes X and Z, (0, 0, 0) to (0, 5, 0) spans nothing
  // although Y differs.
  return AxisOf(lo, v.axisX) == AxisOf(hi, v.axisX) && AxisOf(lo, v.axisY) == AxisOf(hi, v.axisY);
}

void RowPasteRange(int32_t row, Point3& lo, Point3& hi) {
  lo = PointTable(row, kMapMinSlot), hi = PointTable(row, kMapMaxSlot);
  const Point3& settings = PointTable(row, kMapSettingsSlot);
  if (settings.Y == 1 || !PasteRangeSpansNothing(lo, hi, settings.Z)) return;
  lo = ElementTable(row).BoundsMin, hi = ElementTable(row).BoundsMax;
}

void FitMapToPasteRange(int32_t row, MapFit variant) {
  if (!IsTableRow(row)) return;
  const int32_t view = ToIndex(PointTable(row, kMapSettingsSlot).Z);
  // A number too large for 16 bits becomes 0 instead of wrapping round to a valid view, and 0
  // takes the default exit below.
  ActiveView = int16_t(view >= -32768 && view <= 32767 ? view : 0);
  // A source box never chosen (SourceRangeSet 0) is the whole picture the
  // loader read, not the empty box of the unset slots.
  if (PointTable(row, kMapSettingsSlot).X == 1) {
    MapBoxX1 = PointTable(row, kSourceStartSlot).X, MapBoxY1 = PointTable(row, kSourceStartSlot).Y;
    MapBoxX2 = PointTable(row, kSourceEndSlot).X, MapBoxY2 = PointTable(row, kSourceEndSlot).Y;
  } else {
    MapBoxX1 = MapBoxDefault[0], MapBoxY1 = MapBoxDefault[1], MapBoxX2 = MapBoxDefault[2], MapBoxY2 = MapBoxDefault[3];
  }
  Point3 lo, hi;
  RowPasteRange(row, lo, hi);
  PasteMinX = variant == MapFit::P ? float(lo.X * kPi) : lo.X;
  PasteMinY = lo.Y, PasteMinZ = lo.Z;
  PasteMaxX = hi.X, PasteMaxY = hi.Y, PasteMaxZ = hi.Z;
  MapBoxWidth = MapBoxX2 - MapBoxX1;
  MapBoxHeight = MapBoxY2 - MapBoxY1;
  MapBoxCentreX = MapBoxX1 + MapBoxWidth / 2;
  MapBoxCentreY = MapBoxY1 + MapBoxHeight / 2;

  const float midX = PasteMinX + (PasteMaxX - PasteMinX) / 2;
  const float midY = PasteMinY + (PasteMaxY - PasteMinY) / 2;
  const float midZ = PasteMinZ + (PasteMaxZ - PasteMinZ) / 2;
  float spanU = 0, spanV = 0;
  switch (ActiveView) {
    case 1:
      spanU = PasteMaxX - PasteMinX, spanV = PasteMaxZ - PasteMinZ;
      PasteCentreX = midX, PasteCentreZ = midZ;
      break;
    case 2:
      spanU = PasteMaxX - PasteMinX, spanV = PasteMaxY - PasteMinY;
      PasteCentreX = midX, PasteCentreY = midY;
      if (variant == MapFit::W) {
        // The span is the body's whole circumference, so one full turn covers one box width:
        // radius 10 gives about 62.8.
        spanU = float(2 * kPi * MapWrapRadius);
        PasteCentreX = spanU / 2 + PasteMinX;
      }
      break;
    case 3:
      spanU = PasteMaxZ - PasteMinZ, spanV = PasteMaxY - PasteMinY;
      PasteCentreZ = midZ, PasteCentreY = midY;
      break;
    // Leaves before the spans and scales are written, so those keep their earlier values.
    default: return;
  }
  // A flat range has no scale; one unit keeps the picture finite.
  if (spanU == 0) spanU = 1;
  if (spanV == 0) spanV = 1;
  PasteWidth = spanU, PasteHeight = spanV;
  // Picture units per model unit: a box 200 wide over a span of 50 gives 4.
  MapScaleH = MapBoxWidth / PasteWidth;
  MapScaleV = MapBoxHeight / PasteHeight;
}

}  // namespace selkirn
