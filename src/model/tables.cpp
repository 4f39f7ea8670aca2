/*
 * Holds the storage of the model tables, counters, selection and clipboard, with the few helpers
 * that test rows and follow clone links. RowCount bounds the model for all row tests here. Clone
 * links live in CloneLinkTable: RebuildCloneLinkIndex fills it from the master rows,
 * MoveCloneLinks shifts it when rows move, and CloneMasterOf reads it, checking the target row
 * again before trusting the link.
 */
#include "model/tables.h"

#include <algorithm>
#include <array>

#include "platform/state_reset.h"

namespace selkirn {

// ---- tables ----
platform::Table<ElementRecord, kLastRow + 1> ElementTable;
platform::Table2<Point3, kLastRow + 1, kLastPointSlot + 1> PointTable;
platform::Table<SolidRecord, kLastSolid + 1> SolidTable;
platform::Table2<Point3, kLastGridRow + 1, kLastGridColumn + 1> ControlGrid;
platform::Table<TreeRecord, kLastTreeRecord + 1> TreeList;
platform::Table<int16_t, kMaxTreeLevel + 1> TreeLevelMap;
platform::Table<TreeRecord, kLastTreeRecord + 1> ClipTreeList;
platform::Table<ElementRecord, kLastClipRecord + 1> ClipElementTable;
// The tightest limit on a copy: ClipElementTable has room for 18000 rows, but points for only
// 1300. Its 300 slots are more than the 80 of PointTable, so a whole point row fits.
platform::Table2<Point3, kLastClipPointRow + 1, kLastClipPointSlot + 1> ClipPointTable;
platform::Table<platform::Variant, kLastClone + 1> CloneLinkTable;
platform::Table<SolidRecord, kLastCloneSlot + 1> SolidCloneBuffer;
platform::Table2<Point3, kLastCloneGridRow + 1, kLastCloneGridColumn + 1> ControlGridCloneBuffer;
platform::Table<Point3, kLastViewConePoint + 1> ViewCone;
platform::Table<platform::Variant, kLastLightSetting + 1> LightSettings;

// ---- counters ----
float RowCount = 0;
double RowCountVar = 0;
int16_t TreeRowCount = 0;
int16_t TreeIndexCounter = 0;
float SolidCounter = 0;
float SolidCounterCopy = 0;
float LastUsedGridRow = 0;
float NewLastGridRow = 0;
float NewSolidRows = 0;
float NewSolidColumns = 0;
double CloneCount = 0;
double CurrentClone = 0;
float CloneSlotCounter = 0;
float CloneGridLastRow = 0;
float CloneGridNewLastRow = 0;
int16_t SubtreeCount = 0;
int16_t ClipRowCount = 0;

// ---- selection and tree-command state ----
float CurrentNode = 0;
double SelectedRow = 0;
double SelectedPoint = 0;
double CurrentRow = 0;
int16_t PastePlacement = 0;
int16_t ContinuousMoveMode = 0;
int16_t CopyPasteMode = 0;
float LastClickedNode = 0;
float ClipSourceRow = 0;
float ClipSourceCount = 0;
int16_t TreeCommandFlag = 0;
float CurrentSolidColumns = 0;
float CurrentSolidRows = 0;
float CurrentFirstGridRow = 0;
float CurrentLastGridRow = 0;

// ---- clipboard bookkeeping ----
ClipboardKind ClipHeldKind = ClipboardKind::Empty;
int16_t ClipHeldCount = 0;
// This table and the next two run in parallel: entry i of each belongs to the same held row, so
// they share the row limit of ClipPointTable.
platform::Table<TreeRecord, kLastClipPointRow + 1> ClipHeldTree;
platform::Table<float, kLastClipPointRow + 1> ClipHeldSolidNumber;
platform::Table<float, kLastClipPointRow + 1> ClipHeldCloneSlot;
bool ClipHeldFromEarlierModel = false;
float ClipCutRow = 0;
float ClipCutLoweredRow = 0;
ElementRecord ClipCutFirstRecord;
TreeRecord ClipCutFirstTree;
// Keep this list complete when a table or counter is added above; it is written out by hand.
SELKIRN_STATE(ElementTable, PointTable, SolidTable, ControlGrid, TreeList, TreeLevelMap, ClipTreeList,
              ClipElementTable, ClipPointTable, CloneLinkTable, SolidCloneBuffer, ControlGridCloneBuffer,
              ViewCone, LightSettings, RowCount, RowCountVar, TreeRowCount, TreeIndexCounter, SolidCounter,
              SolidCounterCopy, LastUsedGridRow, NewLastGridRow, NewSolidRows, NewSolidColumns, CloneCount,
              CurrentClone, CloneSlotCounter, CloneGridLastRow, CloneGridNewLastRow, SubtreeCount,
              ClipRowCount, CurrentNode, SelectedRow, SelectedPoint, CurrentRow, PastePlacement,
              ContinuousMoveMode, CopyPasteMode, LastClickedNode, ClipSourceRow, ClipSourceCount,
              TreeCommandFlag, CurrentSolidColumns, CurrentSolidRows, CurrentFirstGridRow, CurrentLastGridRow,
              ClipHeldKind, ClipHeldCount, ClipHeldTree, ClipHeldSolidNumber, ClipHeldCloneSlot,
              ClipHeldFromEarlierModel, ClipCutRow, ClipCutLoweredRow, ClipCutFirstRecord, ClipCutFirstTree);

// ---- records and helpers ----

float& SolidRecord::Field(int i) {
  // Returns a reference, so callers can store through it as well as read. The numbers are the
  // field order used by the files, so renumbering a case changes what a saved value means. An
  // index outside 0..19 ends in RaiseSubscript, which must not return, as there is no field to
  // refer to.
  switch (i) {
    case 0: return Columns;
    case 1: return Rows;
    case 2: return FirstGridRow;
    case 3: return LastGridRow;
    case 4: return Reserved4;
    case 5: return Reserved5;
    case 6: return SecondColourStart;
    case 7: return Reserved7;
    case 8: return Reserved8;
    case 9: return Reserved9;
    case 10: return Reserved10;
    case 11: return Reserved11;
    case 12: return Reserved12;
    case 13: return Reserved13;
    case 14: return DivisionsU;
    case 15: return DivisionsV;
    case 16: return ShadeFactor;
    case 17: return SurfaceColour.R;
    case 18: return SurfaceColour.G;
    case 19: return SurfaceColour.B;
    default: platform::RaiseSubscript();
  }
}

// The kLastRow test holds even if RowCount is too large: with RowCount 24005, row 24001 is still
// refused. A RowCount that is not finite becomes -1 and leaves no model rows.
bool IsModelRow(int32_t row) { return row >= 1 && row <= ToIndex(RowCount) && row <= kLastRow; }

int32_t PointSlotsOf(int32_t row) {
  // A stored count of 95 gives 80, and one that is not finite becomes -1 and then 0, so loops over
  // 1..n stay inside the row. The row number itself is not tested here.
  return std::clamp(ToIndex(PointCountOf(row)), 0, kLastPointSlot);
}

bool RowHoldsNodeParameters(int32_t row) {
  // The row test comes first so that ElementTable is not indexed with a row outside the model.
  return IsModelRow(row) && TypeHoldsNodeParameters(ElementTable(row).ElementType);
}

bool TypeHoldsNodeParameters(int16_t type) {
  switch (type) {
    case TypeSolid:
    case TypeBezierSolid:
    case TypeMapFace:
    case TypeMapFaceBezier:
    case TypeGroup:
      return true;
    // A new type code counts as holding points until it is listed above.
    default:
      return false;
  }
}

// ---- clone links ----

namespace {

// Whether row r stands in the model as a master of clone number n.
bool StandsAsMasterOf(int32_t r, int32_t n) {
  // Row 1 is the root and cannot be a master.
  if (r < 2 || !IsModelRow(r)) return false;
  const ElementRecord& e = ElementTable(r);
  // The test against 1 is made before rounding: a number of 0.7 would round to 1 but is refused.
  return e.CloneMark == kCloneMaster && e.CloneNumber >= 1 && ToIndex(e.CloneNumber) == n;
}

}  // namespace

// Works in two passes: the first notes the last master row of each number, the second replaces
// only links that no longer hold. With masters of number 4 in rows 10 and 25, a link to 10 stays;
// if row 10 stops being a master, the link becomes 25. It reads the element rows, so call it after
// they are in their final places.
void RebuildCloneLinkIndex() {
  // Zero-filled, so 0 means that no master was found for that number.
  std::array<int32_t, kLastClone + 1> lastMaster{};
  const int32_t last = std::min(ToIndex(RowCount), kLastRow);
  for (int32_t r = 2; r <= last; ++r) {
    const ElementRecord& e = ElementTable(r);
    // Written as a negated test so that a NaN number is skipped too.
    if (e.CloneMark != kCloneMaster || !(e.CloneNumber >= 1)) continue;
    const int32_t n = ToIndex(e.CloneNumber);
    if (n < 1 || n > kLastClone) continue;  // outside the table: such a master has no link
    lastMaster[static_cast<size_t>(n)] = r;
  }
  for (int32_t n = 1; n <= kLastClone; ++n) {
    // A copy of a master carries its number too: the clones keep the master
    // they were linked to while it stands.
    if (StandsAsMasterOf(ToIndex(CloneLinkTable(n).ToDouble()), n)) continue;
    const int32_t r = lastMaster[static_cast<size_t>(n)];
    CloneLinkTable(n) = r > 0 ? platform::Variant(static_cast<double>(r)) : platform::Variant();
  }
}

// Deleting rows 5..7 is gone 5, first 8, by -3: a link to 9 becomes 6, a link to 6 empties, a link
// to 4 stays. For an insertion gone equals first, so nothing empties. Only the link table is
// touched, so the call does not depend on whether the records have moved yet.
void MoveCloneLinks(int32_t gone, int32_t first, int32_t by) {
  for (int32_t n = 1; n <= kLastClone; ++n) {
    platform::Variant& link = CloneLinkTable(n);
    if (link.IsEmpty()) continue;
    const int32_t row = ToIndex(link.ToDouble());
    if (row >= first) link = platform::Variant(static_cast<double>(row + by));
    else if (row >= gone) link = platform::Variant();
  }
}

int32_t CloneMasterOf(int32_t instance, RowOneLink rowOne) {
  const int32_t n = ToIndex(ElementTable(instance).CloneNumber);
  // Checked before the table is indexed; a row without a clone number (0) leaves here.
  if (n < 1 || n > kLastClone) return 0;
  const int32_t master = ToIndex(CloneLinkTable(n).ToDouble());
  // Has to come before the master test, which refuses row 1 whatever rowOne says.
  if (master == 1) return rowOne == RowOneLink::Follow ? 1 : 0;
  // A link that no longer leads to a master of this number shows nothing,
  // never the row that took the master's place.
  return StandsAsMasterOf(master, n) ? master : 0;
}

}  // namespace selkirn
