// The column drags of a Bezier solid's knot column 3k - 2 (edit mode 17):
// with free handles (PreviewBezierColumnDragDown / -Move) and with smooth
// handles (DragBezierColumnPoint), in any of the three views.
//
// A step's window is the one or two segments of the column that the dragged
// control row shapes; a window that would begin before row 1 is refused
// with the skip message of its case, and a step outside the solid's net
// (a row past the last, a column past the last, a net whose row count is
// not 3n - 2) does nothing.
#include <array>
#include <string>

#include "bezier_edit/bezier_edit_context.h"
#include "bezier_edit/bezier_point_drags.h"
#include "bezier_edit/drag_window.h"
#include "bezier_edit/handle_overlays.h"
#include "geometry/nets.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "views/persp_bezier_rows.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

enum class Handles : int8_t { Smooth, Free };

constexpr ViewOrder kColumnViews{OrthoView::Side, OrthoView::Front, OrthoView::Top};
constexpr ViewOrder kColumnSamples{OrthoView::Side, OrthoView::Top, OrthoView::Front};

struct ColumnPlan {
  int32_t first = 0;  // control row of window item 1
  int m = 0;
  int dragSlot = 0;
  std::array<int32_t, 2> carried{};  // moved with a knot by its offset
  int carriedCount = 0;
  int32_t opposite = 0;  // moved against a handle (smooth), 0 none
  int knotSlot = 0, oppositeSlot = 0;
  const char* skip = nullptr;  // the message when the window starts before row 1
};

ColumnPlan Window(int32_t first, int m, int slot) {
  ColumnPlan p;
  p.first = first;
  p.m = m;
  p.dragSlot = slot;
  return p;
}

constexpr const char* kT001 = "処理スキップ Err=T001";
constexpr const char* kT002 = "処理スキップ Err=T002";
constexpr const char* kT004 = "処理スキップ Err=T004";

// A dragged knot carries its handles in both drags; the smooth drag also
// skips a window that would start before the first row.
ColumnPlan PlanKnot(int32_t r, int32_t rows, bool smooth) {
  ColumnPlan p;
  // A column of a single row is caught by the last row's test.
  if (r == rows && rows - 3 < 1) {
    p.skip = kT001;
  } else if (r == 1) {
    p = Window(1, 4, 1);
    p.carried = {2, 0};
    p.carriedCount = 1;
  } else if (r == rows) {
    p = Window(rows - 3, 4, 4);
    p.carried = {rows - 1, 0};
    p.carriedCount = 1;
  } else if (smooth && r - 3 < 1) {
    p.skip = kT002;
  } else {
    p = Window(r - 3, 7, 4);
    p.carried = {r - 1, r + 1};
    p.carriedCount = 2;
  }
  return p;
}

// Free handles: a knot's segments, a handle's own segment.
ColumnPlan PlanFree(int32_t r, int32_t rows) {
  ColumnPlan p;
  switch (ControlPointClass(r)) {
    case ControlClass::Knot:
      p = PlanKnot(r, rows, false);
      break;
    case ControlClass::HandleAfter:
      p = Window(r - 1, 4, 2);
      break;
    case ControlClass::HandleBefore:
      if (r - 2 <= 0) p.skip = kT004;
      else p = Window(r - 2, 4, 3);
      break;
    case ControlClass::None:  // a row before the first: no window at all
      break;
  }
  return p;
}

// Smooth handles: both segments at a handle's knot, the opposite handle
// pushed across it.
ColumnPlan PlanSmooth(int32_t r, int32_t rows) {
  ColumnPlan p;
  switch (ControlPointClass(r)) {
    case ControlClass::Knot:
      p = PlanKnot(r, rows, true);
      break;
    case ControlClass::HandleAfter:
      if (r == 2) {
        p = Window(1, 4, 2);
      } else if (r - 4 < 1) {
        p.skip = kT002;
      } else {
        p = Window(r - 4, 7, 5);
        p.opposite = r - 2;
        p.knotSlot = 4;
        p.oppositeSlot = 3;
      }
      break;
    case ControlClass::HandleBefore:
      if (r == rows - 1) {
        if (r - 2 < 1) p.skip = kT004;
        else p = Window(r - 2, 4, 3);
      } else if (r - 2 < 1) {
        p.skip = kT002;
      } else {
        p = Window(r - 2, 7, 3);
        p.opposite = r + 2;
        p.knotSlot = 4;
        p.oppositeSlot = 5;
      }
      break;
    case ControlClass::None:
      break;
  }
  return p;
}

