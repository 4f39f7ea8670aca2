/*
 * Holds the shared row steps of making and releasing a solid: finding a head and its members,
 * testing and closing rings, giving out solid numbers, and rewriting node and member rows. A row's
 * element record and its tree record are written together so that table and tree agree. The net is
 * stored last, from the anchor arrays into grid rows and the solid's record.
 */
#include "model/solid_rows.h"

#include <algorithm>

#include "geometry/net_arrays.h"
#include "model/grid_rows.h"
#include "model/messages.h"
#include "model/tables.h"

namespace selkirn {

int32_t NearestSolidHeadAbove(int32_t row, int32_t reach) {
  // Row 150 with a reach of 100 looks at rows 149 down to 50; row 30 stops at row 1 instead of
  // running off the table.
  for (int32_t up = row - 1; up >= std::max(row - reach, 1); --up)
    if (IsSolidNode(ElementTable(up).ElementType)) return up;
  return 0;
}

int32_t MembersOf(int32_t head) { return std::clamp(ToIndex(ChildCountOf(head)), 0, kLastRow - head); }

int32_t OpenPointsOf(int32_t row) {
  const int32_t n = PointSlotsOf(row);
  // With fewer than two points the first and last would be the same slot, and a single point would
  // be taken for its own closing copy and dropped.
  if (n < 2) return n;
  return SamePoint(PointTable(row, 1), PointTable(row, n)) ? n - 1 : n;
}

bool RingClosed(int32_t row) {
  const int32_t n = PointSlotsOf(row);
  if (n < 2) return false;
  return SamePoint(PointTable(row, 1), PointTable(row, n));
}

// One open ring is enough for true; an empty range gives false.
bool RingsNeedClosing(int32_t first, int32_t last) {
  for (int32_t r = first; r <= last; ++r)
    if (!RingClosed(r)) return true;
  return false;
}

bool MembersNeedClosing(int32_t node, int32_t members) {
  return ToIndex(MemberKindOf(node + 1)) == KindClosedPolygon && RingsNeedClosing(node + 1, node + members);
}

void CloseRing(int32_t row) {
  if (RingClosed(row)) return;
  const int32_t n = PointSlotsOf(row);
  // A row with its slots full stays open rather than writing past the last slot. Otherwise an open
  // ring of 4 points gets point 5 as a copy of point 1, and a count of 5.
  if (n + 1 > kLastPointSlot) return;
  PointTable(row, n + 1) = PointTable(row, 1);
  PointCountOf(row) = static_cast<float>(n + 1);
}

bool HasOwnNet(int32_t row) { return IsTableRow(row) && CarriesOwnNet(ElementTable(row), MemberKindOf(row)); }

bool NextSolidNumberFits() {
  // Tests the number GiveOutSolidNumber would give next, so kLastSolid itself can still be given
  // out. Call this first: the giving has no check of its own.
  if (ToIndex(SolidCounterCopy) + 1 > kLastSolid) return Refuse(msg::kSolidsFull);
  return true;
}

float GiveOutSolidNumber() {
  // Counts on from SolidCounterCopy; whatever SolidCounter held before is overwritten.
  SolidCounter = SolidCounterCopy + 1;
  SolidCounterCopy = SolidCounter;
  return SolidCounter;
}

// Writes a node row that a maker or the dissolve turns into another kind
// of node, and its tree record; the row's other fields stay.
void WriteNodeRow(int32_t node, const char* name, const char* kind, int16_t type, int16_t curveFlag,
                  float memberKind, float solid, bool keepColour) {
  ElementRecord& e = ElementTable(node);
  TreeRecord& t = TreeList(node);
  e.Name = name;
  e.BezierFlag = 0;
  e.CurveFlag = curveFlag;
  e.DisplayState = 0;
  // The level comes from the tree record, held to 0..kMaxTreeLevel before it is narrowed to 16
  // bits.
  e.TreeLevel = static_cast<int16_t>(std::clamp(ToIndex(t.Level), 0, kMaxTreeLevel));
  e.ElementType = type;
  e.RowPosition = 0;
  e.KindCode = kind;
  e.MapFileName = "";
  // The place is lost here, so a maker writes the solid's Position after this call, and a release
  // must have read it before.
  e.Position = e.BoundsMax = e.BoundsMin = Point3{};
  if (!keepColour) e.Colour = {float(SolidColourR), float(SolidColourG), float(SolidColourB)};
  MemberKindOf(node) = memberKind;
  SolidNumberOf(node) = solid;
  PointCountOf(node) = kNodeParameterSlots;
  t.Text = name;
  t.KindCode = kind;
  t.Type = type;
}

void WriteReleasedNodeRow(int32_t node, bool keepColour) {
  WriteNodeRow(node, "Node", "  ", TypeGroup, 0, KindPointSet, 0, keepColour);
}

// The node row of a new solid: also no centre, join range or render method.
// The clone mark and number stay, as 解除 keeps them: a clone master made
// a solid again is still the master its clones lead to.
void WriteSolidNode(int32_t node, const char* name, const char* kind, int16_t type, int16_t curveFlag,
                    float memberKind, float solid, bool keepSettings) {
  // keepSettings also serves as keepColour, so an inherited node keeps its colour along with its
  // centre, join range and render method.
  WriteNodeRow(node, name, kind, type, curveFlag, memberKind, solid, keepSettings);
  if (keepSettings) return;
  ElementRecord& e = ElementTable(node);
  e.ObjectCentre = Point3{};
  e.JoinGroup = e.JoinFirstPoint = e.JoinLastPoint = 0;
  e.RenderMethod = 0;
}

// A row joining a solid: "*" in front, 12 characters kept.
void WriteMemberRow(int32_t r, float solid) {
  ElementRecord& e = ElementTable(r);
  TreeRecord& t = TreeList(r);
  e.ElementType = TypeMember;
  // The name is marked before it is copied to the tree text below, so that both show the same
  // name.
  MarkMemberName(e.Name);
  e.DisplayState = 0;
  SolidNumberOf(r) = solid;
  t.Text = e.Name.str();
  t.Type = TypeMember;
  t.Shown = 0;
}

void StoreAnchorNetAsSolid(float s, int rows, int columns) {
  const int32_t first = TakeGridRows(rows, s);
  if (first == 0) return;  // GridHasRoomFor refused it before
  SolidRecord& solid = SolidTable(ToIndex(s));
  solid.Columns = static_cast<float>(columns);
  solid.Rows = static_cast<float>(rows);
  solid.FirstGridRow = static_cast<float>(first);
  solid.LastGridRow = NewLastGridRow;
  // The fields are cleared before the divisions and shade are set, so that the clearing cannot
  // wipe them.
  for (int f = 4; f <= 13; ++f) solid.Field(f) = 0;
  solid.DivisionsU = solid.DivisionsV = 4;
  solid.ShadeFactor = 1;
  CurrentSolidColumns = solid.Columns;
  CurrentSolidRows = solid.Rows;
  // Net indices start at 1, so net row 1 lands on `first` itself: with first 11, ten rows fill
  // grid rows 11 to 20.
  for (int32_t i = 1; i <= rows; ++i)
    for (int32_t j = 1; j <= columns; ++j)
      ControlGrid(first + i - 1, j) = {NetAnchorX(i, j), NetAnchorY(i, j), NetAnchorZ(i, j)};
}

}  // namespace selkirn
