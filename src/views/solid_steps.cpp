// The solid steps of the redraw: Bezier solids (ElementType 22) as the
// curves of their control nets, grid solids (ElementType 20) as wire meshes
// of rings and column lines; and the control-line curve they share.
#include <algorithm>

#include "model/tables.h"
#include "platform/controls.h"
#include "views/redraw_polyline.h"
#include "views/redraw_steps.h"
#include "views/view_colours.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

void LoadCurveControl(int32_t i, const Point3& q) {
  CurveCtrlX(i) = q.X;
  CurveCtrlY(i) = q.Y;
  CurveCtrlZ(i) = q.Z;
}

}  // namespace

// With LastDrawnRow() at 100, a solid on row 95 that claims 12 members gets 5. A negative claim
// gives 0, as does a solid at or past the last drawn row. The inner max keeps the upper bound from
// dropping below 0, which std::clamp does not allow.
int32_t SolidMemberCount(int32_t solidRow) {
  const int32_t wanted = ToIndex(ChildCountOf(solidRow));
  return std::clamp(wanted, 0, std::max(0, LastDrawnRow() - solidRow));
}

// The number is checked before the table is read and the four Current values are written only
// after that, so after a nullptr they still describe the net selected before. Test the result
// before using them.
const SolidRecord* SelectCurrentNet(int32_t row) {
  const int32_t s = ToIndex(SolidNumberOf(row));
  if (s < 0 || s > kLastSolid) return nullptr;
  const SolidRecord& net = SolidTable(s);
  CurrentSolidColumns = net.Columns;
  CurrentSolidRows = net.Rows;
  CurrentFirstGridRow = net.FirstGridRow;
  CurrentLastGridRow = net.LastGridRow;
  return &net;
}

void LoadNetRow(int32_t g, int32_t n) {
  for (int32_t j = 1; j <= n; ++j) LoadCurveControl(j, ControlGrid(g, j));
}

// Grid rows 7..10 land in slots 1..4. Nothing here checks the slot range; DrawBezierSolidStep
// tests the net's limits before it loads.
void LoadNetColumn(int32_t j, int32_t first, int32_t last) {
  for (int32_t g = first; g <= last; ++g) LoadCurveControl(g - first + 1, ControlGrid(g, j));
}

template <class Param>
void DrawControlLineCurve(const ViewDescriptor& v, int n, CurveShape shape, platform::Color base,
                          bool knotLine, HiddenAxis hidden) {
  platform::PictureBox& picture = v.Picture();
  bool first = true;
  SampleBezierCurve<Param>(n, shape, BezierStep, [&](double x, double y, double z) {
    const ScreenPoint q = MapPoint(v, x, y, z, hidden);
    if (first) {
      first = false;
      v.fromX = q.X;
      v.fromY = q.Y;
      picture.Line(q.X, q.Y, q.X, q.Y, base);
      return;
    }
    // Recorded even for a sample that draws nothing, so the shared end point follows the curve
    // whatever ControlLineDisplay is.
    v.toX = q.X;
    v.toY = q.Y;
    if (knotLine) {
      picture.LineTo(q.X, q.Y, base);
    } else if (ControlLineDisplay != 0) {
      picture.LineTo(q.X, q.Y, kReferenceColour);
    }
  });
}
// The template's body is in this file only, so another file can link just the parameter types
// instantiated here.
template void DrawControlLineCurve<double>(const ViewDescriptor&, int, CurveShape, platform::Color, bool,
                                           HiddenAxis);
template void DrawControlLineCurve<float>(const ViewDescriptor&, int, CurveShape, platform::Color, bool,
                                          HiddenAxis);

