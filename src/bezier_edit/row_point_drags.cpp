// The control-point drags along a member's knot row, with smooth handles
// (DragBezierControlPoint*) and with free handles (DragAnchorRowPoint*):
// one engine for the three views and both kinds of handle.
//
// Index:
//   The members: what the views and the two kinds differ in
//   The plan of a step: window, carried columns, opposite handle
//   The step
//   Entry points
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

enum class Handles : int8_t { Smooth, Free };

struct RowDragMember {
  OrthoView own;
  ViewOrder centres;   // views centred and set to the XOR pen, in order
  ViewOrder samples;   // views each curve sample is drawn into, in order
  ViewOrder overlays;  // handle overlays, in order
  bool keepsPointCount;  // CurrentPointCount := Columns, saved around the overlays and perspective
  bool singleRatioSums;  // the handle ratio's sums in single precision
  bool nodeAngles;       // the perspective row turned by the node's rotation, closed rows coloured
};

constexpr RowDragMember kSmoothTop{OrthoView::Top,
                                   {OrthoView::Top, OrthoView::Side, OrthoView::Front},
                                   {OrthoView::Top, OrthoView::Side, OrthoView::Front},
                                   {OrthoView::Top, OrthoView::Front, OrthoView::Side},
                                   true, false, false};
constexpr RowDragMember kSmoothFront{OrthoView::Front,
                                     {OrthoView::Front, OrthoView::Side, OrthoView::Top},
                                     {OrthoView::Front, OrthoView::Top, OrthoView::Side},
                                     {OrthoView::Front, OrthoView::Top, OrthoView::Side},
                                     true, true, false};
constexpr RowDragMember kSmoothSide{OrthoView::Side,
                                    {OrthoView::Side, OrthoView::Front, OrthoView::Top},
                                    {OrthoView::Side, OrthoView::Top, OrthoView::Front},
                                    {OrthoView::Side, OrthoView::Front, OrthoView::Top},
                                    true, true, true};
constexpr RowDragMember kFreeTop = kSmoothTop;
constexpr RowDragMember kFreeFront{OrthoView::Front,
                                   {OrthoView::Front, OrthoView::Side, OrthoView::Top},
                                   {OrthoView::Front, OrthoView::Top, OrthoView::Side},
                                   {OrthoView::Front, OrthoView::Top, OrthoView::Side},
                                   true, false, false};
// The side view's free drag keeps the column count to itself.
constexpr RowDragMember kFreeSide{OrthoView::Side,
                                  {OrthoView::Side, OrthoView::Front, OrthoView::Top},
                                  {OrthoView::Side, OrthoView::Top, OrthoView::Front},
                                  {OrthoView::Side, OrthoView::Front, OrthoView::Top},
                                  false, false, false};

const RowDragMember& MemberOf(OrthoView view, Handles handles) {
  const bool smooth = handles == Handles::Smooth;
  switch (view) {
    case OrthoView::Front: return smooth ? kSmoothFront : kFreeFront;
    case OrthoView::Side: return smooth ? kSmoothSide : kFreeSide;
    default: return smooth ? kSmoothTop : kFreeTop;
  }
}

//-----------------------------------------------------------------------------
// [SECTION] The plan of a step
//-----------------------------------------------------------------------------

// The knot of the window always stands in item 4 of a seven-item window.
constexpr int kKnotSlot = 4;

struct RowPlan {
  std::array<int32_t, 7> columns{};  // window items 1..m
  int m = 0;
  int dragSlot = 0;
  std::array<int32_t, 3> carried{};  // moved with the point by its offset
  int carriedCount = 0;
  int32_t opposite = 0;  // moved against a dragged handle, 0 none
  int oppositeSlot = 0;

  void Run(int32_t from, int length, int slot) {
    m = length;
    dragSlot = slot;
    for (int i = 0; i < length; ++i) columns[i] = from + i;
  }
  // The two segments of knot 1 of a closed row: the closing segment read
  // with column 1 in place of its repeat C, and the segment from 1.
  void AroundKnot1(int32_t c, int slot) {
    columns = {c - 3, c - 2, c - 1, 1, 2, 3, 4};
    m = 7;
    dragSlot = slot;
  }
  void Carry(std::initializer_list<int32_t> cols) {
    for (int32_t col : cols) carried[carriedCount++] = col;
  }
  void Against(int32_t col, int slot) {
    opposite = col;
    oppositeSlot = slot;
  }
};

