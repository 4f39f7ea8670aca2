/*
 * Holds the control points around a dragged point and strokes their cubic segments into the
 * orthographic views. A drag step loads DragCtrl from the grid, copies it to CurveCtrl and draws,
 * which under the XOR pen erases the old curve; once the grid points have moved, it reloads
 * CurveCtrl and draws again. Both passes share CurveCtrl, so each must fill it just before
 * drawing. The pen and the row offset are the caller's to set, except in DrawLineFixRowCurve,
 * which sets up both itself.
 */
#include "bezier_edit/drag_window.h"

#include <cmath>
#include <vector>

#include "bezier_edit/bezier_edit_context.h"
#include "geometry/bezier.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "platform/state_reset.h"
#include "views/view_state.h"

namespace selkirn {

platform::Table<float, kLastDragCtrl + 1> DragCtrlX;
platform::Table<float, kLastDragCtrl + 1> DragCtrlY;
platform::Table<float, kLastDragCtrl + 1> DragCtrlZ;
int32_t WindowFirstColumn = 0, WindowLastColumn = 0, WindowLength = 0, WindowDragSlot = 0;
SELKIRN_STATE(DragCtrlX, DragCtrlY, DragCtrlZ, WindowFirstColumn, WindowLastColumn, WindowLength, WindowDragSlot);

void LoadDragWindow(int m, const WindowPoint& at) {
  for (int i = 1; i <= m; ++i) {
    const Point3& p = at(i);
    DragCtrlX(i) = p.X;
    DragCtrlY(i) = p.Y;
    DragCtrlZ(i) = p.Z;
  }
}

void CopyDragWindowToCurve(int m) {
  for (int i = 1; i <= m; ++i) {
    CurveCtrlX(i) = DragCtrlX(i);
    CurveCtrlY(i) = DragCtrlY(i);
    CurveCtrlZ(i) = DragCtrlZ(i);
  }
}

// Goes past DragCtrl, which keeps the points from before the write.
void ReloadCurveFromWindow(int m, const WindowPoint& at) {
  for (int i = 1; i <= m; ++i) {
    const Point3& p = at(i);
    CurveCtrlX(i) = p.X;
    CurveCtrlY(i) = p.Y;
    CurveCtrlZ(i) = p.Z;
  }
}

namespace {

struct CurvePen {
  const ViewDescriptor* view;
  ViewMapper map;
  platform::PictureBox* picture;
};

// Each view's pass is one figure: where segments run over the same pixels
// (a row seen edge-on turning back at the dragged knot) the pen still marks
// them, and the next step's erase takes them off again.
std::vector<CurvePen> BeginCurvePass(const ViewOrder& order) {
  std::vector<CurvePen> pens;
  for (OrthoView id : order) {
    const ViewDescriptor& v = ViewOf(id);
    pens.push_back({&v, ViewMapper(v), &v.Picture()});
    v.Picture().BeginFigure();
  }
  return pens;
}

void EndCurvePass(std::vector<CurvePen>& pens) {
  for (CurvePen& pen : pens) pen.picture->EndFigure();
}

// The segments of CurveCtrl 1..m from items 1, 4, ... m - 3; w := the
// offsets of the last sample.
void DrawCurveSegments(std::vector<CurvePen>& pens, int m, Point3& w) {
  // Neighbouring segments share a knot: m = 7 gives segments at items 1 and 4, m = 4 only the
  // first, and a smaller m draws nothing.
  for (int s = 1; s <= m - 3; s += 3) {
    bool first = true;
    ForEachBezierParameter(BezierStep, [&](double t) {
      double b0, b1, b2, b3, x, y, z;
      EvalCubicBernstein(t, b0, b1, b2, b3);
      EvalBezierSegment(b0, b1, b2, b3, x, y, z, s);
      for (CurvePen& pen : pens) {
        // Each view overwrites w, so the last view in the order decides what the caller gets back.
        w = pen.map.Offsets(x, y, z);
        const ScreenPoint p = pen.map.Screen(w);
        if (first) {
          pen.picture->Line(p.X, p.Y, p.X, p.Y, kBezierEditCyan);
          pen.view->fromX = p.X;
          pen.view->fromY = p.Y;
        } else {
          pen.picture->LineTo(p.X, p.Y, kBezierEditCyan);
        }
        pen.view->toX = p.X;
        pen.view->toY = p.Y;
      }
      // Cleared only after the loop over the pens, so that every view gets its own starting point
      // for the segment.
      first = false;
    });
  }
}

}  // namespace

void DrawWindowCurves(int m, const ViewOrder& order) {
  std::vector<CurvePen> pens = BeginCurvePass(order);
  Point3 w;
  DrawCurveSegments(pens, m, w);
  EndCurvePass(pens);
  // The offsets of the last sample, as every curve loop leaves them.
  if (m >= 4) {
    CursorModelX = w.X;
    CursorModelY = w.Y;
    CursorModelZ = w.Z;
  }
}

void DrawLineFixRowCurve(double row, bool gridRow) {
  BezierEditContext ctx;
  if (!ReadBezierEditContext(ctx) || (!ctx.Closed() && !ctx.Open())) return;
  const int32_t g = gridRow ? ToIndex(row) : ctx.firstGridRow + MemberControlRow(row) - 1;
  const int32_t C = ctx.columns;
  // Whole segments need 3n + 1 columns: 13 give four, from columns 1, 4, 7 and 10, while 12 draw
  // nothing.
  if (!ctx.HasGridRow(g) || C < 4 || C % 3 != 1) return;
  const ViewOrder order{OrthoView::Top, OrthoView::Front, OrthoView::Side};
  PrepareXorViews(order);
  SetRowOffset(ctx.position);
  // A single pass spans all segments, so the row is one figure in each view.
  std::vector<CurvePen> pens = BeginCurvePass(order);
  Point3 w;
  for (int32_t j = 1; j + 3 <= C; j += 3) {
    ReloadCurveFromWindow(4, [&](int item) -> Point3& { return ControlGrid(g, j + item - 1); });
    DrawCurveSegments(pens, 4, w);
  }
  EndCurvePass(pens);
}

double HandleLengthRatio(const Point3& d, const Point3& k, const Point3& o, bool singleSums) {
  double dd, oo;
  if (singleSums) {
    const float dx = d.X - k.X, dy = d.Y - k.Y, dz = d.Z - k.Z;
    const float ox = o.X - k.X, oy = o.Y - k.Y, oz = o.Z - k.Z;
    dd = dx * dx + dy * dy + dz * dz;
    oo = ox * ox + oy * oy + oz * oz;
  } else {
    const double dx = double(d.X) - k.X, dy = double(d.Y) - k.Y, dz = double(d.Z) - k.Z;
    const double ox = double(o.X) - k.X, oy = double(o.Y) - k.Y, oz = double(o.Z) - k.Z;
    dd = dx * dx + dy * dy + dz * dz;
    oo = ox * ox + oy * oy + oz * oz;
  }
  // Avoids dividing by zero when the dragged handle lies on its knot. Otherwise lengths of 2 for
  // the dragged and 6 for the opposite handle give 3, and an opposite handle on the knot gives 0.
  if (dd == 0) return 1;
  return std::sqrt(oo) / std::sqrt(dd);
}

}  // namespace selkirn
