// Stand-in until the element edits are built: the row changes of the copy,
// move, scale and rotate of the top view and their result drawing.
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

// The row as it is now, by its kind, with the copy pen.
void DrawRowTop(int32_t row, platform::Color c) {
  const ViewDescriptor& v = TopView();
  v.Picture().DrawMode = platform::DrawCopyPen;
  if (PrepareRowInView(v, row)) DrawRowByKind(v, row, c);
}

// The row's outline before the edit, from the newest undo slot, at the
// row's position.
void DrawPreviousOutlineTop(int32_t row) {
  const int slot = std::clamp<int>(UndoNewest, 0, kLastUndoSlot);
  const int32_t n = std::clamp(ToIndex(UndoPoints(slot, 0).Z), 0, kLastPointSlot);
  const ViewDescriptor& v = TopView();
  v.Picture().DrawMode = platform::DrawCopyPen;
  if (!PrepareRowInView(v, row)) return;
  DrawMappedPolyline(v, n, KindIs(UndoPoints(slot, 0).X, KindClosedPolygon), kLightGrey, v.Hidden(kHiddenStored),
                     [slot](int32_t j) -> const Point3& { return UndoPoints(slot, j); });
}

void EraseBaseMarkerAndBox() {
  ViewEditState& e = TopEdit();
  DrawPivotMarker(e, e.basePointX, e.basePointY);
  DrawRubberCorners(e);
}

}  // namespace

bool CopyElementTop(float dX, float dZ, int32_t row) {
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
  for (int32_t k = 1; k <= PointSlotsOf(copy); ++k) {
    PointTable(copy, k).X += dX;
    PointTable(copy, k).Z += dZ;
  }
  if (parent > 0) ChildCountOf(parent) += 1;
  RebuildNodeTree();
  DrawRowTop(copy, kRed);
  EraseBaseMarkerAndBox();
  return true;
}

void MoveElementTop(float dX, float dZ, int32_t row) {
  if (!IsTableRow(row)) return;
  for (int32_t k = 1; k <= PointSlotsOf(row); ++k) {
    PointTable(row, k).X += dX;
    PointTable(row, k).Z += dZ;
  }
  DrawPreviousOutlineTop(row);
  DrawRowTop(row, kRed);
  EraseBaseMarkerAndBox();
}

void ScaleElementTop(int32_t row) {
  if (!IsTableRow(row)) return;
  const ViewEditState& e = TopEdit();
  SetViewCentre(e.view);
  const Point3& at = ElementTable(row).Position;
  const double px = (e.basePointX - ViewCentreXTop - ViewPanX) / ViewZoom - at.X;
  const double pz = (e.basePointY - ViewCentreYTop - ViewPanZ) / ViewZoom - at.Z;
  for (int32_t k = 1; k <= PointSlotsOf(row); ++k) {
    Point3& p = PointTable(row, k);
    p.X = float(px + PivotScaleFactor * (p.X - px));
    p.Z = float(pz + PivotScaleFactor * (p.Z - pz));
  }
  DrawPreviousOutlineTop(row);
  DrawRowTop(row, kRed);
}

void RotateElementTop(float a, float b, float c, int32_t row) {
  if (!IsTableRow(row)) return;
  const ViewEditState& e = TopEdit();
  SetViewCentre(e.view);
  const Point3& at = ElementTable(row).Position;  // the points turn where they are drawn
  for (int32_t k = 1; k <= PointSlotsOf(row); ++k) {
    Point3& p = PointTable(row, k);
    float u = ViewCentreXTop + ViewZoom * (p.X + at.X) + ViewPanX - e.basePointX;
    float y = p.Y;
    float v = ViewCentreYTop + ViewZoom * (p.Z + at.Z) + ViewPanZ - e.basePointY;
    RotatePointZXY(u, y, v, a, b, c);
    p.X = (e.basePointX + u - ViewCentreXTop - ViewPanX) / ViewZoom - at.X;
    p.Y = y;
    p.Z = (e.basePointY + v - ViewCentreYTop - ViewPanZ) / ViewZoom - at.Z;
  }
  DrawPreviousOutlineTop(row);
  DrawRowTop(row, kRed);
}

}  // namespace selkirn
