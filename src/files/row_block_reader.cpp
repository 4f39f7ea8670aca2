// A row block is read in two kinds of step: the reading of its items, which
// depends on nothing but where the block starts, and the steps that depend
// on the blocks before it (the solid numbers, the grid rows a net takes, the
// clone links). One by one, the second kind runs where the reading meets
// it. For a big file the blocks' starts are found first by their line
// counts, the blocks are read on several threads, and the second kind then
// runs block by block in order; a block that does not end where the next
// was found to start, or any fault, sends the whole reading back to one by
// one, so every fault is raised where it stands.
#include "files/row_block_reader.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "files/file_guard.h"
#include "files/file_messages.h"
#include "files/model_file_data.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/threads.h"

namespace selkirn {
namespace {

using platform::InputCursor;

constexpr int kNetFields = 17;  // solid fields 0..16 stand in a net block

// A row block's net block as its items read.
struct ReadNet {
  std::array<float, kNetFields> fields{};
  int32_t columns = 0, rows = 0;
  StagedSolid solid{};  // placed by PlaceNet
};

// One row block as its items read: the row, staged, and its net block.
struct ReadRow {
  StagedRow& staged;
  std::unique_ptr<ReadNet>& net;
};

Point3 Triple(InputCursor& in) {
  Point3 p;
  p.X = in.Single();
  p.Y = in.Single();
  p.Z = in.Single();
  return p;
}

// The steps that depend on the blocks before.
class RowSteps {
 public:
  RowSteps(StagedLoad& out, bool part) : out_(out), part_(part), headlessRings_(out.rows.size()) {}

  // After the row header: a row whose level the tree cannot hang where it
  // stands (model/tree_levels.h) is refused, as the tree window would have
  // to hang it elsewhere. A row that numbers a solid takes the next number,
  // and the member rows that follow a solid node take the node's number, so
  // that no row names a number the file gave another solid. A net block
  // stages onto its row's solid: the row's own number, its node's for a
  // member, else the solid this file numbered last. Member rows that follow
  // no solid node (a solid's node made a clone of a plain row keeps its
  // rings) take the number the net-marked ring that ends them takes, so
  // that every ring names the solid its net is read into. A net block with no
  // solid of this file to stage onto takes a number of its own: the counter
  // then still names a solid of the model, which an append must never touch.
  void NumberRow(const ReadRow& r) {
    const ElementRecord& e = r.staged.record;
    if (!out_.levels.Take(e.TreeLevel)) throw FileRefusal{msg::kReasonTreeLevel};
    Point3& header = r.staged.slots[0];
    const bool member = e.ElementType == TypeMember;
    const size_t at = static_cast<size_t>(&r.staged - out_.rows.data());
    // A part that begins with a member row holds a ring without its solid:
    // it comes in as a plain element, as a copy takes it (its net block,
    // the solid's, is read and dropped).
    plainMember_ = part_ && member && firstRow_;
    firstRow_ = false;
    if (plainMember_) {
      header.Y = 0;
      headlessRings_ = at + 1;
      return;
    }
    if (member && head_ != 0) {
      header.Y = static_cast<float>(head_);
      netSolid_ = head_;
      return;
    }
    if (!member) head_ = 0, headlessRings_ = at + 1;
    const bool numbered = (header.X == static_cast<float>(KindBezierOutline) && e.BezierFlag == kBezierNetMark) ||
                          e.ElementType == TypeSolid || e.ElementType == TypeBezierSolid || e.ElementType == 28 ||
                          (e.BezierFlag == kBezierNetMark && (member || !numberedASolid_));
    if (!numbered) {
      // A member of no solid of this file names none, unless a net-marked
      // ring after it ends its run.
      if (member) header.Y = 0;
      netSolid_ = ToIndex(out_.solidCounter);
      return;
    }
    out_.solidCounter = out_.solidCounterCopy + 1;
    out_.solidCounterCopy = out_.solidCounter;
    if (out_.solidCounter > kLastSolid) throw FileRefusal{msg::kReasonSolid};
    header.Y = out_.solidCounter;
    if (member) {
      for (size_t k = headlessRings_; k < at; ++k) out_.rows[k].slots[0].Y = out_.solidCounter;
      headlessRings_ = at + 1;
    }
    numberedASolid_ = true;
    netSolid_ = ToIndex(out_.solidCounter);
    if (IsSolidNode(e.ElementType)) head_ = netSolid_;
  }

  // Before a net block's fields: the solid they stage onto.
  void CheckSolid(const ReadRow& r) {
    if (plainMember_) return;
    r.staged.slots[0].Y = static_cast<float>(netSolid_);
    if (netSolid_ < 0 || netSolid_ > kLastSolid) throw FileRefusal{msg::kReasonSolid};
  }