void DrawColumnOverlaysAndPersp(Handles handles, int32_t r, int32_t& k) {
  for (OrthoView id : kColumnViews) {
    if (handles == Handles::Free) DrawColumnDragHandles(ViewOf(id), r, k);
    else DrawRowHandles(ViewOf(id), r, k);
  }
  DrawBezierColumnXorPersp(0, 255, 255, 0, 0, 0, r, k);
}

// The model axis a view number keeps from the grid: 1 top Y, 2 front Z, 3 side X.
int8_t KeptAxisOf(int16_t view) { return view == 1 ? 1 : view == 2 ? 2 : view == 3 ? 0 : -1; }

bool DragColumnPoint(Handles handles, int32_t& r, int32_t& k, int16_t view) {
  PrepareXorViews(kColumnViews);
  if (k <= 0) k = 1;
  CurrentControlColumn = float(KnotControlIndex(k));
  BezierEditContext ctx;
  if (!LoadBezierEditContext(ctx, true)) return true;
  const int32_t c = KnotControlIndex(k);
  const int32_t g = ctx.firstGridRow + r - 1;
  const bool inNet = ctx.HasControlRow(r) && ctx.HasColumn(c);
  const int8_t kept = KeptAxisOf(view);
  if (inNet && kept >= 0) AxisOf(DragPoint(1, 1), kept) = AxisOf(ControlGrid(g, c), kept);

  const ColumnPlan plan = handles == Handles::Free ? PlanFree(r, ctx.rows) : PlanSmooth(r, ctx.rows);
  if (plan.skip != nullptr) {
    platform::MsgBox(plan.skip, platform::vbOKOnly);
    return false;
  }
  // Nothing outside the solid's own net: its rows whole knot rows apart,
  // the window and every moved row inside them.
  if (!inNet || ctx.rows % 3 != 1 || !ctx.HasControlRow(ctx.rows)) return true;
  if (plan.first < 1 || plan.first + plan.m - 1 > ctx.rows) return true;

  const int m = plan.m;
  const int32_t first = ctx.firstGridRow;
  const WindowPoint at = [&](int item) -> Point3& { return ControlGrid(first + plan.first + item - 2, c); };
  LoadDragWindow(m, at);
  WindowFirstColumn = plan.first;
  WindowLastColumn = plan.first + m - 1;
  WindowLength = m;
  WindowDragSlot = plan.dragSlot;
  const double ratio = plan.opposite == 0 ? 0
                                          : HandleLengthRatio(DragWindowItem(plan.dragSlot),
                                                              DragWindowItem(plan.knotSlot),
                                                              DragWindowItem(plan.oppositeSlot), false);

  CopyDragWindowToCurve(m);
  DrawWindowCurves(m, kColumnSamples);
  DrawColumnOverlaysAndPersp(handles, r, k);
  SetRowOffset(ctx.position);  // the perspective column leaves its own offsets

  Point3& point = ControlGrid(g, c);
  const Point3& to = DragPoint(1, 1);
  const Point3 d{to.X - point.X, to.Y - point.Y, to.Z - point.Z};
  point = DragPoint(1, 1);
  // A knot carries its handle rows in all three axes, so that they follow
  // it in every view.
  for (int i = 0; i < plan.carriedCount; ++i) {
    Point3& q = ControlGrid(first + plan.carried[i] - 1, c);
    q.X += d.X;
    q.Y += d.Y;
    q.Z += d.Z;
  }
  if (plan.opposite != 0) {
    Point3& q = ControlGrid(first + plan.opposite - 1, c);
    q.X = float(double(q.X) - ratio * d.X);
    q.Y = float(double(q.Y) - ratio * d.Y);
    q.Z = float(double(q.Z) - ratio * d.Z);
  }

  ReloadCurveFromWindow(m, at);
  SetRowOffset(ctx.position);
  DrawWindowCurves(m, kColumnSamples);
  DrawColumnOverlaysAndPersp(handles, r, k);
  ControlGrid(g, c) = DragPoint(1, 1);
  return true;
}

}  // namespace

bool PreviewBezierColumnDragDown(int32_t& row, int32_t& index, int16_t view) {
  return DragColumnPoint(Handles::Free, row, index, view);
}
bool PreviewBezierColumnDragMove(int32_t& row, int32_t& index, int16_t view) {
  return DragColumnPoint(Handles::Free, row, index, view);
}
bool DragBezierColumnPoint(int32_t& row, int32_t& index, int16_t view) {
  return DragColumnPoint(Handles::Smooth, row, index, view);
}

}  // namespace selkirn
