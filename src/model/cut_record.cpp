#include "model/cut_record.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

#include "model/model_changes.h"
#include "model/row_ops.h"
#include "model/selection_state.h"
#include "model/solid_nets.h"
#include "model/tables.h"
#include "platform/state_reset.h"

namespace selkirn {

static_assert(std::is_trivially_copyable_v<ElementRecord> && std::is_trivially_copyable_v<SolidRecord>);

namespace {

constexpr size_t kRowSlots = kLastPointSlot + 1;
constexpr size_t kGridColumns = kLastGridColumn + 1;

// The counters a cut changes. The solid picked last is not among them: a
// click elsewhere may pick one meanwhile without changing the model.
struct CutCounters {
  float rowCount = 0;
  double rowCountVar = 0;
  int16_t treeRows = 0;
  float solidCounterCopy = 0;
  float lastUsedGridRow = 0;
  double cloneCount = 0;
  double currentClone = 0;
  bool operator==(const CutCounters&) const = default;
};

CutCounters ReadCutCounters() {
  return {RowCount, RowCountVar, TreeRowCount, SolidCounterCopy, LastUsedGridRow, CloneCount, CurrentClone};
}

void WriteCutCounters(const CutCounters& c) {
  RowCount = c.rowCount;
  RowCountVar = c.rowCountVar;
  TreeRowCount = c.treeRows;
  SolidCounterCopy = c.solidCounterCopy;
  LastUsedGridRow = c.lastUsedGridRow;
  CloneCount = c.cloneCount;
  CurrentClone = c.currentClone;
}

template <class T>
bool SameBytes(const T* a, const T* b, size_t n) {
  return std::memcmp(a, b, n * sizeof(T)) == 0;
}
bool SameValue(const platform::Variant& a, const platform::Variant& b) {
  return a.GetKind() == b.GetKind() && a == b;
}

// The model before the cut: rows 1..rows, the control rows a new net of
// the cut could reach, every solid record and clone link.
struct ModelBefore {
  CutCounters counters;
  SelectionState selection;
  float solidCounter = 0;
  std::vector<ElementRecord> records;  // entry r - 1 for row r
  std::vector<Point3> points;          // kRowSlots per row
  std::vector<TreeRecord> tree;        // entry r - 1 for tree record r
  std::vector<Point3> grid;            // kGridColumns per control row 1..
  std::vector<SolidRecord> solids;     // 0..kLastSolid
  std::vector<platform::Variant> clones;  // 0..kLastClone
};

struct CutChanges {
  CutCounters before, after;
  SelectionState selection;  // as the cut found it
  float solidCounterBefore = 0, solidCounterAfter = 0;
  std::vector<TreeRecord> tree;  // the tree records before, rebuilt from the rows anyway
  std::vector<RowChange> rows;
  std::vector<GridChange> grid;
  std::vector<SolidChange> solids;
  std::vector<CloneChange> clones;
};

enum class RecordState { None, Recorded, Sealed };
RecordState g_state = RecordState::None;
ModelBefore g_before;
CutChanges g_changes;

// The row moves the cut made, so that the values naming rows go back with
// the rows.
std::vector<RowMove> g_cutMoves;
[[maybe_unused]] const bool cutMovesWatched = WatchRowMoves([](const RowMove& move) {
  if (g_state == RecordState::Recorded) g_cutMoves.push_back(move);
});

SELKIRN_STATE(g_state, g_before, g_changes, g_cutMoves);

// The last control row any net stands on, and what a new net of a Bezier
// solid made again after the cut could take past it.
int32_t GridRowsToRecord() {
  float top = LastUsedGridRow;
  for (int32_t s = 1; s <= kLastSolid; ++s) top = std::max(top, SolidTable(s).LastGridRow);
  return std::clamp(ToIndex(top) + 3 * kMaxNetKnots - 2, 0, kLastGridRow);
}

}  // namespace

void RecordModelBeforeCut() {
  DropCutRecord();
  ModelBefore& m = g_before;
  m.counters = ReadCutCounters();
  m.solidCounter = SolidCounter;
  m.selection = TakeSelection();
  const int32_t rows = std::clamp(ToIndex(RowCount), 0, kLastRow);
  for (int32_t r = 1; r <= rows; ++r) {
    m.records.push_back(ElementTable(r));
    m.points.insert(m.points.end(), PointTable.Row(r), PointTable.Row(r) + kRowSlots);
  }
  for (int32_t t = 1; t <= std::clamp<int32_t>(TreeRowCount, 0, kLastTreeRecord); ++t) m.tree.push_back(TreeList(t));
  for (int32_t g = 1; g <= GridRowsToRecord(); ++g)
    m.grid.insert(m.grid.end(), ControlGrid.Row(g), ControlGrid.Row(g) + kGridColumns);
  for (int32_t s = 0; s <= kLastSolid; ++s) m.solids.push_back(SolidTable(s));
  for (int32_t i = 0; i <= kLastClone; ++i) m.clones.push_back(CloneLinkTable(i));
  g_state = RecordState::Recorded;
}

void SealCutRecord() {
  if (g_state != RecordState::Recorded) return;
  ModelBefore& m = g_before;
  CutChanges& c = g_changes;
  c.before = m.counters;
  c.after = ReadCutCounters();
  c.solidCounterBefore = m.solidCounter;
  c.solidCounterAfter = SolidCounter;
  c.tree = std::move(m.tree);
  c.selection = m.selection;
  for (int32_t r = 1; r <= static_cast<int32_t>(m.records.size()); ++r) {
    const ElementRecord& was = m.records[size_t(r - 1)];
    const Point3* wasPoints = m.points.data() + size_t(r - 1) * kRowSlots;
    const Point3* points = PointTable.Row(r);
    if (SameBytes(&was, &ElementTable(r), 1) && SameBytes(wasPoints, points, kRowSlots)) continue;
    c.rows.push_back({r, was, ElementTable(r), {wasPoints, wasPoints + kRowSlots}, {points, points + kRowSlots}});
  }
  for (int32_t g = 1; g <= static_cast<int32_t>(m.grid.size() / kGridColumns); ++g) {
    const Point3* was = m.grid.data() + size_t(g - 1) * kGridColumns;
    const Point3* now = ControlGrid.Row(g);
    if (!SameBytes(was, now, kGridColumns)) c.grid.push_back({g, {was, was + kGridColumns}, {now, now + kGridColumns}});
  }
  for (int32_t s = 0; s <= kLastSolid; ++s)
    if (!SameBytes(&m.solids[size_t(s)], &SolidTable(s), 1)) c.solids.push_back({s, m.solids[size_t(s)], SolidTable(s)});
  for (int32_t i = 0; i <= kLastClone; ++i)
    if (!SameValue(m.clones[size_t(i)], CloneLinkTable(i))) c.clones.push_back({i, m.clones[size_t(i)], CloneLinkTable(i)});
  m = ModelBefore{};
  g_state = RecordState::Sealed;
}

bool RestoreModelBeforeCut() {
  if (g_state != RecordState::Sealed) {
    DropCutRecord();
    return false;
  }
  const CutChanges& c = g_changes;
  // Every change must still stand as the cut left it.
  bool standing = ReadCutCounters() == c.after;
  for (const RowChange& x : c.rows)
    standing = standing && SameBytes(&x.after, &ElementTable(x.row), 1) &&
               SameBytes(x.pointsAfter.data(), PointTable.Row(x.row), kRowSlots);
  for (const GridChange& x : c.grid) standing = standing && SameBytes(x.after.data(), ControlGrid.Row(x.row), kGridColumns);
  for (const SolidChange& x : c.solids) standing = standing && SameBytes(&x.after, &SolidTable(x.solid), 1);
  for (const CloneChange& x : c.clones) standing = standing && SameValue(x.after, CloneLinkTable(x.index));
  if (!standing) {
    DropCutRecord();
    return false;
  }
  for (const RowChange& x : c.rows) {
    ElementTable(x.row) = x.before;
    std::copy(x.pointsBefore.begin(), x.pointsBefore.end(), PointTable.Row(x.row));
  }
  for (const GridChange& x : c.grid) std::copy(x.before.begin(), x.before.end(), ControlGrid.Row(x.row));
  for (const SolidChange& x : c.solids) SolidTable(x.solid) = x.before;
  for (const CloneChange& x : c.clones) CloneLinkTable(x.index) = x.before;
  WriteCutCounters(c.before);
  if (SolidCounter == c.solidCounterAfter) SolidCounter = c.solidCounterBefore;
  for (int32_t t = 1; t <= static_cast<int32_t>(c.tree.size()); ++t) TreeList(t) = c.tree[size_t(t - 1)];
  // The other values that name rows follow the rows back; the selection
  // is given back whole, the rows the cut took named again.
  TakeBackRowMoves(g_cutMoves);
  GiveBackSelection(c.selection);
  DropCutRecord();
  return true;
}

void DropCutRecord() {
  g_state = RecordState::None;
  g_before = ModelBefore{};
  g_changes = CutChanges{};
  g_cutMoves.clear();
}

}  // namespace selkirn