  // After the net's counts: the grid rows it takes. A net that finds no
  // room is noted and the reading goes on, so that the whole file is known
  // to read before the load is refused for it.
  void PlaceNet(ReadNet& net) {
    if (plainMember_) return;
    const int32_t s = netSolid_;
    StagedSolid& solid = net.solid;
    solid.number = s;
    solid.record = SolidTable(s);
    for (int i = 0; i < kNetFields; ++i) solid.record.Field(i) = net.fields[size_t(i)];
    const int32_t g1 = out_.grid.Take(net.rows);
    if (g1 < 1 || g1 - 1 + net.rows > kLastGridRow) {
      out_.noGridRoom = true;
      return;
    }
    out_.solidColumns = solid.record.Columns;
    out_.solidRows = solid.record.Rows;
    out_.newLastGridRow = static_cast<float>(g1 - 1) + out_.solidRows;
    solid.record.FirstGridRow = static_cast<float>(g1);
    solid.record.LastGridRow = out_.newLastGridRow;
    out_.lastUsedGridRow = std::max(out_.lastUsedGridRow, out_.newLastGridRow);
    solid.firstGridRow = g1;
    solid.columns = net.columns;
  }

  // The block's clone link and net into the load (its row stands there).
  void Stage(int32_t row, const ReadRow& r) {
    ElementRecord& e = r.staged.record;
    if (plainMember_) {
      e.ElementType = TypeElement;
      if (e.Name.str().starts_with('*')) e.Name = platform::Mid(e.Name.str(), 2);
      if (e.BezierFlag == kBezierNetMark) e.BezierFlag = 0;
    }
    if (e.CloneMark == kCloneMaster && e.CloneNumber >= 1) out_.cloneLinks.emplace_back(ToIndex(e.CloneNumber), row);
    if (r.net && !plainMember_ && !out_.noGridRoom) out_.solids.push_back(std::move(r.net->solid));
  }

  // The steps of a block read without them, in the order its reading meets them.
  void RunFor(int32_t row, const ReadRow& r) {
    NumberRow(r);
    if (r.net) {
      CheckSolid(r);
      PlaceNet(*r.net);
    }
    Stage(row, r);
  }

