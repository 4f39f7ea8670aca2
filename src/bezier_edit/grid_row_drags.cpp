// The drag of one control point on any row of the current Bezier solid's
// net (ControlLineDisplay 1: knot rows and the handle rows between them
// alike), in the top, front and side views: one engine, three members.
//
// Index:
//   The members: what the views differ in
//   The plan of a step: window and carried columns
//   The step
//   Entry points
//
// A step touches the dragged grid row only. A knot carries its handles by
// its own offset on the two axes the view shows; a handle moves alone. The
// curves of the window are erased and drawn again with the XOR pen in the
// three views, each segment a stroke of its own in both passes, so that the
// next step's erase retraces exactly what this one drew.
#include <array>

#include "bezier_edit/bezier_edit_context.h"
#include "bezier_edit/bezier_point_drags.h"
#include "bezier_edit/drag_window.h"
#include "bezier_edit/handle_overlays.h"
#include "model/state.h"
#include "model/tables.h"
#include "views/persp_bezier_rows.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

//-----------------------------------------------------------------------------
// [SECTION] The members
//-----------------------------------------------------------------------------

struct GridRowMember {
  OrthoView own;
  ViewOrder samples;     // views each curve sample is drawn into, in order
  ViewOrder overlays;    // handle overlays, in order
  bool keepsPointCount;  // CurrentPointCount := Columns, saved around the overlays
  bool nodeAngles;       // the perspective row turned by the node's rotation
};

constexpr ViewOrder kCentres{OrthoView::Top, OrthoView::Side, OrthoView::Front};

constexpr GridRowMember kTop{OrthoView::Top,
                             {OrthoView::Top, OrthoView::Side, OrthoView::Front},
                             {OrthoView::Top, OrthoView::Front, OrthoView::Side},
                             true, false};
constexpr GridRowMember kFront{OrthoView::Front,
                               {OrthoView::Front, OrthoView::Top, OrthoView::Side},
                               {OrthoView::Front, OrthoView::Top, OrthoView::Side},
                               true, false};
// The side member holds the column count itself and leaves CurrentPointCount
// to what its overlays set.
constexpr GridRowMember kSide{OrthoView::Side,
                              {OrthoView::Side, OrthoView::Top, OrthoView::Front},
                              {OrthoView::Side, OrthoView::Front, OrthoView::Top},
                              false, true};

const GridRowMember& MemberOf(OrthoView view) {
  return view == OrthoView::Front ? kFront : view == OrthoView::Side ? kSide : kTop;
}

//-----------------------------------------------------------------------------
// [SECTION] The plan of a step
//-----------------------------------------------------------------------------

struct GridRowPlan {
  std::array<int32_t, 7> columns{};  // window items 1..m
  int m = 0;
  std::array<int32_t, 2> carried{};  // moved with a knot by its offset
  int carriedCount = 0;
  bool repeatsKnot1 = false;  // the last column is set to column 1 after the write

  void Window(std::initializer_list<int32_t> cols) {
    m = 0;
    for (int32_t col : cols) columns[m++] = col;
  }
  void Run(int32_t from, int length) {
    m = length;
    for (int i = 0; i < length; ++i) columns[i] = from + i;
  }
  void Carry(int32_t a, int32_t b = 0) {
    carried[carriedCount++] = a;
    if (b != 0) carried[carriedCount++] = b;
  }
};

// A closed row of N = 3K columns: the last knot is N - 2, the closing
// segment N - 2, N - 1, N and knot 1 again from column 1.
GridRowPlan PlanClosedWithoutRepeat(int32_t c, int32_t N) {
  GridRowPlan p;
  switch (ControlPointClass(c)) {
    case ControlClass::Knot:
      if (c == 1) p.Window({N - 2, N - 1, N, 1, 2, 3, 4}), p.Carry(2, N);
      else if (c == N - 2) p.Window({N - 5, N - 4, N - 3, N - 2, N - 1, N, 1}), p.Carry(c - 1, c + 1);
      else p.Run(c - 3, 7), p.Carry(c - 1, c + 1);
      break;
    case ControlClass::HandleAfter:
      if (c == N - 1) p.Window({N - 2, N - 1, N, 1});
      else p.Run(c - 1, 4);
      break;
    case ControlClass::HandleBefore:
      if (c == N) p.Window({N - 2, N - 1, N, 1});
      else p.Run(c - 2, 4);
      break;
    case ControlClass::None: break;
  }
  return p;
}

// A closed row of N = 3K + 1 columns, whose column N repeats knot 1 (the
// primitives build these): knot 1 takes the closing segment N - 3 .. N - 1
// before it and carries the handle N - 1 with handle 2, so that the closing
// tangent stays; its repeat follows it. c is never N here.
GridRowPlan PlanClosedWithRepeat(int32_t c, int32_t N) {
  GridRowPlan p;
  switch (ControlPointClass(c)) {
    case ControlClass::Knot:
      if (c == 1) p.Window({N - 3, N - 2, N - 1, 1, 2, 3, 4}), p.Carry(2, N - 1), p.repeatsKnot1 = true;
      else p.Run(c - 3, 7), p.Carry(c - 1, c + 1);
      break;
    case ControlClass::HandleAfter: p.Run(c - 1, 4); break;
    case ControlClass::HandleBefore: p.Run(c - 2, 4); break;
    case ControlClass::None: break;
  }
  return p;
}

