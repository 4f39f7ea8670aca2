/*
 * Appends the rows of a new solid to the model tables in two stages. AppendedSolidFits has to be
 * asked first, because the later steps write without testing the room. AppendSolidNodeRow counts
 * in the node alone and empties the member rows behind it; MarkSolidMemberRows labels those rows
 * while they still lie past RowCount. CommitAppendedRows then counts them in and refreshes the
 * tree.
 */
#include "bezier_edit/bezier_solid_rows.h"

#include "model/grid_rows.h"
#include "model/row_ops.h"
#include "model/solid_rows.h"
#include "model/state.h"
#include "model/tree_mirror.h"

namespace selkirn {

Colour3 SolidColour() { return {float(SolidColourR), float(SolidColourG), float(SolidColourB)}; }

float TakeSolidNumber() { return GiveOutSolidNumber(); }

bool AppendedSolidFits(int32_t members, int32_t gridRows) {
  return RowsFit(1 + members) && NextSolidNumberFits() && GridHasRoomFor(gridRows);
}

namespace {

// A row past RowCount may still hold a deleted row's values: the node and
// its members start from an empty record and empty slots.
void ClearAppendedRow(int32_t row) {
  ElementTable(row) = ElementRecord{};
  for (int slot = 0; slot <= kLastPointSlot; ++slot) PointTable(row, slot) = Point3{};
  TreeList(row) = TreeRecord{};
}

}  // namespace

int32_t AppendSolidNodeRow(const SolidNodeValues& values, int32_t members, float s) {
  RowCount += 1;
  RowCountVar += 1;
  const int32_t node = ToIndex(RowCount);
  // With RowCount 21 after the increment and 3 members, rows 21 to 24 are emptied. Member points
  // must therefore be written after this call, or they are lost.
  for (int32_t r = node; r <= node + members; ++r) ClearAppendedRow(r);
  ElementRecord& e = ElementTable(node);
  e.Name = values.nodeName;
  e.CurveFlag = 1;
  e.TreeLevel = 2;
  e.ElementType = TypeBezierSolid;
  e.KindCode = values.kind;
  e.Colour = values.colour;
  MemberKindOf(node) = values.memberKind;
  SolidNumberOf(node) = s;
  PointCountOf(node) = kNodeParameterSlots;
  ChildCountOf(node) = static_cast<float>(members);
  TreeRecord& t = TreeList(node);
  t.Text = values.treeText;
  t.KindCode = values.kind;
  t.Type = TypeBezierSolid;
  t.Level = 2;
  return node;
}

void MarkSolidMemberRows(int32_t first, int32_t count, const char* memberName, float s, int32_t points) {
  for (int32_t r = first; r < first + count; ++r) {
    ElementRecord& e = ElementTable(r);
    e.ElementType = TypeMember;
    e.Name = memberName;
    // Alters the name in place, so the tree text below, read from it afterwards, carries the mark
    // too.
    MarkMemberName(e.Name);
    e.DisplayState = 0;
    e.TreeLevel = 3;
    if (r == first + count - 1) e.BezierFlag = kBezierNetMark;
    MemberKindOf(r) = KindClosedPolygon;
    SolidNumberOf(r) = s;
    PointCountOf(r) = static_cast<float>(points);
    TreeRecord& t = TreeList(r);
    t.Text = e.Name.str();
    t.Type = TypeMember;
    t.Shown = 0;
    t.Level = 3;
  }
}

void CommitAppendedRows(int32_t count) {
  // The node was counted when it was appended, so count covers the members only.
  RowCount += static_cast<float>(count);
  RowCountVar += static_cast<float>(count);
  TreeRowCount = static_cast<int16_t>(ToIndex(RowCount));
  RefreshTreeView();
}

}  // namespace selkirn
