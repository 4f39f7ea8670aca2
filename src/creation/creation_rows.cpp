/*
 * A commit appends a row, writes its fields and points, then updates bounds and extents and
 * returns to idle. Appending only raises counts; the caller fills the row.
 */
#include "creation/creation_rows.h"

#include "model/bounds.h"
#include "model/row_ops.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "views/redraw.h"
#include "views/view_state.h"

namespace selkirn {

void WriteNewElementRow(int32_t r, const char* name, const char* kind, float memberKind, float pointCount,
                        const Point3& position) {
  // PointTable is left alone, so closing a line can write its row again and keep the stored
  // points.
  ElementRecord e;
  e.Name = name;
  e.TreeLevel = 2;
  e.ElementType = TypeElement;
  e.KindCode = kind;
  e.MapFileName = "";
  e.Position = position;
  ElementTable(r) = e;
  MemberKindOf(r) = memberKind;
  SolidNumberOf(r) = 0;
  PointCountOf(r) = pointCount;
}

int32_t AppendCreatedRow() {
  // Tested before any count moves, so a refusal changes none of them.
  if (!RowsFit(1)) return 0;
  RowCount += 1;
  RowCountVar += 1;
  TreeRowCount = static_cast<int16_t>(ToIndex(RowCount));
  return ToIndex(RowCount);
}

void UpdateRowBoundsAndExtents(int32_t r) {
  UpdateElementBounds(r);
  CopyRowBoundsToExtents(r);
}

void EndCreation() {
  CurrentPointCount = 0;
  InputState = 1;
  EditMode = 0;
  LineInProgress = 0;
  CreationFlag2 = 0;
  RebuildNodeTree();
  ShowChangedModel();
}

void FinishCreatedRow(int32_t r) {
  LineInputState1 = LineInputState2 = LineInputState3 = LineInputState4 = 0;
  // Extents are brought up to date before EndCreation redraws.
  UpdateRowBoundsAndExtents(r);
  EndCreation();
}

}  // namespace selkirn
