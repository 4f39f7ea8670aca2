#include "model/clipboard.h"

#include <algorithm>

#include "model/cut_record.h"
#include "model/grid_rows.h"
#include "model/messages.h"
#include "model/row_placement.h"
#include "model/solid_rows.h"
#include "model/tables.h"
#include "platform/text.h"

namespace selkirn {

namespace {

// Whether the net of a solid, as its record names it, can be copied from a
// grid whose last row is srcLast into rows first.. of a grid whose last row
// is dstLast (the clone buffer takes at most 200 columns either way).
bool NetCopyFits(const SolidRecord& solid, int32_t srcLast, int32_t first, int32_t dstLast) {
  const int32_t rows = ToIndex(solid.Rows), columns = ToIndex(solid.Columns);
  const int32_t from = ToIndex(solid.FirstGridRow);
  return rows >= 0 && columns >= 0 && columns <= kLastCloneGridColumn && from >= 0 &&
         from + rows - 1 <= srcLast && first + rows - 1 <= dstLast;
}

// Copies a solid's record (fields 0..16; the target keeps its surface
// colour) and its net, rows first.. of the target grid; last is the target's
// LastGridRow as the caller's counter holds it. NetCopyFits has passed.
template <class SourceGrid, class TargetGrid>
void CopySolid(const SolidRecord& from, const SourceGrid& fromGrid, SolidRecord& to, TargetGrid& toGrid,
               int32_t first, float last) {
  const int32_t rows = ToIndex(from.Rows), columns = ToIndex(from.Columns);
  const int32_t at = ToIndex(from.FirstGridRow);
  to.Columns = from.Columns;
  to.Rows = from.Rows;
  to.FirstGridRow = static_cast<float>(first);
  to.LastGridRow = last;
  for (int f = 4; f <= 16; ++f) to.Field(f) = from.Field(f);
  CurrentSolidColumns = to.Columns;
  CurrentSolidRows = to.Rows;
  for (int32_t i = 0; i < rows; ++i)
    for (int32_t j = 0; j <= columns; ++j) toGrid(first + i, j) = fromGrid(at + i, j);
}

// Whether the nets of the rows (Bezier solids and outlines with a net of
// their own) all fit the clone buffer together.
bool NetsFitCloneBuffer(int32_t first, int32_t count) {
  int32_t solids = 0, gridRows = 0;
  for (int32_t r = first; r < first + count; ++r) {
    if (!HasOwnNet(r)) continue;
    const int32_t s = ToIndex(SolidNumberOf(r));
    if (s < 0 || s > kLastSolid) return false;
    if (!NetCopyFits(SolidTable(s), kLastGridRow, 1, kLastCloneGridRow)) return false;
    ++solids;
    gridRows += ToIndex(SolidTable(s).Rows);
  }
  return solids <= kLastCloneSlot && gridRows <= kLastCloneGridRow;
}

bool CopyRows(double firstRow, double rowCount, bool forPaste, ClipboardUse use) {
  const int32_t first = ToIndex(firstRow);
  const int32_t count = ToIndex(rowCount);
  if (count < 1 || first < 1 || first + count - 1 > std::min<int32_t>(ToIndex(RowCount), kLastRow) ||
      first + count - 1 > TreeRowCount) {
    return Refuse(msg::kBadSelection);
  }
  if (count > kLastClipPointRow) {
    return Refuse(msg::kClipboardFull);
  }
  // Every copy saves the nets it holds, so that a paste beside a source that
  // still stands can give the copy a net of its own. Only the copy/paste
  // mode cannot do without them; a plain copy whose nets do not fit is
  // held without, and a paste that would need them is refused then.
  const bool saved = NetsFitCloneBuffer(first, count);
  if (!saved && forPaste) {
    return Refuse(msg::kCloneBufferFull);
  }
  // A cut notes what the undo history does not hold first, so that putting
  // it back restores the model (model/cut_record.h).
  if (!forPaste && use == ClipboardUse::Cut) RecordModelBeforeCut();
  else DropCutRecord();
  // Each copy starts the buffer afresh: the slots of an earlier copy belong
  // to a clipboard that is being replaced.
  CloneSlotCounter = 0;
  CloneGridLastRow = 0;
  CloneGridNewLastRow = 0;

  for (int32_t k = 1; k <= count; ++k) {
    const int32_t r = first + k - 1;
    ClipTreeList(k) = TreeList(r);
    ClipHeldTree(k) = TreeList(r);
    ClipElementTable(k) = ElementTable(r);
    const int32_t n = PointSlotsOf(r);
    for (int32_t s = 0; s <= n; ++s) ClipPointTable(k, s) = PointTable(r, s);
    ClipHeldSolidNumber(k) = SolidNumberOf(r);
    ClipHeldCloneSlot(k) = 0;
    if (saved && HasOwnNet(r)) {
      CloneSlotCounter += 1;
      ClipHeldCloneSlot(k) = CloneSlotCounter;
      if (forPaste && ElementTable(r).ElementType == TypeBezierSolid)
        ClipPointTable(k, kHeaderSlot).Y = CloneSlotCounter;
      SaveSolidToCloneBuffer(SolidNumberOf(r), CloneSlotCounter);
    }
  }
  ClipHeldFromEarlierModel = false;

  // The first row and the count of its container.
  const ElementRecord& head = ElementTable(first);
  const int32_t parent = ParentRowOf(first);
  int32_t container = 0;
  if (head.ElementType == TypeMember) {
    // A member taken out of its solid becomes a plain element; it no longer
    // ends a Bezier solid, or the writer would emit a net after it.
    ElementRecord& clip = ClipElementTable(1);
    clip.Name = platform::Mid(head.Name.str(), 2);
    clip.ElementType = TypeElement;
    if (clip.BezierFlag == kBezierNetMark) clip.BezierFlag = 0;
    // A member is drawn at its solid's place, which may have moved since it
    // was made: as a plain row it holds that place as its own.
    const Point3 drawn = DrawnPositionOf(first);
    if (!SamePoint(drawn, clip.Position)) clip.Position = drawn;
    // Nor does it name the solid: that would hold the solid's control rows.
    ClipPointTable(1, kHeaderSlot).Y = 0;
    ClipHeldSolidNumber(1) = 0;
    for (TreeRecord* t : {&ClipTreeList(1), &ClipHeldTree(1)}) {
      t->Text = clip.Name.str();
      t->Type = TypeElement;
    }
    if (parent > 0 && IsSolidNode(ElementTable(parent).ElementType)) container = parent;
  } else if ((head.ElementType == TypeElement && head.TreeLevel > 2) || IsSolidNode(head.ElementType)) {
    if (parent > 0 && ElementTable(parent).ElementType == TypeGroup) container = parent;
  }
  const bool removal = !forPaste && (use == ClipboardUse::Delete || use == ClipboardUse::Cut);
  if (removal && container > 0) ChildCountOf(container) -= 1;

  ClipHeldCount = static_cast<int16_t>(count);
  if (forPaste) {
    ClipHeldKind = ClipboardKind::ForPaste;
  } else if (use == ClipboardUse::Cut) {
    ClipHeldKind = ClipboardKind::PendingCut;
    ClipCutRow = static_cast<float>(first);
    ClipCutLoweredRow = removal && container > 0 ? static_cast<float>(container) : 0;
    ClipCutFirstRecord = ElementTable(first);
    ClipCutFirstTree = TreeList(first);
  } else {
    ClipHeldKind = ClipboardKind::Rows;
  }
  return true;
}

}  // namespace

void DropPendingCut() {
  if (ClipHeldKind == ClipboardKind::PendingCut) ClipHeldKind = ClipboardKind::Rows;
  DropCutRecord();
}

int32_t ParentRowOf(int32_t row) {
  if (!IsTableRow(row)) return 0;
  const int16_t level = ElementTable(row).TreeLevel;
  for (int32_t r = row - 1; r >= 1; --r)
    if (ElementTable(r).TreeLevel < level) return r;
  return 0;
}

bool CopyRowsToClipboard(double firstRow, double rowCount, ClipboardUse use) {
  return CopyRows(firstRow, rowCount, false, use);
}

bool CopyRowsToClipboardForPaste(double firstRow, double rowCount) {
  return CopyRows(firstRow, rowCount, true, ClipboardUse::Copy);
}

bool SaveSolidToCloneBuffer(double solidNumber, double slot) {
  const int32_t s = ToIndex(solidNumber), k = ToIndex(slot);
  if (s < 0 || s > kLastSolid || k < 1 || k > kLastCloneSlot) return false;
  const SolidRecord& solid = SolidTable(s);
  const int32_t first = ToIndex(CloneGridLastRow) + 1;
  if (!NetCopyFits(solid, kLastGridRow, first, kLastCloneGridRow)) return Refuse(msg::kCloneBufferFull);
  NewSolidRows = solid.Rows;
  CloneGridLastRow += static_cast<float>(ToIndex(solid.Rows));
  CloneGridNewLastRow = CloneGridLastRow;
  CopySolid(solid, ControlGrid, SolidCloneBuffer(k), ControlGridCloneBuffer, first, CloneGridNewLastRow);
  return true;
}

bool RestoreSolidFromCloneBuffer(double solidNumber, double slot) {
  const int32_t s = ToIndex(solidNumber), k = ToIndex(slot);
  if (s < 0 || s > kLastSolid || k < 1 || k > kLastCloneSlot) return false;
  const SolidRecord& saved = SolidCloneBuffer(k);
  if (!NetCopyFits(saved, kLastCloneGridRow, 1, kLastGridRow)) return Refuse(msg::kGridFull);
  const int32_t first = TakeGridRows(ToIndex(saved.Rows), static_cast<float>(s));
  if (first == 0) return Refuse(msg::kGridFull);
  NewSolidRows = saved.Rows;
  CopySolid(saved, ControlGridCloneBuffer, SolidTable(s), ControlGrid, first, NewLastGridRow);
  return true;
}

bool SolidMatchesCloneSlot(double solidNumber, double slot) {
  const int32_t s = ToIndex(solidNumber), k = ToIndex(slot);
  if (s < 0 || s > kLastSolid || k < 1 || k > kLastCloneSlot) return false;
  const SolidRecord& solid = SolidTable(s);
  const SolidRecord& saved = SolidCloneBuffer(k);
  if (solid.Columns != saved.Columns || solid.Rows != saved.Rows) return false;
  for (int f = 4; f <= 16; ++f)
    if (solid.Field(f) != saved.Field(f)) return false;
  const int32_t first = ToIndex(solid.FirstGridRow);
  if (!NetCopyFits(saved, kLastCloneGridRow, first, kLastGridRow)) return false;
  const int32_t rows = ToIndex(saved.Rows), columns = ToIndex(saved.Columns), at = ToIndex(saved.FirstGridRow);
  for (int32_t i = 0; i < rows; ++i)
    for (int32_t j = 0; j <= columns; ++j)
      if (!SamePoint(ControlGrid(first + i, j), ControlGridCloneBuffer(at + i, j))) return false;
  return true;
}

}  // namespace selkirn
