// The object and line palette Form37 "物体修正": line and column picks and
// fixes, the object edits, the point and line memory with its transfers,
// the edge split and join, and the numeric dialogs.
//
// Index:
//   [SECTION] Picks and fixes
//   [SECTION] Point and line memory
//   [SECTION] Edge split and join
//   [SECTION] Buttons
#include <algorithm>

#include "editing/line_fix_drawing.h"
#include "editing/form13.h"
#include "editing/numeric_dialogs.h"
#include "editing/point_memory.h"
#include "geometry/nets.h"
#include "interaction/palette_commands.h"
#include "interaction/palettes.h"
#include "model/messages.h"
#include "model/solid_rows.h"
#include "model/solids.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "views/form1.h"
#include "views/persp.h"
#include "views/redraw.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

std::string NumberText(double v) { return platform::DoubleToText(v); }

}  // namespace

//-----------------------------------------------------------------------------
// [SECTION] Picks and fixes
//-----------------------------------------------------------------------------

void StartLineSelect() {
  EditMode = ControlLineDisplay == 1 ? ModeSelectControlLine : ModeSelectLine;
  DragState = 0;
  ShowStatus("マウスドラッグで選択された横線を選ぶ（ドラッグ枠内選定）");
}

void StartColumnSelect() {
  EditMode = ModeSelectColumn;
  DragState = 0;
  ShowStatus("ポリゴンの縦ラインを選択する");
}

void StartColumnFix() {
  EditMode = ModeEditColumn;
  ShowStatus("ポリゴンの選択された縦ラインを修正する");
  DrawVerticalLineHandlesTop(SelectedRow, SelectedPoint);
  DrawVerticalLineHandlesFront(SelectedRow, SelectedPoint);
  DrawVerticalLineHandlesSide(SelectedRow, SelectedPoint);
}

void StartEdgeSelect() {
  EditMode = ModeSelectEdge;
  DragState = 0;
  ShowStatus("ラインの中の構成要素１本を選ぶ（ドラッグ）");
}

//-----------------------------------------------------------------------------
// [SECTION] Point and line memory
//-----------------------------------------------------------------------------
// A Bezier member's points have their knots in the member's knot control
// row, point k at column 3k - 2.

namespace {

// Points 1..80; slot 0 is the row's header (kind, solid number, count),
// which a point transfer must never overwrite.
bool IsPointSlot(int32_t k) { return k >= 1 && k <= kLastPointSlot; }

// The knot control point of point k of `row` in the current Bezier solid,
// or nullptr when there is none inside the grid.
Point3* KnotOfPoint(int32_t row, int32_t k) {
  const int32_t g = KnotGridRowOf(row);
  const int32_t column = KnotControlIndex(k);
  if (g < 0 || column < 0 || column > kLastGridColumn) return nullptr;
  return &ControlGrid(g, column);
}

}  // namespace

void RememberSelectedPoint() {
  const int32_t r = ToIndex(SelectedRow), k = ToIndex(SelectedPoint);
  if (IsTableRow(r) && IsPointSlot(k)) {
    SavedPoint = PointTable(r, k);
    if (CurrentRowIsBezier())
      if (const Point3* knot = KnotOfPoint(r, k)) ControlCopyBuffer(1) = *knot;
  }
  CopySourceRow = r;
  CopySourcePoint = k;
  CopySourceSet = true;
}

void TransferSavedPoint() {
  const int32_t r = ToIndex(SelectedRow), k = ToIndex(SelectedPoint);
  if (IsTableRow(r) && IsPointSlot(k)) {
    PointTable(r, k) = SavedPoint;
    if (CurrentRowIsBezier())
      if (Point3* knot = KnotOfPoint(r, k)) *knot = ControlCopyBuffer(1);
  }
  RedrawFourViews();
}

void TransferRememberedLine() {
  const int32_t r = ToIndex(SelectedRow);
  if (IsTableRow(r)) {
    PointTable(r, kHeaderSlot) = PointCopyBuffer(0);
    const int32_t n = PointSlotsOf(r);
    for (int32_t i = 1; i <= n; ++i) PointTable(r, i) = PointCopyBuffer(i);
    if (CurrentRowIsBezier()) {
      const int32_t g = KnotGridRowOf(r);
      const int32_t m = std::clamp(ToIndex(CurrentSolidColumns), 0, kLastGridColumn);
      if (g >= 0)
        for (int32_t j = 0; j <= m; ++j) ControlGrid(g, j) = ControlCopyBuffer(j);
    }
  }
  RedrawFourViews();
}

