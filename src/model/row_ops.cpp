#include "model/row_ops.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/messages.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"

namespace selkirn {

void MoveRow(int32_t src, int32_t dst) {
  ElementTable(dst) = ElementTable(src);
  const int32_t n = PointSlotsOf(src);
  for (int32_t k = 0; k <= n; ++k) PointTable(dst, k) = PointTable(src, k);
}

int32_t RowAfterMove(int32_t row, const RowMove& move) {
  if (row >= move.first) return row + move.by;
  if (row >= move.gone) return 0;
  return row;
}

namespace {

std::vector<FollowedRow>& Followers() {
  static std::vector<FollowedRow> values;
  return values;
}

std::vector<std::function<void(const RowMove&)>>& Watchers() {
  static std::vector<std::function<void(const RowMove&)>> watchers;
  return watchers;
}

void Follow(const RowMove& move) {
  for (const FollowedRow& value : Followers()) value.follow(move);
}

// Rows from `first` on moved by `by`; rows in [gone, first) were removed.
// The clone links follow their masters the same way.
void MoveFollowers(int32_t gone, int32_t first, int32_t by) {
  const RowMove move{gone, first, by};
  Follow(move);
  MoveCloneLinks(gone, first, by);
  for (const auto& watch : Watchers()) watch(move);
}

// The move that undoes `move`: a removal of n rows at g comes back as an
// insertion of n rows at g, an insertion as a removal.
RowMove Undoing(const RowMove& move) {
  if (move.by < 0) return {move.gone, move.gone, -move.by};
  if (move.by > 0) return {move.first, move.first + move.by, -move.by};
  return move;
}

// A place before a row: rows removed there leave it where they stood.
int32_t PlaceAfterMove(int32_t place, const RowMove& move) {
  if (place >= move.gone && place < move.first) return move.gone;
  return RowAfterMove(place, move);
}

template <class T>
FollowedRow NumberFollower(const char* name, T& row, RowReference kind) {
  FollowedRow value;
  value.name = name;
  value.kind = kind;
  value.row = [&row] { return ToIndex(row); };
  value.follow = [&row, kind](const RowMove& move) {
    const int32_t r = ToIndex(row);
    if (r <= 0) return;
    row = static_cast<T>(kind == RowReference::Place ? PlaceAfterMove(r, move) : RowAfterMove(r, move));
  };
  value.forget = [&row] { row = 0; };
  return value;
}

// The selection: the picked row and point, and the solid they belong to.
// While the control lines are editable the picked row of a Bezier solid is
// a control row of its net: it stays as long as the solid does.
bool SelectionNamesGridRow(int32_t head) {
  return ControlLineDisplay == 1 && head > 0 && IsTableRow(head) && ElementTable(head).CurveFlag == 1;
}

FollowedRow SelectionFollower() {
  FollowedRow value;
  value.name = "SelectedRow";
  value.row = [] { return SelectionNamesGridRow(ToIndex(CurrentRow)) ? -1 : ToIndex(SelectedRow); };
  value.follow = [](const RowMove& move) {
    const int32_t head = ToIndex(CurrentRow);
    const int32_t movedHead = head > 0 ? RowAfterMove(head, move) : head;
    if (head > 0) CurrentRow = movedHead;
    const bool headGone = head > 0 && movedHead == 0;
    const int32_t picked = ToIndex(SelectedRow);
    if (headGone && ControlLineDisplay == 1) {
      SelectedRow = SelectedPoint = 0;
    } else if (!SelectionNamesGridRow(movedHead) && picked > 0) {
      SelectedRow = RowAfterMove(picked, move);
      if (SelectedRow == 0) SelectedPoint = 0;
    }
  };
  value.forget = [] { SelectedRow = SelectedPoint = CurrentRow = 0; };
  return value;
}

FollowedRow CurrentRowFollower() {
  // CurrentRow moves with the selection above; this entry only shows it.
  FollowedRow value;
  value.name = "CurrentRow";
  value.row = [] { return ToIndex(CurrentRow); };
  value.follow = [](const RowMove&) {};
  value.forget = [] {};
  return value;
}

[[maybe_unused]] const bool modelRowsFollowed =
    FollowRowMoves("CurrentNode", CurrentNode) && FollowRowMoves(SelectionFollower()) &&
    FollowRowMoves(CurrentRowFollower()) && FollowRowMoves("LastClickedNode", LastClickedNode) &&
    FollowRowMoves("SubtreeStartRow", SubtreeStartRow) && FollowRowMoves("ClipSourceRow", ClipSourceRow) &&
    FollowRowMoves("ClipCutRow", ClipCutRow, RowReference::Place) &&
    FollowRowMoves("ClipCutLoweredRow", ClipCutLoweredRow);

}  // namespace

bool FollowRowMoves(FollowedRow value) {
  Followers().push_back(std::move(value));
  return true;
}

bool FollowRowMoves(const char* name, int32_t& row, RowReference kind) {
  return FollowRowMoves(NumberFollower(name, row, kind));
}

bool FollowRowMoves(const char* name, float& row, RowReference kind) {
  return FollowRowMoves(NumberFollower(name, row, kind));
}

bool FollowRowMoves(const char* name, double& row, double& point) {
  FollowedRow value = NumberFollower(name, row, RowReference::Row);
  value.follow = [&row, &point](const RowMove& move) {
    const int32_t r = ToIndex(row);
    if (r <= 0) return;
    row = RowAfterMove(r, move);
    if (row == 0) point = 0;
  };
  value.forget = [&row, &point] { row = point = 0; };
  return FollowRowMoves(std::move(value));
}

const std::vector<FollowedRow>& FollowedRows() { return Followers(); }

bool WatchRowMoves(std::function<void(const RowMove&)> watch) {
  Watchers().push_back(std::move(watch));
  return true;
}

void FollowStepMoves(const std::vector<RowMove>& moves, bool forward) {
  if (forward) {
    for (const RowMove& move : moves) Follow(move);
  } else {
    for (auto move = moves.rbegin(); move != moves.rend(); ++move) Follow(Undoing(*move));
  }
}

void DropRowsPastModel() {
  // The rows past the model count as removed; the clone links are the
  // step's own.
  const RowMove gonePast{std::max(ToIndex(RowCount), 1) + 1, kLastRow + 1, 0};
  Follow(gonePast);
}

void ForgetFollowedRows() {
  for (const FollowedRow& value : Followers()) value.forget();
}

bool RowsFit(int32_t n) {
  const int32_t rows = std::max(ToIndex(RowCount), ToIndex(RowCountVar));
  if (n < 0 || rows + n > kLastRow || TreeRowCount + n > kLastTreeRecord) {
    return Refuse(msg::kRowsFull);
  }
  return true;
}

bool ShiftElementRows(double s, double n) {
  const int32_t start = ToIndex(s);
  const int32_t count = ToIndex(n);
  const int32_t last = ToIndex(RowCountVar);
  if (start < 1 || count < 0 || last + count > kLastRow || last < 0) {
    return Refuse(msg::kRowsFull);
  }
  // Descending, so that no row is overwritten before it has moved.
  for (int32_t r = last; r >= start; --r) MoveRow(r, r + count);
  MoveFollowers(start, start, count);
  RowCountVar += count;
  RowCount += static_cast<float>(count);
  return true;
}

void InitGroupNodeRow(double row) {
  const int32_t r = ToIndex(row);
  const TreeRecord& tree = TreeList(r);
  // A fresh record: a row opened by a shift must not keep the colour, clone
  // marks or animation of the row it copied.
  ElementRecord e;
  e.Name = "Node";
  e.TreeLevel = static_cast<int16_t>(std::clamp(ToIndex(tree.Level), 0, kMaxTreeLevel));
  e.RowPosition = static_cast<int16_t>(std::clamp(ToIndex(tree.TreeIndex), 0, kLastRow));
  e.ElementType = TypeGroup;
  ElementTable(r) = e;
  for (int k = 0; k <= kNodeParameterSlots; ++k) PointTable(r, k) = Point3{};
  PointCountOf(r) = kNodeParameterSlots;
}

namespace {

// Tree record and row of a new empty group node at row r.
void WriteEmptyNode(int32_t r, float level) {
  TreeRecord& t = TreeList(r);
  t.Shown = 0;
  t.Level = level;
  t.Text = "Node";
  t.TreeIndex = static_cast<float>(r);
  t.Type = TypeGroup;
  t.KindCode = "  ";
  InitGroupNodeRow(r);
}

}  // namespace

bool InsertEmptyNode() {
  const int32_t node = ToIndex(CurrentNode);
  if (node == 0) return false;
  if (!IsModelRow(node)) {
    return Refuse(msg::kBadNode);
  }
  CountSubtreeOfRow(node);
  if (!RowsFit(1)) return false;

  if (node == 1) {
    // Only a model of the root alone takes a node at the root: row 2.
    if (ToIndex(RowCount) > 1) {
      return Refuse(msg::kCannotInsertHere);
    }
    WriteEmptyNode(2, 2);
    RowCountVar += 1;
    RowCount += 1;
    TreeRowCount = static_cast<int16_t>(ToIndex(RowCount));
    return true;
  }

  // A group node never stands among a solid's rings: not after or under a
  // ring, nor under the solid.
  const int16_t type = ElementTable(node).ElementType;
  if (type == TypeMember || (PastePlacement == 1 && IsSolidNode(type))) {
    return Refuse(msg::kCannotInsertHere);
  }
  const float level = TreeList(node).Level + (PastePlacement == 1 ? 1.0f : 0.0f);
  if (ToIndex(level) > kMaxTreeLevel) {
    return Refuse(msg::kTreeTooDeep);
  }
  const int32_t p = node + std::max<int32_t>(SubtreeCount, 1);
  // All six fields move, so the moved records keep their own type and kind.
  for (int32_t j = TreeRowCount; j >= p; --j) TreeList(j + 1) = TreeList(j);
  ++TreeRowCount;
  ShiftElementRows(p, 1);
  WriteEmptyNode(p, level);
  return true;
}

bool DeleteSelectedRows() {
  const int32_t node = ToIndex(CurrentNode);
  const int32_t m = ClipRowCount;
  if (node <= 1 || !IsModelRow(node)) {
    return Refuse(msg::kBadSelection);
  }
  if (m < 0 || node + m - 1 > TreeRowCount) return false;
  RemoveRows(node, m);
  return true;
}

void RemoveRows(int32_t first, int32_t n) {
  int32_t target = first;
  for (int32_t i = first + n; i <= TreeRowCount; ++i, ++target) TreeList(target) = TreeList(i);
  target = first;
  for (int32_t i = first + n; i <= ToIndex(RowCount); ++i, ++target) MoveRow(i, target);
  MoveFollowers(first, first + n, -n);
  TreeRowCount = static_cast<int16_t>(std::max(TreeRowCount - n, first - 1));
  RowCountVar -= n;
  RowCount -= static_cast<float>(n);
  // A removed master's clones show another master of their number, as the
  // model would read back from its file, or nothing.
  RebuildCloneLinkIndex();
}

}  // namespace selkirn
