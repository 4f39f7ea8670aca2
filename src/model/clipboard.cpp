#include "model/clipboard.h"

#include <algorithm>

#include "model/messages.h"
#include "model/tables.h"
#include "platform/text.h"

namespace selkirn {

namespace {

// The solid numbers of the Bezier solids among the rows, and whether all of
// them fit the clone buffer together.
bool BezierSolidsFitCloneBuffer(int32_t first, int32_t count) {
  int32_t solids = 0, gridRows = 0;
  for (int32_t r = first; r < first + count; ++r) {
    if (ElementTable(r).ElementType != TypeBezierSolid) continue;
    const int32_t s = ToIndex(SolidNumberOf(r));
    if (s < 0 || s > kLastSolid) return false;
    const SolidRecord& solid = SolidTable(s);
    const int32_t rows = ToIndex(solid.Rows), columns = ToIndex(solid.Columns);
    const int32_t firstGrid = ToIndex(solid.FirstGridRow);
    if (rows < 0 || columns < 0 || columns > kLastCloneGridColumn || firstGrid < 0 ||
        firstGrid + rows - 1 > kLastGridRow)
      return false;
    ++solids;
    gridRows += rows;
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
  if (forPaste && !BezierSolidsFitCloneBuffer(first, count)) {
    return Refuse(msg::kCloneBufferFull);
  }
  if (forPaste) {
    // Each copy for pasting starts the buffer afresh: the slots of an
    // earlier copy belong to a clipboard that is being replaced.
    CloneSlotCounter = 0;
    CloneGridLastRow = 0;
    CloneGridNewLastRow = 0;
  }

  for (int32_t k = 1; k <= count; ++k) {
    const int32_t r = first + k - 1;
    ClipTreeList(k) = TreeList(r);
    ClipHeldTree(k) = TreeList(r);
    ClipElementTable(k) = ElementTable(r);
    const int32_t n = PointSlotsOf(r);
    for (int32_t s = 0; s <= n; ++s) ClipPointTable(k, s) = PointTable(r, s);
    ClipHeldSolidNumber(k) = SolidNumberOf(r);
    if (forPaste && ElementTable(r).ElementType == TypeBezierSolid) {
      CloneSlotCounter += 1;
      ClipPointTable(k, kHeaderSlot).Y = CloneSlotCounter;
      SaveSolidToCloneBuffer(SolidNumberOf(r), CloneSlotCounter);
    }
  }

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
    for (TreeRecord* t : {&ClipTreeList(1), &ClipHeldTree(1)}) {
      t->Text = clip.Name.str();
      t->Type = TypeElement;
    }
    const int16_t ownerType = parent > 0 ? ElementTable(parent).ElementType : int16_t(-1);
    if (ownerType == TypeSolid || ownerType == TypeBezierSolid) container = parent;
  } else if ((head.ElementType == TypeElement && head.TreeLevel > 2) || head.ElementType == TypeSolid ||
             head.ElementType == TypeBezierSolid) {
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
  const int32_t rows = ToIndex(solid.Rows), columns = ToIndex(solid.Columns);
  const int32_t from = ToIndex(solid.FirstGridRow);
  const int32_t first = ToIndex(CloneGridLastRow) + 1;
  if (rows < 0 || columns < 0 || columns > kLastCloneGridColumn || from < 0 || from + rows - 1 > kLastGridRow ||
      first + rows - 1 > kLastCloneGridRow) {
    return Refuse(msg::kCloneBufferFull);
  }
  NewSolidRows = solid.Rows;
  CloneGridLastRow += static_cast<float>(rows);
  CloneGridNewLastRow = CloneGridLastRow;
  SolidRecord& saved = SolidCloneBuffer(k);
  saved.Columns = solid.Columns;
  saved.Rows = solid.Rows;
  saved.FirstGridRow = static_cast<float>(first);
  saved.LastGridRow = CloneGridNewLastRow;
  for (int f = 4; f <= 16; ++f) saved.Field(f) = solid.Field(f);
  CurrentSolidColumns = saved.Columns;
  CurrentSolidRows = saved.Rows;
  for (int32_t i = 0; i < rows; ++i)
    for (int32_t j = 0; j <= columns; ++j) ControlGridCloneBuffer(first + i, j) = ControlGrid(from + i, j);
  return true;
}

bool RestoreSolidFromCloneBuffer(double solidNumber, double slot) {
  const int32_t s = ToIndex(solidNumber), k = ToIndex(slot);
  if (s < 0 || s > kLastSolid || k < 1 || k > kLastCloneSlot) return false;
  const SolidRecord& saved = SolidCloneBuffer(k);
  const int32_t rows = ToIndex(saved.Rows), columns = ToIndex(saved.Columns);
  const int32_t from = ToIndex(saved.FirstGridRow);
  const int32_t first = ToIndex(LastUsedGridRow) + 1;
  if (rows < 0 || columns < 0 || columns > kLastCloneGridColumn || from < 0 ||
      from + rows - 1 > kLastCloneGridRow || first + rows - 1 > kLastGridRow) {
    return Refuse(msg::kGridFull);
  }
  NewSolidRows = saved.Rows;
  NewLastGridRow = LastUsedGridRow + static_cast<float>(rows);
  LastUsedGridRow = NewLastGridRow;
  SolidRecord& solid = SolidTable(s);
  solid.Columns = saved.Columns;
  solid.Rows = saved.Rows;
  solid.FirstGridRow = static_cast<float>(first);
  solid.LastGridRow = NewLastGridRow;
  for (int f = 4; f <= 16; ++f) solid.Field(f) = saved.Field(f);
  CurrentSolidColumns = solid.Columns;
  CurrentSolidRows = solid.Rows;
  for (int32_t i = 0; i < rows; ++i)
    for (int32_t j = 0; j <= columns; ++j) ControlGrid(first + i, j) = ControlGridCloneBuffer(from + i, j);
  return true;
}

}  // namespace selkirn
