/*
 * Takes a checked snapshot of the current row's solid and its control net, then copies the net's
 * bounds into the shared Current values. Reading comes first and changes no shared state, so a
 * failed load leaves those values alone. The other helpers prepare views for XOR drawing and map
 * indices onto the knot-and-handle pattern.
 */
#include "bezier_edit/bezier_edit_context.h"

#include <cmath>

#include "geometry/nets.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "views/view_state.h"

namespace selkirn {

bool BezierEditContext::Closed() const { return kind == KindClosedPolygon; }
bool BezierEditContext::Open() const { return kind == KindOpenLine; }

bool ReadBezierEditContext(BezierEditContext& ctx) {
  const int32_t head = ToIndex(CurrentRow);
  // The last table row is refused too, because the kind is read from row head + 1.
  if (!IsTableRow(head) || head >= kLastRow) return false;
  const int32_t s = ToIndex(SolidNumberOf(head));
  if (!SolidTable.InRange(s)) return false;
  const SolidRecord& solid = SolidTable(s);
  ctx.head = head;
  ctx.kind = ToIndex(MemberKindOf(head + 1));
  ctx.firstGridRow = ToIndex(solid.FirstGridRow);
  ctx.lastGridRow = ToIndex(solid.LastGridRow);
  ctx.columns = ToIndex(solid.Columns);
  ctx.rows = ToIndex(solid.Rows);
  ctx.position = DrawnPositionOf(head);
  // A net that ControlGrid cannot hold offers no point to show or move.
  return ctx.firstGridRow >= 0 && ctx.lastGridRow <= kLastGridRow && ctx.columns >= 0 &&
         ctx.columns <= kLastGridColumn;
}

void ApplyBezierEditContext(const BezierEditContext& ctx, bool withRows, bool setPointCount) {
  SetRowOffset(ctx.position);
  // Looked up again from head with no range check, so ctx must come from a successful read.
  const SolidRecord& solid = SolidTable(ToIndex(SolidNumberOf(ctx.head)));
  CurrentFirstGridRow = solid.FirstGridRow;
  CurrentLastGridRow = solid.LastGridRow;
  CurrentSolidColumns = solid.Columns;
  if (withRows) CurrentSolidRows = solid.Rows;
  if (setPointCount) CurrentPointCount = solid.Columns;
}

bool LoadBezierEditContext(BezierEditContext& ctx, bool withRows) {
  if (!ReadBezierEditContext(ctx)) return false;
  ApplyBezierEditContext(ctx, withRows);
  return true;
}

void PrepareXorViews(const ViewOrder& order) {
  for (OrthoView id : order) {
    const ViewDescriptor& v = ViewOf(id);
    RefreshViewCentre(v);
    // The mode stays set on return; drawing the same shape twice in it erases the shape.
    v.Picture().DrawMode = platform::DrawXorPen;
  }
}

ControlClass ControlPointClass(double i) {
  // Halves round away from zero: 3.5 becomes 4, remainder 1, a knot.
  const long long n = std::llround(i);
  switch (n % 3) {
    case 1: return ControlClass::Knot;
    case 2: return ControlClass::HandleAfter;
    case 0: return ControlClass::HandleBefore;
    default: return ControlClass::None;
  }
}

int32_t MemberControlRow(double row) {
  double e = row - CurrentRow;
  // CurrentRow itself or a row before it counts as member 1; CurrentRow + 3 gives knot row 7.
  if (e <= 0) e = 1;
  return ToIndex(KnotControlIndex(e));
}

}  // namespace selkirn
