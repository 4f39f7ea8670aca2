// The element edits of the orthographic views. One procedure per edit over
// the view's edit state; the Top/Front/Side members only put their
// arguments into the view's across/down order.
//
// Index:
//   [SECTION] Rows the edits act on, and the copy's insertion
//   [SECTION] After-edit drawing
//   [SECTION] Move and copy
//   [SECTION] Rotate and scale about the base point
#include "editing/element_view_edits.h"

#include <cmath>

#include "editing/element_offsets.h"
#include "editing/point_memory.h"
#include "editing/undo_history.h"
#include "geometry/rotation.h"
#include "interaction/top_view_blocks.h"
#include "model/bounds.h"
#include "model/messages.h"
#include "model/row_ops.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/controls.h"
#include "views/redraw_polyline.h"
#include "views/view_mapping.h"

namespace selkirn {

//-----------------------------------------------------------------------------
// [SECTION] Rows the edits act on, and the copy's insertion
//-----------------------------------------------------------------------------

namespace {

constexpr platform::Color kRed = platform::RGB(255, 0, 0);
constexpr platform::Color kLightGrey = platform::RGB(224, 224, 224);
constexpr platform::Color kCyan = platform::RGB(0, 255, 255);
constexpr int32_t kOwnerReach = 200;  // rows a member may lie below its owner

// The owner of member row r: the nearest solid or group node within the
// 200 rows above it. 0 after a refusal (its messages shown).
int32_t OwnerOfMember(int32_t r) {
  for (int32_t k = r - 1;; --k) {
    if (k <= 0 || k < r - kOwnerReach) {
      Refuse("構成体が大きすぎます｡");
      EditMode = ModeIdle;
      InputState = 0;
      return 0;
    }
    const int16_t type = ElementTable(k).ElementType;
    if (type == TypeBezierSolid) {
      Refuse("ベジェ立体の場合は対応外");
      Refuse("立体に作成後実行して下さい。");
      return 0;
    }
    if (type == TypeSolid || type == TypeGroup) return k;
  }
}

// Points 1..n of the row as the edits read them: the count held to the slots.
int32_t EditedPointCount(int32_t row) {
  const int32_t n = PointSlotsOf(row);
  CurrentPointCount = float(n);
  SetRowOffsetOf(row);
  return n;
}

}  // namespace

bool IsElementEditRow(int32_t row) {
  if (row < 2 || !IsModelRow(row)) return false;
  const int16_t type = ElementTable(row).ElementType;
  return type == TypeElement || type == TypeMember;
}

bool InsertElementCopy(int32_t row) {
  if (!IsElementEditRow(row)) return Refuse(kNoElementSelected);
  if (!RowsFit(1)) return false;
  int32_t owner = 0;
  if (ElementTable(row).ElementType == TypeMember && (owner = OwnerOfMember(row)) == 0) return false;
  if (!ShiftElementRows(row + 1, 1)) return false;
  MoveRow(row, row + 1);  // the whole record, the animation fields included
  if (owner > 0) ChildCountOf(owner) += 1;
  TreeRowCount = int16_t(ToIndex(RowCount));
  return true;
}

//-----------------------------------------------------------------------------
// [SECTION] After-edit drawing
//-----------------------------------------------------------------------------

namespace {

// The outline of the row before the edit: its points as the undo history
// knows them from before the action, as many as the row has now, at the
// row's position.
void DrawPreviousOutline(const ViewDescriptor& v, int32_t row, bool closed) {
  const int32_t n = EditedPointCount(row);
  v.Picture().DrawMode = platform::DrawCopyPen;
  DrawMappedPolyline(v, n, closed, kLightGrey, HiddenAxis::Stored,
                     [row](int32_t j) -> const Point3& { return KnownPointOf(row, j); });
}

// Old outline grey, new red, in the view of the edit.
void DrawBeforeAndAfter(const ViewDescriptor& v, int32_t row, bool closed) {
  DrawPreviousOutline(v, row, closed);
  DrawEditedOutline(v, row, closed, kRed);
}

}  // namespace

void DrawEditedOutline(const ViewDescriptor& v, int32_t row, bool closed, platform::Color colour) {
  const int32_t n = EditedPointCount(row);
  v.Picture().DrawMode = platform::DrawCopyPen;
  DrawMappedPolyline(v, n, closed, colour, HiddenAxis::Stored,
                     [row](int32_t j) -> const Point3& { return PointTable(row, j); });
}

void DrawTwoClickMarks(ViewEditState& e) {
  platform::PictureBox& picture = e.view.Picture();
  picture.DrawMode = platform::DrawXorPen;
  const float h = HandleHalfSize;
  picture.Box(e.basePointX - h, e.basePointY - h, e.basePointX + h, e.basePointY + h, kCyan, true);
  DrawRubberCorners(e);
}

//-----------------------------------------------------------------------------
// [SECTION] Move and copy
//-----------------------------------------------------------------------------

namespace {

// Adds the screen drag to the view's two axes of points 1..n, each sum in
// double and stored single.
void DragPoints(const ViewDescriptor& v, int32_t row, double across, double down) {
  const int32_t n = PointSlotsOf(row);
  for (int32_t k = 1; k <= n; ++k) {
    Point3& p = PointTable(row, k);
    AxisOf(p, v.axisX) = float(AxisOf(p, v.axisX) + v.signX * across);
    AxisOf(p, v.axisY) = float(AxisOf(p, v.axisY) + v.signY * down);
  }
}

}  // namespace

void MoveElementInView(ViewEditState& e, double across, double down, int32_t row) {
  if (!IsElementEditRow(row)) return;
  EditedPointCount(row);
  DragPoints(e.view, row, across, down);
  MeasureRowBoxes(row, row);
  DrawBeforeAndAfter(e.view, row, false);
  DrawTwoClickMarks(e);
}

bool CopyElementInView(ViewEditState& e, double across, double down, int32_t row) {
  if (!InsertElementCopy(row)) return false;
  const int32_t copy = row + 1;
  DragPoints(e.view, copy, across, down);
  MeasureRowBoxes(copy, copy);
  DrawEditedOutline(e.view, copy, true, kRed);
  DrawTwoClickMarks(e);
  RebuildNodeTree();
  return true;
}

void MoveElementTop(double dX, double dZ, int32_t row) { MoveElementInView(TopEdit(), dX, dZ, row); }
void MoveElementFront(double dX, double dDown, double row) { MoveElementInView(FrontEdit(), dX, dDown, ToIndex(row)); }
void MoveElementSide(double dY, double dZ, double row) { MoveElementInView(SideEdit(), -dZ, -dY, ToIndex(row)); }

bool CopyElementTop(double h, double v, int32_t row) { return CopyElementInView(TopEdit(), h, v, row); }
bool CopyElementFront(double h, double v, double row) { return CopyElementInView(FrontEdit(), h, v, ToIndex(row)); }
bool CopyElementSide(double v, double h, double row) { return CopyElementInView(SideEdit(), h, v, ToIndex(row)); }

//-----------------------------------------------------------------------------
// [SECTION] Rotate and scale about the base point
//-----------------------------------------------------------------------------

namespace {

// The pivot frame of a view: offsets in pixels from the base point along
// the two model axes the view shows, in the axes' own directions.
struct PivotFrame {
  const ViewDescriptor& v;
  double pivot[3];  // w of the base point on the view's two axes
  double pan[3];
  Point3 position;