// A dragged knot carries its handles the same in both drags.
void PlanKnot(RowPlan& p, bool closed, int32_t c, int32_t C) {
  if (closed && c == 1) {
    p.AroundKnot1(C, kKnotSlot);
    p.Carry({2, C, C - 1});
  } else if (!closed && c == 1) {
    p.Run(1, 4, 1);
    p.Carry({2});
  } else if (!closed && c == C) {
    p.Run(C - 3, 4, 4);
    p.Carry({C - 1});
  } else {
    p.Run(c - 3, 7, kKnotSlot);
    p.Carry({c - 1, c + 1});
  }
}

// c: the dragged column (on a closed row never the repeat C), C: columns.
RowPlan PlanSmooth(bool closed, int32_t c, int32_t C) {
  RowPlan p;
  switch (ControlPointClass(c)) {
    case ControlClass::Knot:
      PlanKnot(p, closed, c, C);
      break;
    case ControlClass::HandleAfter:
      if (c == 2 && closed) {
        p.AroundKnot1(C, 5);
        p.Against(C - 1, 3);
      } else if (c == 2) {
        p.Run(1, 4, 2);
      } else {
        p.Run(c - 4, 7, 5);
        p.Against(c - 2, 3);
      }
      break;
    case ControlClass::HandleBefore:
      if (c == C - 1 && closed) {
        p.AroundKnot1(C, 3);
        p.Against(2, 5);
      } else if (c == C - 1) {
        p.Run(C - 3, 4, 3);
      } else {
        p.Run(c - 2, 7, 3);
        p.Against(c + 2, 5);
      }
      break;
    case ControlClass::None:
      break;
  }
  return p;
}

RowPlan PlanFree(bool closed, int32_t c, int32_t C) {
  RowPlan p;
  switch (ControlPointClass(c)) {
    case ControlClass::Knot:
      PlanKnot(p, closed, c, C);
      break;
    case ControlClass::HandleAfter:  // its own segment only
      p.Run(c - 1, 4, 2);
      break;
    case ControlClass::HandleBefore:
      p.Run(c - 2, 4, 3);
      break;
    case ControlClass::None:
      break;
  }
  return p;
}

bool PlanWithin(const RowPlan& p, int32_t C) {
  if (p.m == 0) return false;
  auto in = [C](int32_t col) { return col >= 1 && col <= C; };
  for (int i = 0; i < p.m; ++i)
    if (!in(p.columns[i])) return false;
  for (int i = 0; i < p.carriedCount; ++i)
    if (!in(p.carried[i])) return false;
  return p.opposite == 0 || in(p.opposite);
}

//-----------------------------------------------------------------------------
// [SECTION] The step
//-----------------------------------------------------------------------------

struct RowStep {
  const RowDragMember& member;
  Handles handles;
  const BezierEditContext& ctx;
  int32_t row;  // the member row as passed
  int32_t g;    // its knot grid row
  int32_t c;    // the dragged column
};

// The handle overlays in the three views, then the row in perspective.
void DrawOverlaysAndPersp(const RowStep& s) {
  const float saved = CurrentPointCount;
  for (OrthoView id : s.member.overlays) {
    if (s.handles == Handles::Smooth) {
      int32_t k = s.c;
      DrawPointHandles(ViewOf(id), s.row, k);
    } else {
      DrawAnchorRowHandles(ViewOf(id), s.row, s.c);
    }
  }
  if (s.member.nodeAngles) {
    const Point3& turn = PointTable(s.ctx.head, kNodeRotationSlot);
    if (s.ctx.Closed()) DrawBezierRowColoredPersp(32, 136, 32, turn.X, turn.Y, turn.Z, s.ctx.head, s.g);
    else DrawBezierRowPersp(turn.X, turn.Y, turn.Z, s.ctx.head, s.g);
  } else {
    DrawBezierRowPersp(0, 0, 0, s.ctx.head, s.g);
  }
  if (s.member.keepsPointCount) CurrentPointCount = saved;
}