//-----------------------------------------------------------------------------
// [SECTION] Edge split and join
//-----------------------------------------------------------------------------
// Edge k of a row runs from point k to point k + 1. A ring of a solid is
// changed with all the rings of its solid, at the same edge number.

namespace {

constexpr const char* kRowFull = "点数が８０に達しているので分割できません";
constexpr const char* kRingClosingEdge = "立体の閉じ目の縁は分割できません";

int32_t MemberCountOf(int32_t solid) { return std::clamp(ToIndex(ChildCountOf(solid)), 0, kLastRow - solid); }

// Inserts the midpoint of edge k (1..n-1) as point k + 1.
void SplitInnerEdge(int32_t row, int32_t k) {
  const int32_t n = PointSlotsOf(row);
  const Point3 a = PointTable(row, k), b = PointTable(row, k + 1);
  const Point3 h{(b.X - a.X) / 2, (b.Y - a.Y) / 2, (b.Z - a.Z) / 2};
  for (int32_t i = n; i >= k + 1; --i) PointTable(row, i + 1) = PointTable(row, i);
  PointTable(row, k + 1) = {a.X + h.X, a.Y + h.Y, a.Z + h.Z};
  PointCountOf(row) = float(n + 1);
}

// Removes point k + 1 (k in 1..n-2).
void JoinAtEdge(int32_t row, int32_t k) {
  const int32_t n = PointSlotsOf(row);
  for (int32_t i = k; i <= n - 2; ++i) PointTable(row, i + 1) = PointTable(row, i + 2);
  PointCountOf(row) = float(n - 1);
}

void SplitElementEdge(int32_t r, int32_t k) {
  const int32_t n = PointSlotsOf(r);
  const bool closingEdge = MemberKindOf(r) == float(KindClosedPolygon) && k == n && n >= 1;
  if (!closingEdge && (k < 1 || k >= n)) return;  // no such edge
  if (n >= kLastPointSlot) {
    Refuse(kRowFull);
    return;
  }
  if (closingEdge) {
    const Point3 last = PointTable(r, n), first = PointTable(r, 1);
    PointTable(r, n + 1) = {last.X + (first.X - last.X) / 2, last.Y + (first.Y - last.Y) / 2,
                            last.Z + (first.Z - last.Z) / 2};
    PointCountOf(r) = float(n + 1);
    MarkThreePointsAllViews(r, n);  // the old last point, the new one and point 1
    return;
  }
  SplitInnerEdge(r, k);
  MarkThreePointsAllViews(r, k);
}

void SplitRingEdges(int32_t r, int32_t k) {
  const int32_t p = NearestSolidHeadAbove(r);
  if (p == 0 || k < 1) return;
  const int32_t c = MemberCountOf(p);
  // Every ring is checked before the first one changes.
  for (int32_t q = p + 1; q <= p + c; ++q) {
    const int32_t n = PointSlotsOf(q);
    if (k >= n) {
      Refuse(kRingClosingEdge);
      return;
    }
    if (n >= kLastPointSlot) {
      Refuse(kRowFull);
      return;
    }
  }
  for (int32_t q = p + 1; q <= p + c; ++q) {
    SplitInnerEdge(q, k);
    MarkThreePointsAllViews(q, k);
  }
  if (ElementTable(p).ElementType == TypeBezierSolid) RebuildBezierSolid(p);
}

void JoinRingEdges(int32_t r, int32_t k) {
  const int32_t p = NearestSolidHeadAbove(r);
  if (p == 0) return;
  const int32_t c = MemberCountOf(p);
  for (int32_t q = p + 1; q <= p + c; ++q) {
    if (k > PointSlotsOf(q) - 2) continue;  // a shorter ring has no such pair of edges
    JoinAtEdge(q, k);
    DrawSegmentAllViews(q, k);
  }
  if (ElementTable(p).ElementType == TypeBezierSolid) RebuildBezierSolid(p);
}

}  // namespace