// An open row of N = 3M + 1 columns: the end knots have one handle each.
GridRowPlan PlanOpen(int32_t c, int32_t N) {
  GridRowPlan p;
  switch (ControlPointClass(c)) {
    case ControlClass::Knot:
      if (c == 1) p.Run(1, 4), p.Carry(2);
      else if (c == N) p.Run(N - 3, 4), p.Carry(N - 1);
      else p.Run(c - 3, 7), p.Carry(c - 1, c + 1);
      break;
    case ControlClass::HandleAfter: p.Run(c - 1, 4); break;
    case ControlClass::HandleBefore: p.Run(c - 2, 4); break;
    case ControlClass::None: break;
  }
  return p;
}

bool PlanWithin(const GridRowPlan& p, int32_t N) {
  if (p.m == 0) return false;
  auto in = [N](int32_t col) { return col >= 1 && col <= N; };
  for (int i = 0; i < p.m; ++i)
    if (!in(p.columns[i])) return false;
  for (int i = 0; i < p.carriedCount; ++i)
    if (!in(p.carried[i])) return false;
  return true;
}

// The plan for column c, or none (m = 0) where the row's layout has no
// whole segments: an open row needs N = 3M + 1 >= 4, a closed one two knots.
GridRowPlan PlanOf(const BezierEditContext& ctx, int32_t& c) {
  const int32_t N = ctx.columns;
  GridRowPlan p;
  if (ctx.Open()) {
    if (N % 3 == 1 && N >= 4) p = PlanOpen(c, N);
  } else if (N % 3 == 0 && N >= 6) {
    p = PlanClosedWithoutRepeat(c, N);
  } else if (N % 3 == 1 && N >= 7) {
    if (c == N) c = 1;  // the repeat is knot 1
    p = PlanClosedWithRepeat(c, N);
  }
  if (!PlanWithin(p, N)) p.m = 0;
  return p;
}

//-----------------------------------------------------------------------------
// [SECTION] The step
//-----------------------------------------------------------------------------

struct GridRowStep {
  const GridRowMember& member;
  const BezierEditContext& ctx;
  int32_t g;  // the dragged grid row
  int32_t c;  // the dragged column
};

// The handle overlays in the three views, then the whole row in perspective.
void DrawOverlaysAndPersp(const GridRowStep& s) {
  const float saved = CurrentPointCount;
  for (OrthoView id : s.member.overlays) DrawGridRowHandles(ViewOf(id), s.g, s.c);
  Point3 turn{};
  if (s.member.nodeAngles) turn = PointTable(s.ctx.head, kNodeRotationSlot);
  DrawBezierRowPersp(turn.X, turn.Y, turn.Z, s.ctx.head, s.g);
  if (s.member.keepsPointCount) CurrentPointCount = saved;
}

void RunStep(const GridRowStep& s, const GridRowPlan& plan) {
  const int m = plan.m;
  const WindowPoint at = [&](int item) -> Point3& { return ControlGrid(s.g, plan.columns[item - 1]); };
  LoadDragWindow(m, at);
  CopyDragWindowToCurve(m);  // erase: the curves and overlays as they stand
  DrawWindowCurves(m, s.member.samples);
  DrawOverlaysAndPersp(s);
  SetRowOffset(s.ctx.position);  // the overlays and the perspective row leave their own

  const ViewDescriptor& v = ViewOf(s.member.own);
  Point3& point = ControlGrid(s.g, s.c);
  float d[3] = {0, 0, 0};
  for (int8_t a : {v.axisX, v.axisY}) {
    d[a] = AxisOf(DragPoint(1, 1), a) - AxisOf(point, a);
    AxisOf(point, a) = AxisOf(DragPoint(1, 1), a);
  }
  if (ControlPointClass(s.c) == ControlClass::Knot) {
    for (int i = 0; i < plan.carriedCount; ++i) {
      Point3& q = ControlGrid(s.g, plan.carried[i]);
      for (int8_t a : {v.axisX, v.axisY}) AxisOf(q, a) += d[a];
    }
  }
  if (plan.repeatsKnot1) ControlGrid(s.g, s.ctx.columns) = point;

  ReloadCurveFromWindow(m, at);  // draw: the same from the moved points
  DrawWindowCurves(m, s.member.samples);
  DrawOverlaysAndPersp(s);
  SetRowOffset(s.ctx.position);
}

}  // namespace

//-----------------------------------------------------------------------------
// [SECTION] Entry points
//-----------------------------------------------------------------------------

void DragGridRowPoint(OrthoView view, int32_t gridRow, int32_t column) {
  const GridRowMember& member = MemberOf(view);
  BezierEditContext ctx;
  if (!ReadBezierEditContext(ctx) || !ctx.HasGridRow(gridRow) || !ctx.HasColumn(column)) return;
  int32_t c = column;
  const bool shaped = ctx.Closed() || ctx.Open();
  GridRowPlan plan;
  if (shaped) {
    plan = PlanOf(ctx, c);
    if (plan.m == 0) return;  // no whole segment to drag on
  }

  PrepareXorViews(kCentres);
  ApplyBezierEditContext(ctx, false, member.keepsPointCount);
  const int8_t kept = ViewOf(view).hiddenAxis;
  AxisOf(DragPoint(1, 1), kept) = AxisOf(ControlGrid(gridRow, c), kept);
  if (shaped) RunStep(GridRowStep{member, ctx, gridRow, c}, plan);
  AxisOf(ControlGrid(gridRow, c), kept) = AxisOf(DragPoint(1, 1), kept);
}

void DragGridRowPointTop(int32_t gridRow, int32_t column) { DragGridRowPoint(OrthoView::Top, gridRow, column); }
void DragGridRowPointFront(int32_t gridRow, int32_t column) { DragGridRowPoint(OrthoView::Front, gridRow, column); }
void DragGridRowPointSide(int32_t gridRow, int32_t column) { DragGridRowPoint(OrthoView::Side, gridRow, column); }

}  // namespace selkirn
