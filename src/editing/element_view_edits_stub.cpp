// Stand-in until the element edits are built: the row changes of the copy,
// move, scale and rotate in a view and their result drawing.
#include "editing/element_view_edits.h"

#include <algorithm>

#include "editing/undo_history.h"
#include "geometry/rotation.h"
#include "interaction/top_view_blocks.h"
#include "model/messages.h"
#include "model/row_ops.h"
#include "model/solid_rows.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/controls.h"
#include "views/element_drawing.h"
#include "views/redraw_polyline.h"
#include "views/view_mapping.h"

namespace selkirn {
namespace {

constexpr platform::Color kRed = platform::RGB(255, 0, 0);
constexpr platform::Color kLightGrey = platform::RGB(224, 224, 224);

ViewEditState& EditOf(OrthoView view) {
  return view == OrthoView::Front ? FrontEdit() : view == OrthoView::Side ? SideEdit() : TopEdit();
}

// The row as it is now, by its kind, with the copy pen.
void DrawRowInView(const ViewDescriptor& v, int32_t row, platform::Color c) {
  v.Picture().DrawMode = platform::DrawCopyPen;
  if (PrepareRowInView(v, row)) DrawRowByKind(v, row, c);
}

// The row's outline before the edit, from the newest undo slot, at the
// row's position.
void DrawPreviousOutline(const ViewDescriptor& v, int32_t row) {
  const int slot = std::clamp<int>(UndoNewest, 0, kLastUndoSlot);
  const int32_t n = std::clamp(ToIndex(UndoPoints(slot, 0).Z), 0, kLastPointSlot);
  v.Picture().DrawMode = platform::DrawCopyPen;
  if (!PrepareRowInView(v, row)) return;
  DrawMappedPolyline(v, n, KindIs(UndoPoints(slot, 0).X, KindClosedPolygon), kLightGrey, v.Hidden(kHiddenStored),
                     [slot](int32_t j) -> const Point3& { return UndoPoints(slot, j); });
}

void EraseBaseMarkerAndBox(ViewEditState& e) {
  DrawPivotMarker(e, e.basePointX, e.basePointY);
  DrawRubberCorners(e);
}

// Moves points 1.. of the row by the screen offset along the view's axes.
void OffsetPoints(const ViewDescriptor& v, int32_t row, float across, float down) {
  for (int32_t k = 1; k <= PointSlotsOf(row); ++k) {
    Point3& p = PointTable(row, k);
    AxisOf(p, v.axisX) += v.signX * across;
    AxisOf(p, v.axisY) += v.signY * down;
  }
}

// The model value, relative to the row's position, of a pixel on one of
// the view's axes.
double ModelOfPixel(const ViewDescriptor& v, bool across, float pixel, float position) {
  const int8_t axis = across ? v.axisX : v.axisY;
  const float sign = across ? v.signX : v.signY, centre = across ? v.centreX : v.centreY;
  return (sign * pixel - sign * centre - ViewPanOn(axis)) / ViewZoom - position;
}

}  // namespace

bool CopyElementInView(OrthoView view, float across, float down, int32_t row) {
  if (!IsModelRow(row)) return false;
  int32_t parent = 0;
  if (ElementTable(row).ElementType == TypeMember) {
    parent = NearestSolidHeadAbove(row, 200);
    if (parent > 0 && ElementTable(parent).CurveFlag == 1) {
      Refuse("ベジェ立体の場合は対応外");
      return Refuse("立体に作成後実行して下さい。");
    }
    if (parent <= 0) {
      Refuse("構成体が大きすぎます｡");
      EditMode = 0;
      InputState = 0;
      return false;
    }
  }
  if (!RowsFit(1) || !ShiftElementRows(row + 1, 1)) return false;
  MoveRow(row, row + 1);
  const int32_t copy = row + 1;
  const ViewDescriptor& v = ViewOf(view);
  OffsetPoints(v, copy, across, down);
  if (parent > 0) ChildCountOf(parent) += 1;
  RebuildNodeTree();
  DrawRowInView(v, copy, kRed);
  EraseBaseMarkerAndBox(EditOf(view));
  return true;
}

void MoveElementInView(OrthoView view, float across, float down, int32_t row) {
  if (!IsTableRow(row)) return;
  const ViewDescriptor& v = ViewOf(view);
  OffsetPoints(v, row, across, down);
  DrawPreviousOutline(v, row);
  DrawRowInView(v, row, kRed);
  EraseBaseMarkerAndBox(EditOf(view));
}

void ScaleElementInView(OrthoView view, int32_t row) {
  if (!IsTableRow(row)) return;
  const ViewEditState& e = EditOf(view);
  const ViewDescriptor& v = e.view;
  SetViewCentre(v);
  const Point3& at = ElementTable(row).Position;
  const double pa = ModelOfPixel(v, true, e.basePointX, AxisOf(at, v.axisX));
  const double pb = ModelOfPixel(v, false, e.basePointY, AxisOf(at, v.axisY));
  for (int32_t k = 1; k <= PointSlotsOf(row); ++k) {
    Point3& p = PointTable(row, k);
    AxisOf(p, v.axisX) = float(pa + PivotScaleFactor * (AxisOf(p, v.axisX) - pa));
    AxisOf(p, v.axisY) = float(pb + PivotScaleFactor * (AxisOf(p, v.axisY) - pb));
  }
  DrawPreviousOutline(v, row);
  DrawRowInView(v, row, kRed);
}

// The points turn where they are drawn: their screen offsets from the pivot
// (upwards positive where the view's axis points up) with the hidden axis
// as it is, turned by RotatePointZXY.
void RotateElementInView(OrthoView view, float a, float b, float c, int32_t row) {
  if (!IsTableRow(row)) return;
  const ViewEditState& e = EditOf(view);
  const ViewDescriptor& v = e.view;
  SetViewCentre(v);
  const Point3& at = ElementTable(row).Position;
  for (int32_t k = 1; k <= PointSlotsOf(row); ++k) {
    Point3& p = PointTable(row, k);
    float q[3] = {p.X, p.Y, p.Z};
    const float sx = PixelOfModel(v, true, AxisOf(p, v.axisX) + AxisOf(at, v.axisX));
    const float sy = PixelOfModel(v, false, AxisOf(p, v.axisY) + AxisOf(at, v.axisY));
    q[v.axisX] = v.signX * (sx - e.basePointX);
    q[v.axisY] = v.signY * (sy - e.basePointY);
    RotatePointZXY(q[0], q[1], q[2], a, b, c);
    AxisOf(p, v.axisX) = float(ModelOfPixel(v, true, e.basePointX + v.signX * q[v.axisX], AxisOf(at, v.axisX)));
    AxisOf(p, v.axisY) = float(ModelOfPixel(v, false, e.basePointY + v.signY * q[v.axisY], AxisOf(at, v.axisY)));
    AxisOf(p, v.hiddenAxis) = q[v.hiddenAxis];
  }
  DrawPreviousOutline(v, row);
  DrawRowInView(v, row, kRed);
}

bool CopyElementTop(float dX, float dZ, int32_t row) { return CopyElementInView(OrthoView::Top, dX, dZ, row); }
void MoveElementTop(float dX, float dZ, int32_t row) { MoveElementInView(OrthoView::Top, dX, dZ, row); }
void ScaleElementTop(int32_t row) { ScaleElementInView(OrthoView::Top, row); }
void RotateElementTop(float a, float b, float c, int32_t row) { RotateElementInView(OrthoView::Top, a, b, c, row); }
bool CopyElementFront(float dX, float dY, int32_t row) { return CopyElementInView(OrthoView::Front, dX, dY, row); }
void MoveElementFront(float dX, float dY, int32_t row) { MoveElementInView(OrthoView::Front, dX, dY, row); }
void ScaleElementFront(int32_t row) { ScaleElementInView(OrthoView::Front, row); }
void RotateElementFront(float a, float b, float c, int32_t row) { RotateElementInView(OrthoView::Front, a, b, c, row); }

}  // namespace selkirn
