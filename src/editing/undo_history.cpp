#include "editing/undo_history.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "camera/view_cone_edit.h"
#include "creation/line_creation.h"
#include "editing/form12.h"
#include "editing/form13.h"
#include "files/model_file_data.h"
#include "interaction/picked_row.h"
#include "interaction/top_view_blocks.h"
#include "interaction/top_view_state.h"
#include "model/clipboard.h"
#include "model/cut_record.h"
#include "model/model_changes.h"
#include "model/row_ops.h"
#include "model/selection_state.h"
#include "model/solid_rows.h"
#include "model/solids.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/state_reset.h"
#include "platform/variant.h"
#include "tree/record_editor.h"
#include "tree/tree_steps.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"
#include "views/redraw.h"
#include "views/view_state.h"

namespace selkirn {

// Rows and solid records are compared and copied as bytes: every field is
// a float, a short or a fixed text, without padding between them.
static_assert(std::is_trivially_copyable_v<ElementRecord> && std::is_trivially_copyable_v<SolidRecord>);
static_assert(sizeof(SolidRecord) == kSolidFields * sizeof(float));

namespace {

// The counters that define the model beside its rows, and the values of
// the saved file's header (a load into the model sets them).
struct ModelCounters {
  float rowCount = 0;
  double rowCountVar = 0;
  float solidCounter = 0;
  float solidCounterCopy = 0;
  float lastUsedGridRow = 0;
  double cloneCount = 0;
  double currentClone = 0;
  float headerSpare = 0;
  float dataVersion = 0;
};

struct UndoStep {
  std::vector<RowChange> rows;
  std::vector<GridChange> grid;
  std::vector<SolidChange> solids;
  std::vector<CloneChange> clones;
  ModelCounters before, after;
  std::vector<RowMove> moves;  // the row moves of the command, in order
  SelectionState selectionBefore, selectionAfter;  // as the command found and left it
  int16_t mode = 0;  // EditMode when the action that made the step began
  size_t bytes = 0;  // what the step holds, as MeasureBytes counted it
};

// The memory a step holds: its entries and the points they carry.
size_t MeasureBytes(const UndoStep& step) {
  size_t n = sizeof(UndoStep);
  for (const RowChange& c : step.rows)
    n += sizeof(RowChange) + (c.pointsBefore.capacity() + c.pointsAfter.capacity()) * sizeof(Point3);
  for (const GridChange& c : step.grid) n += sizeof(GridChange) + (c.before.capacity() + c.after.capacity()) * sizeof(Point3);
  n += step.solids.size() * sizeof(SolidChange) + step.clones.size() * sizeof(CloneChange);
  n += step.moves.capacity() * sizeof(RowMove);
  return n;
}

// The model as the history knows it.
platform::Table<ElementRecord, kLastRow + 1> KnownRows;
platform::Table2<Point3, kLastRow + 1, kLastPointSlot + 1> KnownPoints;
platform::Table<SolidRecord, kLastSolid + 1> KnownSolids;
platform::Table2<Point3, kLastGridRow + 1, kLastGridColumn + 1> KnownGrid;
platform::Table<platform::Variant, kLastClone + 1> KnownClones;
ModelCounters g_known;

std::vector<UndoStep> g_steps;  // oldest first; the first UndoPosition are in effect
int g_actionDepth = 0;          // BeginUndoStep calls not yet ended
bool g_stepOpen = false;        // an action (or a drag) whose changes are not taken yet
bool g_retakePending = false;   // the running action replaces the document
bool g_amendNewest = false;     // the running action finishes the newest step's edit
int16_t g_openedInMode = 0;     // EditMode when the open step began
SelectionState g_selectionBefore;  // the selection when the open step began
// The cut of 連続移動 waiting for its paste (model/cut_record.h): what it
// changed, taken out of the open step once it had run; the copy then holds
// the model after the cut.
std::optional<UndoStep> g_cut;

// The control rows of every net, with the widest net's columns on each;
// the entries are set back to 0 as they are read.
std::array<int16_t, kLastGridRow + 1> g_gridWidth{};

// The row moves since the copy was taken last: the next step's.
std::vector<RowMove> g_moves;
[[maybe_unused]] const bool movesWatched = WatchRowMoves([](const RowMove& move) { g_moves.push_back(move); });

SELKIRN_STATE(KnownRows, KnownPoints, KnownSolids, KnownGrid, KnownClones, g_known, g_steps, g_actionDepth,
              g_stepOpen, g_retakePending, g_amendNewest, g_openedInMode, g_selectionBefore, g_cut, g_moves);

ModelCounters ReadCounters() {
  return {RowCount,   RowCountVar,  SolidCounter,      SolidCounterCopy, LastUsedGridRow,
          CloneCount, CurrentClone, HeaderSpareValue, DataVersion};
}

void WriteCounters(const ModelCounters& c) {
  RowCount = c.rowCount;
  RowCountVar = c.rowCountVar;
  SolidCounter = c.solidCounter;
  SolidCounterCopy = c.solidCounterCopy;
  LastUsedGridRow = c.lastUsedGridRow;
  CloneCount = c.cloneCount;
  CurrentClone = c.currentClone;
  HeaderSpareValue = c.headerSpare;
  DataVersion = c.dataVersion;
}

template <class T>
bool SameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Counters that an edit changes. The current solid alone is not an edit: a
// save makes the last solid it writes the current one.
bool SameEditCounters(const ModelCounters& a, const ModelCounters& b) {
  return SameBytes(a.rowCount, b.rowCount) && SameBytes(a.rowCountVar, b.rowCountVar) &&
         SameBytes(a.solidCounterCopy, b.solidCounterCopy) && SameBytes(a.lastUsedGridRow, b.lastUsedGridRow) &&
         SameBytes(a.cloneCount, b.cloneCount) && SameBytes(a.currentClone, b.currentClone) &&
         SameBytes(a.headerSpare, b.headerSpare) && SameBytes(a.dataVersion, b.dataVersion);
}

bool SameValue(const platform::Variant& a, const platform::Variant& b) {
  return a.GetKind() == b.GetKind() && a == b;
}

int32_t RowsOf(const ModelCounters& c) { return std::clamp(ToIndex(c.rowCount), 0, kLastRow); }

// The slots of a row that a save or an edit reads: its points, and the
// node values of a node row. Past an element row's points lie what rows
// moved through them left behind, which nothing reads: compared, they made
// a cut put back where it was a step of its own.
int32_t SlotsOfRow(const ElementRecord& record, const Point3* row) {
  const int32_t points = ToIndex(row[kHeaderSlot].Z);
  const bool node = TypeHoldsNodeParameters(record.ElementType);
  const int32_t slots = node ? std::max(points, int32_t{kNodeParameterSlots}) : points;
  return std::clamp(slots, 0, int32_t{kLastPointSlot});
}

void MarkNet(const SolidRecord& s, int32_t& top) {
  if (s.LastGridRow == 0) return;
  const int32_t first = std::max(ToIndex(s.FirstGridRow), 1);
  const int32_t last = std::min(ToIndex(s.LastGridRow), kLastGridRow);
  const auto columns = int16_t(std::clamp(ToIndex(s.Columns), 0, kLastGridColumn));
  if (columns == 0) return;
  for (int32_t g = first; g <= last; ++g) g_gridWidth[size_t(g)] = std::max(g_gridWidth[size_t(g)], columns);
  top = std::max(top, last);
}

// Compares the model with the copy and brings the copy up to date; true
// when anything differed. With a step, what differed goes into it, before
// and after, in the order of the rows, control rows, solids and clone
// numbers.
bool TakeChanges(UndoStep* step) {
  bool changed = false;
  const ModelCounters now = ReadCounters();
  const int32_t lastRow = std::max(RowsOf(g_known), RowsOf(now));
  for (int32_t r = 1; r <= lastRow; ++r) {
    ElementRecord& model = ElementTable(r);
    ElementRecord& known = KnownRows(r);
    const Point3* points = PointTable.Row(r);
    Point3* knownPoints = KnownPoints.Row(r);
    const int32_t n = std::max(SlotsOfRow(model, points), SlotsOfRow(known, knownPoints)) + 1;
    const size_t bytes = size_t(n) * sizeof(Point3);
    if (SameBytes(model, known) && std::memcmp(points, knownPoints, bytes) == 0) continue;
    changed = true;
    if (step) step->rows.push_back({r, known, model, {knownPoints, knownPoints + n}, {points, points + n}});
    known = model;
    std::memcpy(knownPoints, points, bytes);
  }

  int32_t topGridRow = 0;
  for (int32_t s = 1; s <= kLastSolid; ++s) {
    MarkNet(SolidTable(s), topGridRow);
    MarkNet(KnownSolids(s), topGridRow);
  }
  for (int32_t g = 1; g <= topGridRow; ++g) {
    const int32_t n = g_gridWidth[size_t(g)] + 1;
    if (n == 1) continue;
    g_gridWidth[size_t(g)] = 0;
    const Point3* points = ControlGrid.Row(g);
    Point3* knownPoints = KnownGrid.Row(g);
    const size_t bytes = size_t(n) * sizeof(Point3);
    if (std::memcmp(points, knownPoints, bytes) == 0) continue;
    changed = true;
    if (step) step->grid.push_back({g, {knownPoints, knownPoints + n}, {points, points + n}});
    std::memcpy(knownPoints, points, bytes);
  }

  for (int32_t s = 0; s <= kLastSolid; ++s) {
    if (SameBytes(SolidTable(s), KnownSolids(s))) continue;
    changed = true;
    if (step) step->solids.push_back({s, KnownSolids(s), SolidTable(s)});
    KnownSolids(s) = SolidTable(s);
  }
  for (int32_t i = 0; i <= kLastClone; ++i) {
    if (SameValue(CloneLinkTable(i), KnownClones(i))) continue;
    changed = true;
    if (step) step->clones.push_back({i, KnownClones(i), CloneLinkTable(i)});
    KnownClones(i) = CloneLinkTable(i);
  }
  if (!SameEditCounters(now, g_known)) changed = true;
  if (step) {
    step->before = g_known;
    step->after = now;
    step->moves = std::move(g_moves);
  }
  g_moves.clear();
  g_known = now;
  return changed;
}

// The steps held: a caller may have set UndoNewest or UndoPosition lower.
void HoldCounts() {
  if (UndoNewest < 0) UndoNewest = 0;
  if (size_t(UndoNewest) < g_steps.size()) g_steps.resize(size_t(UndoNewest));
  UndoNewest = int16_t(g_steps.size());
  UndoPosition = int16_t(std::clamp<int>(UndoPosition, 0, UndoNewest));
}

void EmptyHistory() {
  g_steps.clear();
  UndoNewest = UndoPosition = 0;
}

size_t HeldBytes() {
  size_t n = 0;
  for (const UndoStep& step : g_steps) n += step.bytes;
  return n;
}

// The newest step, all in effect, is kept whole; older steps go, oldest
// first, beyond UndoLimit steps or kUndoMemoryLimit bytes.
void TrimHistory() {
  g_steps.back().bytes = MeasureBytes(g_steps.back());
  const size_t limit = size_t(std::max<int>(UndoLimit, 1));
  size_t bytes = HeldBytes();
  size_t drop = 0;
  while (g_steps.size() - drop > 1 && (g_steps.size() - drop > limit || bytes > kUndoMemoryLimit))
    bytes -= g_steps[drop++].bytes;
  g_steps.erase(g_steps.begin(), g_steps.begin() + ptrdiff_t(drop));
  UndoNewest = UndoPosition = int16_t(g_steps.size());
}

void PushStep(UndoStep&& step) {
  HoldCounts();
  g_steps.resize(size_t(UndoPosition));  // the steps undone go
  g_steps.push_back(std::move(step));
  TrimHistory();
}

// Points of one row or control row before or after, brought to n entries:
// slots a diff did not compare stood as the other side has them.
void Widen(std::vector<Point3>& points, const std::vector<Point3>& other, size_t n) {
  for (size_t k = points.size(); k < n; ++k) points.push_back(k < other.size() ? other[k] : Point3{});
}

template <class Change>
int32_t KeyOf(const Change& c) {
  if constexpr (requires { c.row; }) return c.row;
  else if constexpr (requires { c.solid; }) return c.solid;
  else return c.index;
}

// Both lists are in the order of their keys (TakeChanges makes them so),
// and so is the merged one: a step over the whole model merges in one pass.
template <class Change, class Merge>
void MergeChanges(std::vector<Change>& into, std::vector<Change>& later, Merge merge) {
  std::vector<Change> merged;
  merged.reserve(into.size() + later.size());
  auto a = into.begin(), b = later.begin();
  while (a != into.end() || b != later.end()) {
    if (b == later.end() || (a != into.end() && KeyOf(*a) < KeyOf(*b))) {
      merged.push_back(std::move(*a++));
    } else if (a == into.end() || KeyOf(*b) < KeyOf(*a)) {
      merged.push_back(std::move(*b++));
    } else {
      merge(*a, *b++);
      merged.push_back(std::move(*a++));
    }
  }
  into = std::move(merged);
}

// A step followed by `later`, as one step: each entry before the first and
// after the second.
void MergeSteps(UndoStep& step, UndoStep&& later) {
  MergeChanges(step.rows, later.rows, [](RowChange& a, RowChange& b) {
    const size_t n = std::max(a.pointsBefore.size(), b.pointsAfter.size());
    Widen(a.pointsBefore, b.pointsBefore, n);
    Widen(b.pointsAfter, a.pointsAfter, n);
    a.after = b.after;
    a.pointsAfter = std::move(b.pointsAfter);
  });
  MergeChanges(step.grid, later.grid, [](GridChange& a, GridChange& b) {
    const size_t n = std::max(a.before.size(), b.after.size());
    Widen(a.before, b.before, n);
    Widen(b.after, a.after, n);
    a.after = std::move(b.after);
  });
  MergeChanges(step.solids, later.solids, [](SolidChange& a, SolidChange& b) { a.after = b.after; });
  MergeChanges(step.clones, later.clones, [](CloneChange& a, CloneChange& b) { a.after = b.after; });
  step.after = later.after;
  step.selectionAfter = later.selectionAfter;
  step.moves.insert(step.moves.end(), later.moves.begin(), later.moves.end());
}

// Only boxes and centres of rows changed.
bool MeasuresOnly(const UndoStep& step) {
  if (!step.grid.empty() || !step.solids.empty() || !step.clones.empty()) return false;
  if (!SameEditCounters(step.before, step.after)) return false;
  return std::all_of(step.rows.begin(), step.rows.end(), [](const RowChange& c) {
    ElementRecord measured = c.before;
    measured.BoundsMax = c.after.BoundsMax;
    measured.BoundsMin = c.after.BoundsMin;
    measured.ObjectCentre = c.after.ObjectCentre;
    return SameBytes(measured, c.after) && c.pointsBefore.size() == c.pointsAfter.size() &&
           std::memcmp(c.pointsBefore.data(), c.pointsAfter.data(), c.pointsBefore.size() * sizeof(Point3)) == 0;
  });
}

bool TreeFieldsDiffer(const ElementRecord& a, const ElementRecord& b) {
  return !(a.Name == b.Name) || a.DisplayState != b.DisplayState || a.TreeLevel != b.TreeLevel ||
         a.ElementType != b.ElementType || a.RowPosition != b.RowPosition || !(a.KindCode == b.KindCode);
}

// Whether the step left solid s's record and the control rows of its net
// as they were.
bool NetUnchanged(const UndoStep& step, int32_t s) {
  if (s < 1 || s > kLastSolid) return false;
  const auto solid = std::lower_bound(step.solids.begin(), step.solids.end(), s,
                                      [](const SolidChange& c, int32_t key) { return c.solid < key; });
  if (solid != step.solids.end() && solid->solid == s) return false;
  const SolidRecord& record = SolidTable(s);
  const size_t columns = size_t(std::clamp(ToIndex(record.Columns), 0, kLastGridColumn) + 1);
  const int32_t first = std::max(ToIndex(record.FirstGridRow), 1);
  const int32_t last = std::min(ToIndex(record.LastGridRow), kLastGridRow);
  auto g = std::lower_bound(step.grid.begin(), step.grid.end(), first,
                            [](const GridChange& c, int32_t key) { return c.row < key; });
  for (; g != step.grid.end() && g->row <= last; ++g) {
    const size_t n = std::min(columns, g->before.size());
    if (std::memcmp(g->before.data(), g->after.data(), n * sizeof(Point3)) != 0) return false;
  }
  return true;
}

// A Bezier solid is drawn, rendered and exported through its net, and 解除
// gives back its rings: whatever command moved a ring (a numeric move, a
// drag, a node command on the ring, a point fix), the net is made again
// through the rings where they now stand, within the command's own step.
// A command that wrote the net along with the rings (a maker, the net's
// own edits, whose knots carry the ring's points and keep the handles the
// user shaped) is left as it is, and so is every solid when rows came or
// went or moved (a paste, a cut and its paste: a row's number named another
// row before, and those commands make their solids again themselves).
// The rings are read from the step's changed rows, so an action that
// changed few rows costs little; true when a net was made again.
bool MakeNetsThroughMovedRings(const UndoStep& step) {
  if (!SameBytes(step.before.rowCount, step.after.rowCount)) return false;
  const int32_t lastRow = RowsOf(step.before);
  const auto inModel = [lastRow](const RowChange& c) { return c.row >= 2 && c.row <= lastRow; };
  // Rows moved (a cut and its paste).
  for (const RowChange& c : step.rows)
    if (inModel(c) && TreeFieldsDiffer(c.after, c.before)) return false;
  int32_t lastNode = 0;
  bool made = false;
  for (const RowChange& c : step.rows) {
    if (!inModel(c) || c.after.ElementType != TypeMember || c.before.ElementType != TypeMember) continue;
    if (std::memcmp(c.pointsAfter.data(), c.pointsBefore.data(), c.pointsAfter.size() * sizeof(Point3)) == 0)
      continue;
    // The ring's own solid: a row under a group or a grid solid below a
    // Bezier solid is none of its rings.
    const int32_t node = ParentRowOf(c.row);
    if (node == 0 || node == lastNode || ElementTable(node).ElementType != TypeBezierSolid) continue;
    lastNode = node;
    if (NetUnchanged(step, ToIndex(SolidNumberOf(node)))) made = MakeNetAgainThroughMembers(node) || made;
  }
  if (made) RedrawFourViews();
  return made;
}

// Gives the copy back the before side of changes TakeChanges took, with
// their row moves: the open step takes them with the rest.
void Untake(UndoStep& taken) {
  for (const RowChange& c : taken.rows) {
    KnownRows(c.row) = c.before;
    std::copy(c.pointsBefore.begin(), c.pointsBefore.end(), KnownPoints.Row(c.row));
  }
  for (const GridChange& c : taken.grid) std::copy(c.before.begin(), c.before.end(), KnownGrid.Row(c.row));
  for (const SolidChange& c : taken.solids) KnownSolids(c.solid) = c.before;
  for (const CloneChange& c : taken.clones) KnownClones(c.index) = c.before;
  g_known = taken.before;
  taken.moves.insert(taken.moves.end(), g_moves.begin(), g_moves.end());
  g_moves = std::move(taken.moves);
}

// The cut's changes are the open step's again (it landed, or was given up).
void UntakeCut() {
  if (!g_cut) return;
  Untake(*g_cut);
  g_cut.reset();
}

// The changes of the open action become its step, or join the newest one
// when the action finishes the edit that step began.
void CloseStep() {
  UntakeCut();
  g_stepOpen = false;
  const bool amend = std::exchange(g_amendNewest, false);
  if (g_retakePending) {
    g_retakePending = false;
    TakeChanges(nullptr);
    return;
  }
  UndoStep step;
  step.mode = g_openedInMode;
  step.selectionBefore = g_selectionBefore;
  step.selectionAfter = TakeSelection();
  if (!TakeChanges(&step)) return;
  // The nets made again through the rings the action moved go with its step.
  if (MakeNetsThroughMovedRings(step)) {
    UndoStep remade;
    TakeChanges(&remade);
    MergeSteps(step, std::move(remade));
  }
  HoldCounts();
  // A finish that only measures boxes (a column fix's commit) still belongs
  // to the edit it finishes.
  const bool joinNewest = amend && UndoPosition == UndoNewest && UndoNewest > 0 && g_steps.back().mode == step.mode;
  // An action that only measured boxes (全体表示, a window opening on a
  // node) makes no step of its own: it measured the model the step in
  // effect left, and goes with that step. A step back then gives the boxes
  // as they stood before that step, and the next step's before holds them
  // as measured, so that each step gives the model as it was. With no step
  // in effect the boxes stay as measured.
  if (!joinNewest && MeasuresOnly(step)) {
    if (UndoPosition > 0) {
      UndoStep& measured = g_steps[size_t(UndoPosition - 1)];
      MergeSteps(measured, std::move(step));
      measured.bytes = MeasureBytes(measured);
    }
    return;
  }
  if (joinNewest) {
    MergeSteps(g_steps.back(), std::move(step));
    TrimHistory();
  } else {
    PushStep(std::move(step));
  }
}

// Before a step: the open action's own changes become its step; a change
// made outside every action empties the history.
void SettleBeforeStep() {
  if (g_stepOpen) {
    CloseStep();
    g_stepOpen = g_actionDepth > 0;
    g_selectionBefore = TakeSelection();
  } else if (TakeChanges(nullptr)) {
    EmptyHistory();
  }
}

// A command that takes several presses and changes rows before its last
// one keeps its step open until it ends: a line from its first point to its
// close, and the cut of 連続移動 until its paste.
bool CommandHoldsStep() { return LineInProgress == 1 || ClipHeldKind == ClipboardKind::PendingCut; }

// A step first ends the command in progress as the user would end it, so
// that no later press of it works on rows the step took away or changed: a
// point or column fix commits as its right press does, a line being drawn
// is closed as "Ｏｋ" closes it and a pending cut put back as "中止" puts it
// back (each end joins the command's own step), the camera symbol is put
// away as its button does, and every other mode (the element, object and
// node edits, the selections, the shapes half placed, the map rectangle,
// the tree window's click modes) is dropped before it changed a row.
void EndCommandInProgress() {
  // A fix has something to commit when the newest step is its drag; the
  // commit then joins that step. Armed with nothing dragged, it is dropped.
  HoldCounts();
  const bool dragged = UndoPosition == UndoNewest && UndoNewest > 0 && g_steps.back().mode == EditMode;
  if (dragged && EditMode == ModeEditLinePoints) LinePointsCommit(TopEdit());
  if (dragged && EditMode == ModeEditColumn) ColumnPointsCommit(TopEdit());
  FinishPendingLine();
  PutBackDisarmedCut();
  ContinuousMoveMode = CopyPasteMode = 0;
  TreeClickPending = 0;
  if (TreeViewForm.IsLoaded()) TreeViewForm.ShowArmedClickMode();
  if (EditMode == ModeEditCamera && ConeShown == 1) EndViewConeMode();
  EditMode = ModeIdle;
  EditModeStep = 0;
  DragState = 0;
  PrimitiveInProgress = 0;
}

void WritePoints(int32_t row, const std::vector<Point3>& points) {
  std::copy(points.begin(), points.end(), PointTable.Row(row));
  std::copy(points.begin(), points.end(), KnownPoints.Row(row));
}

// The windows that show a row's values (its position, its record) were
// filled from the rows before the step: they show the rows as they are now,
// so that their OK never writes old values over the step.
void RefillRowWindows() {
  // The amounts typed in 数変 and 物体数値変更 are the user's, not the row's:
  // only the position boxes are filled again.
  if (Form12.IsLoaded()) Form12.ShowRowPosition();
  if (Form13.IsLoaded()) Form13.ShowObjectPosition();
  for (RecordPageWindow* page : {static_cast<RecordPageWindow*>(&Form41), static_cast<RecordPageWindow*>(&Form42)})
    if (page->Visible()) page->Fill();
}

// Writes one side of a step into the model and the copy, then what the
// views, the tree and the windows derive from the rows.
// Writes one side of a step's changes into the tables and their known
// copies: the rows with their points, the control rows, the solid records
// and the clone links.
void WriteStepSide(const UndoStep& step, bool forward) {
  for (const RowChange& c : step.rows) {
    ElementTable(c.row) = KnownRows(c.row) = forward ? c.after : c.before;
    WritePoints(c.row, forward ? c.pointsAfter : c.pointsBefore);
  }
  for (const GridChange& c : step.grid) {
    const std::vector<Point3>& points = forward ? c.after : c.before;
    std::copy(points.begin(), points.end(), ControlGrid.Row(c.row));
    std::copy(points.begin(), points.end(), KnownGrid.Row(c.row));
  }
  for (const SolidChange& c : step.solids) SolidTable(c.solid) = KnownSolids(c.solid) = forward ? c.after : c.before;
  for (const CloneChange& c : step.clones) CloneLinkTable(c.index) = KnownClones(c.index) = forward ? c.after : c.before;
}

void ApplyStep(const UndoStep& step, bool forward) {
  bool treeChanged = !SameBytes(step.before.rowCount, step.after.rowCount);
  for (const RowChange& c : step.rows) treeChanged = treeChanged || TreeFieldsDiffer(c.before, c.after);
  WriteStepSide(step, forward);
  g_known = forward ? step.after : step.before;
  WriteCounters(g_known);

  // What named a row follows the rows the step moved; what named a row it
  // took away names none. The selection is the one the command found or
  // left, the rows it named with it.
  FollowStepMoves(step.moves, forward);
  DropRowsPastModel();
  const SelectionState& selection = forward ? step.selectionAfter : step.selectionBefore;
  GiveBackSelection(selection);
  // The picked point stays within its row, unless the row names a control
  // row of the net shown editable.
  const int32_t picked = ToIndex(SelectedRow);
  const bool gridRow = CurrentRowIsBezier() && ControlLineDisplay == 1;
  if (!gridRow && IsModelRow(picked) && SelectedPoint > PointCountOf(picked) && PointCountOf(picked) >= 1)
    SelectedPoint = PointCountOf(picked);
  ShowSelection();
  if (treeChanged) RebuildNodeTree();
  RefillRowWindows();
  ShowChangedModel();
  ShowPickGivenBack(selection.markedRow);
  TakeChanges(nullptr);  // what the refresh wrote is no step of its own
}

// The cut has run: what it changed is taken out of the open step, so that
// a put-back finds it whole and can tell whether anything changed since.
// A cut made outside every action has no step to take it from.
void SealCut() {
  g_cut.reset();
  if (!g_stepOpen) return;
  g_cut.emplace();
  TakeChanges(&*g_cut);
}

// Writes the model back as the cut found it, while nothing was changed
// since the cut: its rows, points, nets, solid records, clone links and
// counters; the values that name rows follow the rows back. The tree
// records and the selection are the cut record's (model/cut_record.h).
// Changed since, it changes nothing and the cut's changes are the open
// step's again.
bool PutCutBack() {
  if (!g_cut) return false;
  UndoStep since;
  if (TakeChanges(&since)) {
    Untake(since);
    UntakeCut();
    return false;
  }
  UndoStep cut = std::move(*g_cut);
  g_cut.reset();
  WriteStepSide(cut, false);
  // The solid picked last, unless a click picked another meanwhile.
  const float picked = SolidCounter;
  g_known = cut.before;
  if (picked != cut.after.solidCounter) g_known.solidCounter = picked;
  WriteCounters(g_known);
  FollowStepMoves(cut.moves, false);
  return true;
}

[[maybe_unused]] const bool cutsKept = KeepCutChanges({SealCut, PutCutBack, UntakeCut});

}  // namespace

// The mouse passing over the views runs often and changes no row: its
// actions cost no comparison, and what they change goes with the next
// action's step.
void BeginUndoStep() {
  if (g_actionDepth++ > 0 || g_stepOpen) return;
  g_stepOpen = true;
  g_openedInMode = EditMode;
  g_selectionBefore = TakeSelection();
  if (platform::HandlingHoverMove()) return;
  if (TakeChanges(nullptr)) EmptyHistory();  // changed outside every action
}

void EndUndoStep() {
  if (g_actionDepth > 0) --g_actionDepth;
  if (g_actionDepth > 0 || !g_stepOpen) return;
  if (platform::MouseCapture() != nullptr || platform::HandlingHoverMove() || CommandHoldsStep()) return;
  CloseStep();
}

void FinishNewestUndoStep() { g_amendNewest = true; }

void ClearUndoHistory() {
  g_cut.reset();
  EmptyHistory();
  TakeChanges(nullptr);
  g_retakePending = g_stepOpen;
}

void StepUndoForward() {
  EndCommandInProgress();
  SettleBeforeStep();
  HoldCounts();
  if (UndoPosition >= UndoNewest) {
    platform::MsgBox("これ以上進めません！");
    RedrawFourViews();
    return;
  }
  UndoPosition = int16_t(UndoPosition + 1);
  ApplyStep(g_steps[size_t(UndoPosition - 1)], true);
}

void StepUndoBack() {
  EndCommandInProgress();
  SettleBeforeStep();
  HoldCounts();
  if (UndoPosition < 1) {
    platform::MsgBox("これ以上戻れません");
    RedrawFourViews();
    return;
  }
  UndoPosition = int16_t(UndoPosition - 1);
  ApplyStep(g_steps[size_t(UndoPosition)], false);
}

const Point3& KnownPointOf(int32_t row, int32_t slot) { return KnownPoints(row, slot); }

size_t UndoHistoryBytes() { return HeldBytes(); }

}  // namespace selkirn
