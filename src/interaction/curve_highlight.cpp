#include "interaction/curve_highlight.h"

#include "geometry/bezier.h"
#include "geometry/nets.h"
#include "interaction/node_member_draw.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

// What the curve leaves in CursorModel: the front view writes only the two
// axes it shows, the others all three offsets.
constexpr HiddenAxisRule kCurveSampleHidden{HiddenAxis::Offset, HiddenAxis::Keep, HiddenAxis::Offset};

// Which coordinates of the control row are gathered into the curve scratch.
enum class Gather { AllAxes, XYOnly };

// The control row a curve goes through: an absolute ControlGrid row, or a
// control row counted within the solid, which lies at FirstGridRow +
// index - 1 once the solid's record has been read.
struct NetRow {
  int32_t index;
  bool withinSolid;
  int32_t GridRow() const { return withinSolid ? ToIndex(CurrentFirstGridRow + index - 1) : index; }
};

// The curve through a control row of the solid headed by `head`, with the
// copy pen set by the caller. Records the net's Columns and grid rows first.
void DrawNetRowCurve(const ViewDescriptor& v, platform::Color colour, int32_t head, Gather gather, NetRow row) {
  if (head < 0 || head >= kLastRow) return;
  const int kind = ToIndex(MemberKindOf(head + 1));
  SetRowOffsetOf(head);
  const int32_t s = ToIndex(SolidNumberOf(head));
  if (!SolidTable.InRange(s)) return;
  const SolidRecord& solid = SolidTable(s);
  CurrentFirstGridRow = solid.FirstGridRow;
  CurrentLastGridRow = solid.LastGridRow;
  CurrentSolidColumns = solid.Columns;
  const int32_t n = ToIndex(CurrentSolidColumns);
  const int32_t g = row.GridRow();
  if (kind != KindOpenLine && kind != KindClosedPolygon) return;
  // A row longer than the curve scratch would run past it: nothing is drawn.
  if (n > kCurveCtrlLast || g < 0 || g > kLastGridRow) return;
  for (int32_t k = 1; k <= n; ++k) {
    const Point3& p = ControlGrid(g, k);
    CurveCtrlX(k) = p.X;
    CurveCtrlY(k) = p.Y;
    if (gather == Gather::AllAxes) CurveCtrlZ(k) = p.Z;
  }
  platform::PictureBox& pic = v.Picture();
  const HiddenAxis hidden = v.Hidden(kCurveSampleHidden);
  bool first = true;
  SampleBezierCurve(n, kind == KindOpenLine ? CurveShape::Open : CurveShape::Closed, BezierStep,
                    [&](double x, double y, double z) {
                      const ScreenPoint at = MapPoint(v, x, y, z, hidden);
                      if (first) {
                        pic.Line(at.X, at.Y, at.X, at.Y, colour);
                        first = false;
                      } else {
                        v.fromX = pic.CurrentX;
                        v.fromY = pic.CurrentY;
                        pic.LineTo(at.X, at.Y, colour);
                      }
                      v.toX = at.X;
                      v.toY = at.Y;
                    });
}

void PrepareCurve(const ViewDescriptor& v) {
  // Only the side view takes its centre afresh; the others draw about the
  // centre their last redraw left.
  if (v.id == OrthoView::Side) SetViewCentre(v);
  v.Picture().DrawMode = platform::DrawCopyPen;
}

// Control row 3e - 2 of member e = row - CurrentRow (at least 1).
int32_t AnchorControlRow(int32_t row) {
  double e = row - CurrentRow;
  if (e <= 0) e = 1;
  CurrentControlRow = float(KnotControlIndex(e));
  return ToIndex(CurrentControlRow);
}

}  // namespace

void DrawGridRowCurveInView(const ViewDescriptor& v, int16_t r, int16_t g, int16_t b, int32_t gridRow) {
  PrepareCurve(v);
  DrawNetRowCurve(v, platform::RGB(r, g, b), ToIndex(CurrentRow), Gather::AllAxes, {gridRow, false});
}

void DrawAnchorRowCurveInView(const ViewDescriptor& v, int16_t r, int16_t g, int16_t b, int32_t row) {
  PrepareCurve(v);
  const platform::Color colour = platform::RGB(r, g, b);
  const int32_t head = ToIndex(CurrentRow);
  const bool side = v.id == OrthoView::Side;
  if (!side || (head != 0 && CurrentRowIsBezier())) {
    const int32_t controlRow = AnchorControlRow(row);
    DrawNetRowCurve(v, colour, head, v.id == OrthoView::Front ? Gather::XYOnly : Gather::AllAxes,
                    {controlRow, true});
  } else {
    DrawRowPointsAt(v, colour, PlacingRowOf(row), row, ClosedKinds::PolygonOnly);
  }
  if (side) ToggleSmallCursorCross(v, colour);
}

void DrawGridRowCurveTop(int16_t r, int16_t g, int16_t b, int32_t gridRow) {
  DrawGridRowCurveInView(TopView(), r, g, b, gridRow);
}
void DrawGridRowCurveFront(int16_t r, int16_t g, int16_t b, int32_t gridRow) {
  DrawGridRowCurveInView(FrontView(), r, g, b, gridRow);
}
void DrawGridRowCurveSide(int16_t r, int16_t g, int16_t b, int32_t gridRow) {
  DrawGridRowCurveInView(SideView(), r, g, b, gridRow);
}

void DrawAnchorRowCurveTop(int16_t r, int16_t g, int16_t b, int32_t row) {
  DrawAnchorRowCurveInView(TopView(), r, g, b, row);
}
void DrawAnchorRowCurveFront(int16_t r, int16_t g, int16_t b, int32_t row) {
  DrawAnchorRowCurveInView(FrontView(), r, g, b, row);
}
void DrawAnchorRowCurveSide(int16_t r, int16_t g, int16_t b, int32_t row) {
  DrawAnchorRowCurveInView(SideView(), r, g, b, row);
}

}  // namespace selkirn