void SplitSelectedEdge() {
  ShowStatus("選択されたエッジ（構成要素１本）を２分割する");
  const int32_t r = ToIndex(SelectedRow), k = ToIndex(SelectedPoint);
  if (!IsTableRow(r)) return;
  const int16_t type = ElementTable(r).ElementType;
  if (type == TypeElement) SplitElementEdge(r, k);
  if (type == TypeMember) SplitRingEdges(r, k);
}

void JoinSelectedEdges() {
  ShowStatus("選択された線と次の線とをつなぐ");
  const int32_t r = ToIndex(SelectedRow), k = ToIndex(SelectedPoint);
  if (!IsTableRow(r) || k < 1 || k > PointSlotsOf(r) - 2) return;
  const int16_t type = ElementTable(r).ElementType;
  if (type == TypeElement) {
    JoinAtEdge(r, k);
    DrawSegmentAllViews(r, k);
  }
  if (type == TypeMember) JoinRingEdges(r, k);
}

//-----------------------------------------------------------------------------
// [SECTION] Buttons
//-----------------------------------------------------------------------------

void ObjectPaletteWindow::WireButtons() {
  Command1.Click = [] { StartLineSelect(); };
  Command2.Click = [] { StartLineFix(); };
  Command3.Click = [] { StartColumnSelect(); };
  Command4.Click = [] { StartColumnFix(); };
  Command5.Click = [] { Form13.Show(); };
  Command6.Click = [] { StartObjectEdit(ModeRotateObject); };
  Command7.Click = [] { StartObjectEdit(ModeScaleObject); };
  Command8.Click = [] { StartObjectEdit(ModeMoveObject); };
  Command9.Click = [] { StartObjectEdit(ModeCopyObject); };
  Command10.Click = [] { StartObjectEdit(ModePlaceObject); };
  Command11.Click = [] { RememberSelectedPoint(); };
  Command12.Click = [] { TransferSavedPoint(); };
  Command13.Click = [] {
    Form24.Show();
    Form24.Text(1).SetText(NumberText(CopySourceRow));
    Form24.Text(2).SetText(NumberText(CopySourcePoint));
    Form24.Text(3).SetText(NumberText(SelectedRow));
  };
  Command14.Click = [] { RememberAllPoints(); };
  Command15.Click = [] { TransferRememberedLine(); };
  Command16.Click = [] { ShowPartialCopyWindow(); };
  Command17.Click = [] { Form21.Show(); };
  Command18.Click = [] {
    Form23.Show();
    Form23.Text(3).SetText(NumberText(SelectedRow));
    Form23.Text(4).SetText(NumberText(CopySourceRow));
    Form23.Text(1).SetText("1");
    Form23.Text(2).SetText("1");
  };
  Command19.Click = [] {
    Form22.Show();
    const int32_t r = ToIndex(SelectedRow), k = ToIndex(SelectedPoint);
    const Point3 p = IsTableRow(r) && IsPointSlot(k) ? PointTable(r, k) : Point3{};
    Form22.Text(1).SetText(NumberText(SelectedRow));
    Form22.Text(2).SetText(NumberText(SelectedPoint));
    Form22.Text(3).SetText(platform::SingleToText(p.X));
    Form22.Text(4).SetText(platform::SingleToText(p.Y));
    Form22.Text(5).SetText(platform::SingleToText(p.Z));
  };
  Command20.Click = [] {
    Form25.Show();
    Form25.Text(2).SetText(NumberText(SelectedRow));
    Form25.Text(3).SetText(NumberText(SelectedPoint));
  };
  Command21.Click = [] {
    Form27.Show();
    Form27.Text(1).SetText(NumberText(SelectedRow));
    Form27.Text(2).SetText("1");
    Form27.Text(3).SetText("1");
    Form27.Text(4).SetText("0");
  };
  Command22.Click = [] { StartEdgeSelect(); };
  Command23.Click = [] { SplitSelectedEdge(); };
  Command24.Click = [] { JoinSelectedEdges(); };
  Command25.Click = [] {
    Form26.Show();
    Form26.Text(1).SetText(NumberText(CurrentRow));
    Form26.Text(2).SetText(NumberText(SelectedPoint));
    Form26.Text(4).SetText("1");
  };
}

}  // namespace selkirn