 private:
  StagedLoad& out_;
  bool part_;                    // the rows of a part file
  bool firstRow_ = true;
  bool plainMember_ = false;     // the row read last is a part's first row, a member made plain
  bool numberedASolid_ = false;  // a row of this file has taken a new solid number
  int32_t head_ = 0;             // the solid node the rows read last follow as members, 0 none
  size_t headlessRings_;         // in out_.rows, the first of the members read since a row that is none
  int32_t netSolid_ = 0;         // the solid the net block of the row read last stages onto
};

// Reads row `row`'s block at the cursor into r. With `steps`, they run where
// the reading meets them; without, the caller runs them afterwards.
void ReadBlock(InputCursor& in, int32_t row, bool withAnimation, bool part, const ReadRow& r, RowSteps* steps) {
  StagedRow& staged = r.staged;
  // A part's rows have no animation: they start from a blank record.
  staged.record = part ? ElementRecord{} : ElementTable(row);
  ElementRecord& e = staged.record;
  e.Name = in.String();
  e.BezierFlag = in.Integer();
  e.CurveFlag = in.Integer();
  e.DisplayState = in.Integer();
  e.TreeLevel = in.Integer();
  e.ElementType = in.Integer();
  e.RowPosition = in.Integer();
  e.KindCode = in.String();
  e.MapFileName = in.String();
  e.Position = Triple(in);
  e.BoundsMax = Triple(in);
  e.BoundsMin = Triple(in);
  const Point3 colour = Triple(in);
  e.Colour = {colour.X, colour.Y, colour.Z};
  e.ObjectCentre = Triple(in);
  e.JoinGroup = in.Single();
  e.JoinFirstPoint = in.Single();
  e.JoinLastPoint = in.Single();
  e.CloneMark = in.Single();
  e.CloneNumber = in.Single();
  e.RenderMethod = in.Single();
  if (withAnimation) {
    e.RotationCentre = Triple(in);
    e.Rotation = Triple(in);
    e.Placement = Triple(in);
    e.RotationStep = Triple(in);
    e.PlacementStep = Triple(in);
    e.AnimationFlag = in.Single();
    e.Dummy1 = in.Single();
    e.Dummy2 = in.Single();
  }
  if (e.CloneMark == kCloneMaster && e.CloneNumber >= 1) {
    const int32_t number = ToIndex(e.CloneNumber);
    if (number < 1 || number > kLastClone) throw FileRefusal{msg::kReasonClone};
  }

  staged.slots.clear();
  staged.slots.push_back(Triple(in));
  if (steps) steps->NumberRow(r);
  const int32_t points = ToIndex(staged.slots[0].Z);
  if (points < 0) throw FileRefusal{msg::kReasonBadCount};
  if (points > kLastPointSlot) throw FileRefusal{msg::kReasonPoints};
  staged.slots.reserve(static_cast<size_t>(points) + 1);
  for (int32_t i = 1; i <= points; ++i) staged.slots.push_back(Triple(in));

  r.net.reset();
  if (e.BezierFlag != kBezierNetMark) return;
  r.net = std::make_unique<ReadNet>();
  ReadNet& net = *r.net;
  if (steps) steps->CheckSolid(r);
  for (float& field : net.fields) field = in.Single();
  net.columns = CountIn(net.fields[0], kLastGridColumn, msg::kReasonGridColumns);
  net.rows = CountIn(net.fields[1], kLastGridRow, msg::kReasonGridRows);
  if (steps) steps->PlaceNet(net);
  std::vector<Point3>& grid = net.solid.net;
  grid.reserve(static_cast<size_t>(net.rows) * static_cast<size_t>(net.columns));
  for (int32_t k = 0; k < net.rows * net.columns; ++k) grid.push_back(Triple(in));
  const Point3 second = Triple(in);
  net.solid.second = {second.X, second.Y, second.Z};
}

void ReadOneByOne(InputCursor& in, int32_t first, int32_t n, bool withAnimation, bool part, RowSteps& steps,
                  std::vector<StagedRow>& rows) {
  std::unique_ptr<ReadNet> net;
  for (int32_t row = first; row < first + n; ++row) {
    const ReadRow r{rows.emplace_back(), net};
    ReadBlock(in, row, withAnimation, part, r, &steps);
    steps.Stage(row, r);
  }
}

// Where each of the n blocks starts, and where the last ends, in a file
// written one item line per line (as the writer writes): false when the
// file does not read so.
bool FindBlockStarts(InputCursor in, int32_t n, bool withAnimation, std::vector<size_t>& starts) {
  // After the line of flags, up to the row header: level, texts, five
  // triples, joins, clone, and the animation lines.
  const int64_t linesToHeader = 1 + 1 + 5 + 1 + 1 + (withAnimation ? 6 : 0);
  starts.clear();
  try {
    for (int32_t k = 0; k < n; ++k) {
      starts.push_back(in.Position());
      if (!in.SkipLines(1)) return false;  // the name
      const bool hasNet = in.Integer() == kBezierNetMark;
      if (!in.SkipLines(1 + linesToHeader)) return false;  // the flags' rest
      in.Single(), in.Single();
      const float points = in.Single();
      if (!(points >= 0 && points <= kLastPointSlot) || !in.SkipLines(ToIndex(points))) return false;
      if (!hasNet) continue;
      const float columns = in.Single(), rows = in.Single();
      if (!(columns >= 0 && columns <= kLastGridColumn && rows >= 0 && rows <= kLastGridRow)) return false;
      if (!in.SkipLines(5 + int64_t(ToIndex(rows)) * ToIndex(columns) + 1)) return false;
    }
  } catch (...) {
    return false;  // read one by one, the fault is raised where it stands
  }
  starts.push_back(in.Position());
  return true;
}

// The blocks read on several threads from the starts found; false when a
// block faulted or did not end where the next starts.
bool ReadAtOnce(const InputCursor& in, int32_t first, const std::vector<size_t>& starts, bool withAnimation,
                bool part, int32_t threads, StagedRow* rows, std::vector<std::unique_ptr<ReadNet>>& nets) {
  const int32_t n = int32_t(starts.size()) - 1;
  nets.resize(size_t(n));
  return platform::RunAtOnce(threads, [&](int32_t t) {
    InputCursor cursor = in;
    for (int32_t k = n * t / threads, end = n * (t + 1) / threads; k < end; ++k) {
      cursor.MoveTo(starts[size_t(k)]);
      ReadBlock(cursor, first + k, withAnimation, part, {rows[k], nets[size_t(k)]}, nullptr);
      if (cursor.Position() != starts[size_t(k) + 1]) return false;
    }
    return true;
  });
}

}  // namespace

bool WalkRowBlocks(int16_t fileNumber, int32_t n, bool withAnimation) {
  InputCursor in(fileNumber);
  std::vector<size_t> starts;
  if (!FindBlockStarts(in, n, withAnimation, starts)) return false;
  in.MoveTo(starts.back());
  platform::SetInputPosition(fileNumber, in);
  return true;
}

void ReadRowBlocks(int16_t fileNumber, int32_t first, int32_t n, bool withAnimation, bool part, StagedLoad& out) {
  constexpr int32_t kBlocksPerThread = 128;
  InputCursor in(fileNumber);
  RowSteps steps(out, part);
  const int32_t threads = platform::ThreadsFor(n, kBlocksPerThread);
  std::vector<size_t> starts;
  if (threads >= 2 && FindBlockStarts(in, n, withAnimation, starts)) {
    const size_t base = out.rows.size();
    out.rows.resize(base + size_t(n));
    std::vector<std::unique_ptr<ReadNet>> nets;
    if (ReadAtOnce(in, first, starts, withAnimation, part, threads, out.rows.data() + base, nets)) {
      for (int32_t k = 0; k < n; ++k) steps.RunFor(first + k, {out.rows[base + size_t(k)], nets[size_t(k)]});
      in.MoveTo(starts.back());
      platform::SetInputPosition(fileNumber, in);
      return;
    }
    out.rows.resize(base);
  }
  ReadOneByOne(in, first, n, withAnimation, part, steps, out.rows);
  platform::SetInputPosition(fileNumber, in);
}

}  // namespace selkirn