int32_t DrawBezierSolidStep(const ViewDescriptor& v, const DrawnRow& d) {
  const int32_t r = d.row;
  // The first member, row r + 1, is read next, so a solid on the table's last row is passed over.
  if (r >= kLastRow) return r;
  const int32_t members = SolidMemberCount(r);
  const float kind = MemberKindOf(r + 1);
  CurrentPointCount = PointCountOf(r + 1);
  // Must be set before the first curve is mapped. For a clone instance this is the instance's own
  // place, while the net comes from the master's row.
  SetRowOffset(d.position);

  const SolidRecord* selected = SelectCurrentNet(r);
  if (selected == nullptr) return r + members;
  const SolidRecord& net = *selected;
  if (!KindIs(kind, KindOpenLine) && !KindIs(kind, KindClosedPolygon)) return r + members;

  const int32_t columns = ToIndex(net.Columns);
  const int32_t first = ToIndex(net.FirstGridRow);
  const int32_t last = ToIndex(net.LastGridRow);
  const int32_t loadedRows = last - first + 1;
  // A net beyond the grid or the curve scratch is not drawn; its members are still skipped.
  if (columns < 0 || columns > kCurveCtrlLast || first < 0 || last > kLastGridRow ||
      loadedRows > kCurveCtrlLast)
    return r + members;

  const platform::Color base = d.displayState == DisplayReference ? kReferenceColour : kShownLineColour;
  const HiddenAxis hidden = v.Hidden(kHiddenBezier);
  const CurveShape rowShape = KindIs(kind, KindOpenLine) ? CurveShape::Open : CurveShape::Closed;
  for (int32_t g = first; g <= last; ++g) {
    // All curves go through the same scratch slots, so each one is drawn before the next load
    // overwrites it.
    LoadNetRow(g, columns);
    // For grid rows 5..11, rows 5, 8 and 11 are knot lines in the base colour; 6, 7, 9 and 10 are
    // control lines.
    DrawControlLineCurve(v, columns, rowShape, base, (g - first) % 3 == 0, hidden);
  }
  // The columns are cut into segments by the record's row count, within what was loaded.
  const int32_t columnPoints = std::min(ToIndex(net.Rows), std::max(0, loadedRows));
  // A record with 7 rows over grid rows 5..8 gets columnPoints 4, so slots this net did not fill
  // are not sampled. Columns are open curves even when the rows are closed.
  for (int32_t j = 1; j <= columns; ++j) {
    LoadNetColumn(j, first, last);
    DrawControlLineCurve(v, columnPoints, CurveShape::Open, base, (j - 1) % 3 == 0, hidden);
  }
  return r + members;
}

int32_t DrawGridSolidStep(const ViewDescriptor& v, const DrawnRow& d) {
  const int32_t r = d.row;
  // A solid in another state returns its own row, so the walk goes on into its members instead of
  // past them.
  if (d.displayState != DisplayShown && d.displayState != DisplayReference) return r;
  if (r >= kLastRow) return r;
  const int32_t members = SolidMemberCount(r);
  const float kind = MemberKindOf(r + 1);
  // The first member's kind and slot count stand for the whole solid: every ring is drawn with n
  // points.
  const int32_t n = PointSlotsOf(r + 1);
  CurrentPointCount = float(n);
  SetRowOffset(d.position);
  if (!KindIs(kind, KindOpenLine) && !KindIs(kind, KindClosedPolygon)) return r + members;

  const bool reference = d.displayState == DisplayReference;
  const platform::Color ring = reference ? kReferenceColour : kGridRingColour;
  const platform::Color column = reference ? kReferenceColour : kShownLineColour;
  const HiddenAxis hidden = v.Hidden(kHiddenGridSolid);
  const bool closed = KindIs(kind, KindClosedPolygon);
  const int32_t lastMember = r + members;
  // With n = 4 a closed ring has 4 segments and an open one 3. The column lines further down are
  // open over the members, so a solid with a single member shows its ring and no columns.
  for (int32_t m = r + 1; m <= lastMember; ++m) {
    const Point3* points = PointTable.Row(m);  // slots 0..80; n is at most 80
    DrawMappedPolyline(v, n, closed, ring, hidden, [points](int32_t k) -> const Point3& { return points[k]; });
  }
  // Column k runs through point k of the members, one segment between neighbours.
  for (int32_t k = 1; k <= n; ++k)
    DrawMappedPolyline(v, members, false, column, hidden,
                       [r, k](int32_t i) -> const Point3& { return PointTable(r + i, k); });
  return lastMember;
}

}  // namespace selkirn