void RunStep(const RowStep& s, const RowPlan& plan) {
  const int m = plan.m;
  const WindowPoint at = [&](int item) -> Point3& { return ControlGrid(s.g, plan.columns[item - 1]); };
  LoadDragWindow(m, at);
  WindowFirstColumn = plan.columns[0];
  WindowLastColumn = plan.columns[m - 1];
  WindowLength = m;
  WindowDragSlot = plan.dragSlot;
  const double ratio = plan.opposite == 0 ? 0
                                          : HandleLengthRatio(DragWindowItem(plan.dragSlot), DragWindowItem(kKnotSlot),
                                                              DragWindowItem(plan.oppositeSlot),
                                                              s.member.singleRatioSums);

  CopyDragWindowToCurve(m);  // erase: the curves and overlays as they stand
  DrawWindowCurves(m, s.member.samples);
  DrawOverlaysAndPersp(s);
  SetRowOffset(s.ctx.position);  // the perspective row leaves its own offsets

  const ViewDescriptor& v = ViewOf(s.member.own);
  float d[3] = {0, 0, 0};
  Point3& point = ControlGrid(s.g, s.c);
  for (int8_t a : {v.axisX, v.axisY}) {
    d[a] = AxisOf(DragPoint(1, 1), a) - AxisOf(point, a);
    AxisOf(point, a) = AxisOf(DragPoint(1, 1), a);
  }
  for (int i = 0; i < plan.carriedCount; ++i) {
    Point3& q = ControlGrid(s.g, plan.carried[i]);
    for (int8_t a : {v.axisX, v.axisY}) AxisOf(q, a) += d[a];
  }
  if (plan.opposite != 0) {
    Point3& q = ControlGrid(s.g, plan.opposite);
    for (int8_t a : {v.axisX, v.axisY}) AxisOf(q, a) = float(double(AxisOf(q, a)) - ratio * d[a]);
  }

  ReloadCurveFromWindow(m, at);  // draw: the same from the moved points
  DrawWindowCurves(m, s.member.samples);
  DrawOverlaysAndPersp(s);
}

// One drag step. wrapsArgument: the repeat of knot 1 passed as the column
// becomes 1 in the caller's variable too.
void DragRowPoint(OrthoView view, Handles handles, int32_t row, int32_t& column, bool wrapsArgument) {
  const RowDragMember& member = MemberOf(view, handles);
  BezierEditContext ctx;
  if (!ReadBezierEditContext(ctx)) return;
  const int32_t controlRow = MemberControlRow(row);
  const int32_t g = ctx.firstGridRow + controlRow - 1;
  const int32_t C = ctx.columns;
  int32_t c = column;
  if (!ctx.HasGridRow(g) || !ctx.HasColumn(c)) return;
  const bool shaped = ctx.Closed() || ctx.Open();
  RowPlan plan;
  if (shaped) {
    // Whole segments only, and a closed row needs two distinct knots.
    if (C % 3 != 1 || C < (ctx.Closed() ? 7 : 4)) return;
    const int32_t wrapped = ctx.Closed() && c == C ? 1 : c;
    plan = handles == Handles::Smooth ? PlanSmooth(ctx.Closed(), wrapped, C) : PlanFree(ctx.Closed(), wrapped, C);
    if (!PlanWithin(plan, C)) return;
  }

  PrepareXorViews(member.centres);
  CurrentControlRow = float(controlRow);
  ApplyBezierEditContext(ctx, false, member.keepsPointCount);
  const int8_t kept = ViewOf(view).hiddenAxis;
  AxisOf(DragPoint(1, 1), kept) = AxisOf(ControlGrid(g, c), kept);
  if (shaped) {
    if (ctx.Closed() && c == C) {
      c = 1;
      if (wrapsArgument) column = 1;
    }
    RunStep(RowStep{member, handles, ctx, row, g, c}, plan);
  }
  AxisOf(ControlGrid(g, c), kept) = AxisOf(DragPoint(1, 1), kept);
}

}  // namespace

//-----------------------------------------------------------------------------
// [SECTION] Entry points
//-----------------------------------------------------------------------------

void DragBezierControlPoint(OrthoView view, int32_t row, int32_t& column) {
  DragRowPoint(view, Handles::Smooth, row, column, true);
}
void DragBezierControlPointTop(int32_t row, int32_t& column) { DragBezierControlPoint(OrthoView::Top, row, column); }
void DragBezierControlPointFront(int32_t row, int32_t& column) {
  DragBezierControlPoint(OrthoView::Front, row, column);
}
void DragBezierControlPointSide(int32_t row, int32_t& column) {
  DragBezierControlPoint(OrthoView::Side, row, column);
}

void DragAnchorRowPoint(OrthoView view, int32_t row, int32_t column) {
  DragRowPoint(view, Handles::Free, row, column, false);
}
void DragAnchorRowPointTop(int32_t row, int32_t column) { DragAnchorRowPoint(OrthoView::Top, row, column); }
void DragAnchorRowPointFront(int32_t row, int32_t column) { DragAnchorRowPoint(OrthoView::Front, row, column); }
void DragAnchorRowPointSide(int32_t row, int32_t column) { DragAnchorRowPoint(OrthoView::Side, row, column); }

}  // namespace selkirn