  PivotFrame(const ViewEditState& e, int32_t row)
      : v(e.view), pivot{0, 0, 0}, pan{ViewPanX, ViewPanY, ViewPanZ}, position(DrawnPositionOf(row)) {
    pivot[v.axisX] = v.signX * (double(e.basePointX) - v.centreX);
    pivot[v.axisY] = v.signY * (double(e.basePointY) - v.centreY);
  }
  double Offset(const Point3& p, int8_t a) const {
    return ViewZoom * (double(AxisOf(p, a)) + AxisOf(position, a)) + pan[a] - pivot[a];
  }
  float Back(int8_t a, double d) const { return float((pivot[a] + d - pan[a]) / ViewZoom - AxisOf(position, a)); }
};

// Maps the offsets of each point from the pivot, with the third coordinate
// in model units, through `turn`, and stores the result.
template <class Turn>
void TurnAboutPivot(const ViewEditState& e, int32_t row, Turn&& turn) {
  const PivotFrame f(e, row);
  const int8_t ax = f.v.axisX, ay = f.v.axisY;
  const int32_t n = PointSlotsOf(row);
  for (int32_t k = 1; k <= n; ++k) {
    Point3& p = PointTable(row, k);
    double q[3] = {p.X, p.Y, p.Z};
    q[ax] = f.Offset(p, ax);
    q[ay] = f.Offset(p, ay);
    turn(q);
    const float hidden = float(q[f.v.hiddenAxis]);
    AxisOf(p, ax) = f.Back(ax, q[ax]);
    AxisOf(p, ay) = f.Back(ay, q[ay]);
    AxisOf(p, f.v.hiddenAxis) = hidden;
  }
}

}  // namespace

void RotateElementInView(ViewEditState& e, double a, double b, double c, int32_t row) {
  if (!IsElementEditRow(row) || PointSlotsOf(row) == 0) return;
  TurnAboutPivot(e, row, [a, b, c](double (&q)[3]) {
    RotatePointZXY(q[0], q[1], q[2], a, b, c);
    q[0] = float(q[0]), q[1] = float(q[1]);  // x and y come back single, z double
  });
  MeasureRowBoxes(row, row);
  DrawBeforeAndAfter(e.view, row, !KindIs(MemberKindOf(row), KindOpenLine));
}

void ScaleElementInView(ViewEditState& e, int32_t row) {
  if (!IsElementEditRow(row) || PointSlotsOf(row) == 0) return;
  // No preview yet, or a reference on the pivot: the element keeps its size.
  const double f = std::isfinite(PivotScaleFactor) ? PivotScaleFactor : 1;
  const int8_t hidden = e.view.hiddenAxis;
  TurnAboutPivot(e, row, [f, hidden](double (&q)[3]) {
    for (int a = 0; a < 3; ++a)
      if (a != hidden) q[a] *= f;
  });
  MeasureRowBoxes(row, row);
  DrawBeforeAndAfter(e.view, row, true);
}

void RotateElementTop(double a, double b, double c, int32_t row) { RotateElementInView(TopEdit(), a, b, c, row); }
void RotateElementFront(double a, double b, double c, double row) {
  RotateElementInView(FrontEdit(), a, b, c, ToIndex(row));
}
void RotateElementSide(double a, double b, double c, double row) {
  RotateElementInView(SideEdit(), a, b, c, ToIndex(row));
}
void ScaleElementTop(int32_t row) { ScaleElementInView(TopEdit(), row); }
void ScaleElementFront(double row) { ScaleElementInView(FrontEdit(), ToIndex(row)); }
void ScaleElementSide(double row) { ScaleElementInView(SideEdit(), ToIndex(row)); }

}  // namespace selkirn
