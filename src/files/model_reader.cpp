// Index of this file:
//   [SECTION] Reading the file
//   [SECTION] Putting the load into the model
//   [SECTION] LoadModelFile
#include "files/model_reader.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "files/camera_block.h"
#include "files/document_reset.h"
#include "files/file_guard.h"
#include "files/file_messages.h"
#include "files/model_file_data.h"
#include "files/row_block_reader.h"
#include "files/staged_load.h"
#include "model/messages.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"
#include "render/form4.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"
#include "views/persp.h"
#include "views/redraw.h"

namespace selkirn {

namespace {

using platform::InputSingle;

//-----------------------------------------------------------------------------
// [SECTION] Reading the file
//-----------------------------------------------------------------------------

enum class Layout { Model, Part };

// The outcome of reading a file.
enum class ReadOutcome { Rows, HeaderOnly, TooManyRows, UnsupportedVersion };

// The counters a file's rows follow on from: the model's, or those a reset
// document has (ResetDocument sets them so and clears no table, so
// the rows a reset leaves in the tables stay what a staged row starts from).
struct LoadBase {
  int32_t rowCount;
  double rowCountVar;
  float solidCounterCopy;
  float lastUsedGridRow, newLastGridRow;  // a new document's nets start at the grid's first row
  bool intoModel;  // an append: its nets may also take the free rows of the model's grid

  static LoadBase For(LoadInto into) {
    if (into == LoadInto::NewDocument) return {1, 1, 0, 0, 0, false};
    return {ToIndex(RowCount), RowCountVar, SolidCounterCopy, LastUsedGridRow, NewLastGridRow, true};
  }
};

// What follows the file's position: the name line a row block starts with
// (one text in quotes alone; the kind line beneath a name holds two texts,
// and a walk that lands on it has read the block wrongly), only blank lines
// to the file's end, or anything else. The position stays.
enum class NextLine { BlockStart, End, Other };

NextLine WhatFollows(int16_t f) {
  const platform::InputCursor here(f);
  NextLine next = NextLine::End;
  if (!OnlyBlankLinesLeft(f)) {
    platform::SetInputPosition(f, here);
    const std::string line = platform::Trim(platform::LineInput(f));
    const bool name = line.size() >= 2 && line.front() == '"' && line.find('"', 1) == line.size() - 1;
    next = name ? NextLine::BlockStart : NextLine::Other;
  }
  platform::SetInputPosition(f, here);
  return next;
}

class ModelFileParse {
 public:
  ModelFileParse(int16_t fileNumber, Layout layout, const LoadBase& base, StagedLoad& out)
      : f_(fileNumber), layout_(layout), base_(base), out_(out) {}

  ReadOutcome Run() {
    out_.rowBlocks = InputSingle(f_);
    InputSingle(f_);  // the writer's solid counter: the solids are numbered afresh
    // The clone numbers given out so far: at most every number of the link
    // table; a wild or negative count must not let numbers in use be given again.
    const double clones = InputMixedNumber(f_);
    out_.cloneCount = clones >= 0 ? std::min(clones, double(kLastClone)) : 0;
    out_.spare = InputSingle(f_);
    out_.version = InputSingle(f_);
    if (base_.rowCountVar + out_.rowBlocks > kLastRow) return ReadOutcome::TooManyRows;
    // The version decides a model file's layout only: a part's row blocks
    // never carry animation lines and no camera block follows them, and the
    // part writer copies any version into its header.
    if (layout_ == Layout::Model && out_.version > kVersionHeaderOnly) return ReadOutcome::UnsupportedVersion;
    if (layout_ == Layout::Model && out_.version == kVersionHeaderOnly) return ReadOutcome::HeaderOnly;

    const int32_t n = CountIn(out_.rowBlocks, kLastRow, msg::kReasonBadCount);
    if (layout_ == Layout::Part && n < 1) throw FileRefusal{msg::kReasonBadCount};  // a part holds its node
    out_.solidCounter = SolidCounter;
    out_.solidCounterCopy = base_.solidCounterCopy;
    out_.lastUsedGridRow = base_.lastUsedGridRow;
    out_.newLastGridRow = base_.newLastGridRow;
    out_.grid = base_.intoModel ? GridRowPlanner::OfModel() : GridRowPlanner::Empty();
    out_.levels = base_.intoModel ? TreeLevelWalk::OfModel() : TreeLevelWalk();
    out_.solidColumns = CurrentSolidColumns;
    out_.solidRows = CurrentSolidRows;
    out_.rows.reserve(static_cast<size_t>(n));
    ReadRowBlocks(f_, base_.rowCount + 1, n, layout_ == Layout::Model && out_.version >= kVersionAnimation,
                  layout_ == Layout::Part, out_);
    // A model's rows end where its header counts (then its camera): a row
    // block behind them is data past their end at every version (a header
    // that counts too few), not a camera block that does not read.
    if (layout_ == Layout::Model && WhatFollows(f_) == NextLine::BlockStart) throw FileRefusal{msg::kReasonExtraData};

    if (layout_ == Layout::Model && out_.version >= kVersionCamera) out_.camera = ReadCameraBlock(f_);
    if (layout_ == Layout::Model && out_.version == kVersionLight) {
      std::array<platform::Variant, 3> light;
      for (platform::Variant& v : light) {
        v = platform::InputVariant(f_);
        if (v.IsString()) platform::Raise(platform::ErrTypeMismatch);
      }
      out_.light = light;
    }
    if (!OnlyBlankLinesLeft(f_)) throw FileRefusal{msg::kReasonExtraData};
    return ReadOutcome::Rows;
  }

 private:
  int16_t f_;
  Layout layout_;
  LoadBase base_;
  StagedLoad& out_;
};

// Reads the file with one layout into `out`; raises the file layer's error
// or a FileRefusal. The file is closed on every way out.
ReadOutcome ReadModelFile(const std::string& path, Layout layout, const LoadBase& base, StagedLoad& out) {
  const int16_t f = platform::FreeFile();
  platform::Open(path, platform::FileMode::Input, f);
  try {
    const ReadOutcome outcome = ModelFileParse(f, layout, base, out).Run();
    platform::Close(f);
    return outcome;
  } catch (...) {
    platform::Close(f);
    throw;
  }
}

// A file read with one layout: what it gave, or why it was refused.
struct LayoutRead {
  StagedLoad load;
  ReadOutcome outcome = ReadOutcome::Rows;
  const char* refusal = nullptr;  // the reason, when the read failed

  bool InFull() const { return refusal == nullptr && outcome == ReadOutcome::Rows; }
};

LayoutRead ReadWithLayout(const std::string& path, Layout layout, const LoadBase& base) {
  LayoutRead read;
  try {
    read.outcome = ReadModelFile(path, layout, base, read.load);
  } catch (const platform::RuntimeError& error) {
    read.refusal = ReadFailureReason(error);
  } catch (const FileRefusal& refusal) {
    read.refusal = refusal.reason;
  }
  return read;
}

// How far the row blocks from the file's position go when walked by their
// line counts: the blocks that end where the next starts or the file ends,
// and whether the last of them ends at the file's end.
struct BlockWalk {
  int32_t blocks = 0;
  bool toEnd = false;
};

BlockWalk WalkBlocks(int16_t f, bool withAnimation) {
  BlockWalk walk;
  while (walk.blocks < kLastRow && WalkRowBlocks(f, 1, withAnimation)) {
    const NextLine next = WhatFollows(f);
    if (next == NextLine::Other) break;
    ++walk.blocks;
    if (next == NextLine::End) {
      walk.toEnd = true;
      break;
    }
  }
  return walk;
}

// Whether the file is laid out as a part file: its row blocks, walked by
// their line counts, go further read without the animation lines than with
// them (or as far, and then to the file's end). One wrong walk may land on
// names for a while where the rings are alike, as a lamp's are, but not
// through the whole file. Whatever the header's count and however far the
// file goes, a refusal of its reading as a part then says what is wrong
// with it. A file older than the animation lines has the same blocks both
// ways: it stays a model.
bool LaidOutAsPart(const std::string& path) {
  const int16_t f = platform::FreeFile();
  const auto walkFrom = [f](const platform::InputCursor& blocks, bool withAnimation) {
    platform::SetInputPosition(f, blocks);
    return WalkBlocks(f, withAnimation);
  };
  bool laidOut = false;
  try {
    platform::Open(path, platform::FileMode::Input, f);
    for (int item = 1; item <= 4; ++item) InputSingle(f);
    const bool animated = InputSingle(f) >= kVersionAnimation;
    const platform::InputCursor blocks(f);
    if (animated) {
      const BlockWalk part = walkFrom(blocks, false), model = walkFrom(blocks, true);
      laidOut = part.blocks > model.blocks || (part.blocks == model.blocks && part.toEnd && !model.toEnd);
    }
  } catch (const platform::RuntimeError&) {
  } catch (const FileRefusal&) {
  }
  platform::Close(f);
  return laidOut;
}

//-----------------------------------------------------------------------------
// [SECTION] Putting the load into the model
//-----------------------------------------------------------------------------

void CommitRows(const StagedLoad& load) {
  int32_t row = ToIndex(RowCount);
  for (const StagedRow& staged : load.rows) {
    ++row;
    ElementTable(row) = staged.record;
    for (size_t k = 0; k < staged.slots.size(); ++k) PointTable(row, static_cast<int32_t>(k)) = staged.slots[k];
  }
  for (const StagedSolid& solid : load.solids) {
    SolidRecord& record = SolidTable(solid.number);
    for (int i = 0; i <= 16; ++i) record.Field(i) = solid.record.Field(i);
    size_t k = 0;
    const int32_t lastGridRow = solid.firstGridRow + static_cast<int32_t>(solid.net.size()) / std::max(solid.columns, 1);
    for (int32_t g = solid.firstGridRow; g < lastGridRow; ++g)
      for (int32_t c = 1; c <= solid.columns; ++c) ControlGrid(g, c) = solid.net[k++];
    SecondSolidTable(solid.number).SurfaceColour = solid.second;
  }
  for (const auto& [number, masterRow] : load.cloneLinks) CloneLinkTable(number) = masterRow;
  RowCount += static_cast<float>(load.rows.size());
  RowCountVar += static_cast<double>(load.rows.size());
  SolidCounter = load.solidCounter;
  SolidCounterCopy = load.solidCounterCopy;
  LastUsedGridRow = load.lastUsedGridRow;
  NewLastGridRow = load.newLastGridRow;
  CurrentSolidColumns = load.solidColumns;
  CurrentSolidRows = load.solidRows;
  if (load.camera) ApplyCameraBlock(*load.camera);
  if (load.light)
    for (int i = 0; i < 3; ++i) LightSettings(i + 1) = (*load.light)[static_cast<size_t>(i)];
}

// The clone number a row carries as a master or a clone; 0 for a row of
// neither, or of a number no master can be given (outside the link table).
int32_t CloneNumberOf(const ElementRecord& e) {
  if (e.CloneMark != kCloneMaster && e.CloneMark != kCloneInstance) return 0;
  const int32_t n = ToIndex(e.CloneNumber);
  return e.CloneNumber >= 1 && n <= kLastClone ? n : 0;
}

int32_t HighestCloneNumber(const StagedLoad& load) {
  int32_t highest = 0;
  for (const StagedRow& row : load.rows) highest = std::max(highest, CloneNumberOf(row.record));
  return highest;
}

// The clone numbers in use in the model: those its count gave out, and
// any higher one its rows carry (a file whose header under-counts them).
int32_t CloneNumbersInUse() {
  int32_t inUse = std::clamp(ToIndex(CloneCount), 0, kLastClone);
  for (int32_t row = 1; row <= ToIndex(RowCount); ++row) inUse = std::max(inUse, CloneNumberOf(ElementTable(row)));
  return inUse;
}

// How an appended file's clone numbers become numbers not in use in the
// model. A part's masters take the model's next numbers in the order they
// come, and a clone of a master the part does not hold keeps its number
// (a part kept from this model brings clones of the masters that stayed
// behind). A model file numbers its clones for its own masters alone: each
// of its numbers goes on from the numbers in use (n becomes inUse + n), so
// a clone of no master of the file shows none, and a file appended to an
// empty document keeps its numbers, as 開く does.
enum class CloneNumbering { NextForMasters, AfterTheModels };

// The file's masters and their clones renumbered, so that the model's own
// clones keep showing its masters and a file appended twice gives two
// independent sets. False when the numbers run out.
bool RenumberAppendedClones(StagedLoad& load, CloneNumbering numbering) {
  const bool wholeFile = numbering == CloneNumbering::AfterTheModels;
  std::vector<int32_t> renumbered(kLastClone + 1, 0);
  const int32_t inUse = CloneNumbersInUse();
  int32_t next = inUse;
  for (const StagedRow& row : load.rows) {
    const ElementRecord& e = row.record;
    const bool numbered = e.CloneMark == kCloneMaster || (wholeFile && e.CloneMark == kCloneInstance);
    const int32_t n = ToIndex(e.CloneNumber);
    if (!numbered || !(e.CloneNumber >= 1) || n > kLastClone) continue;  // a master's, checked by the reading
    int32_t& to = renumbered[static_cast<size_t>(n)];
    if (to != 0) continue;
    to = wholeFile ? inUse + n : next + 1;
    if (to > kLastClone) return false;
    next = to;
  }
  const auto renumber = [&renumbered](float number) {
    const int32_t n = ToIndex(number);
    return n >= 1 && n <= kLastClone && renumbered[static_cast<size_t>(n)] != 0
               ? static_cast<float>(renumbered[static_cast<size_t>(n)])
               : number;
  };
  for (StagedRow& row : load.rows) {
    ElementRecord& e = row.record;
    if (e.CloneMark == kCloneMaster || e.CloneMark == kCloneInstance) e.CloneNumber = renumber(e.CloneNumber);
  }
  for (auto& [number, masterRow] : load.cloneLinks) number = ToIndex(renumber(static_cast<float>(number)));
  // The numbers the file gave out go on from the model's too.
  if (wholeFile) load.cloneCount = std::min(inUse + load.cloneCount, double(kLastClone));
  return true;
}

// A model file's count covers every clone number its rows carry, so that
// no new master takes one of them, whether it is opened or appended.
void CoverCloneNumbers(StagedLoad& load) {
  load.cloneCount = std::max(load.cloneCount, double(HighestCloneNumber(load)));
}

// The clone numbers a part's rows carry stay given out: its header holds
// no clone count, and a new master must not take a number in use. (A model
// file's count, gone on from the model's, is taken as an open takes it.)
void CommitPartCloneCount(const StagedLoad& load) {
  CloneCount = std::max(CloneCount, double(HighestCloneNumber(load)));
}

// The header values every completed load takes. An appended file's lower
// clone count would let new masters reuse numbers in use, so the higher
// count stays.
void CommitHeader(const StagedLoad& load) {
  CloneCount = std::max(CloneCount, load.cloneCount);
  HeaderSpareValue = load.spare;
  DataVersion = load.version;
}

void StatusAndRedraw(const char* status, void (*redraw)()) {
  ShowStatus(status);
  redraw();
}

// Redraws, scales and the tree window after a completed load.
void ShowLoadedModel() {
  // The desktop paints the status box only once the load is over, so the
  // three orthographic views may be drawn at once after their texts.
  RedrawOrthoViews([](int view) {
    static const char* const kDrawing[3] = {"画面１描画中", "画面２描画中", "画面３描画中"};
    ShowStatus(kDrawing[view]);
  });
  StatusAndRedraw("画面４描画中", RedrawPerspView);
  ShowStatus("描画終わり");
  EditMode = ModeIdle;
  // A cone height of 0 gives no scale: the old ones stay.
  if (ConeHeight != 0) {
    ProjectionZoom = Form1.Picture3.ScaleHeight() / ConeHeight;
    RenderScale = static_cast<float>(Form4.Picture1.ScaleHeight() / ConeHeight);
  }
  TreeViewForm.Unload();
  TreeViewForm.Show();
}

void RefuseLoad(const char* reason) { platform::MsgBox(msg::ModelNotLoaded(reason), platform::vbOKOnly); }

// Puts an appended part into the model: its rows, solids and clone links,
// its masters renumbered; the camera, the light and the header values stay
// the model's.
bool AppendPart(StagedLoad& part) {
  if (part.noGridRoom) {
    platform::MsgBox(msg::kGridFull, platform::vbOKOnly);
    return false;
  }
  if (!RenumberAppendedClones(part, CloneNumbering::NextForMasters)) {
    RefuseLoad(msg::kReasonClone);
    return false;
  }
  CommitRows(part);
  CommitPartCloneCount(part);
  ShowLoadedModel();
  return true;
}

}  // namespace

//-----------------------------------------------------------------------------
// [SECTION] LoadModelFile
//-----------------------------------------------------------------------------

bool LoadModelFile(const std::string& path, LoadInto into) {
  const LoadBase base = LoadBase::For(into);
  LayoutRead model = ReadWithLayout(path, Layout::Model, base);
  // A file whose model reading gives no rows may be a part (at any version).
  // A part is appended; 開く takes no part for a model. A file laid out as a
  // part that does not read as one is told the reason of its reading as a
  // part, also where a model's version would have its header read alone; a
  // file that reads as neither is told the reason of its reading as a model.
  if (model.refusal || model.outcome == ReadOutcome::HeaderOnly || model.outcome == ReadOutcome::UnsupportedVersion) {
    LayoutRead part = ReadWithLayout(path, Layout::Part, base);
    if (part.InFull()) {
      if (into == LoadInto::Model) return AppendPart(part.load);
      RefuseLoad(msg::kReasonPartFile);
      return false;
    }
    const bool damagedPart = part.refusal && LaidOutAsPart(path);
    if (damagedPart || model.refusal) {
      RefuseLoad(damagedPart ? part.refusal : model.refusal);
      return false;
    }
  }
  StagedLoad& load = model.load;
  if (model.outcome == ReadOutcome::Rows && load.noGridRoom) {
    RefuseLoad(msg::kReasonGridRows);
    return false;
  }
  // An appended model's clones keep to its own masters, as a part's do.
  const bool appendsRows = model.outcome == ReadOutcome::Rows && into == LoadInto::Model;
  if (appendsRows && !RenumberAppendedClones(load, CloneNumbering::AfterTheModels)) {
    RefuseLoad(msg::kReasonClone);
    return false;
  }
  if (model.outcome == ReadOutcome::Rows) CoverCloneNumbers(load);
  // Every refusal is behind: the old model goes now. The views are drawn
  // once the load is in.
  const bool goesThrough = model.outcome == ReadOutcome::Rows || model.outcome == ReadOutcome::HeaderOnly;
  if (goesThrough && into == LoadInto::NewDocument) ResetDocument(nullptr);
  switch (model.outcome) {
    case ReadOutcome::TooManyRows:
      platform::MsgBox(msg::kTooManyRows, platform::vbOKOnly);
      platform::MsgBox(msg::kUnstable, platform::vbOKOnly);
      return false;
    case ReadOutcome::UnsupportedVersion:
      platform::MsgBox(msg::kUnsupportedData, platform::vbOKOnly);
      platform::MsgBox(msg::kReadVersion28, platform::vbOKOnly);
      return false;
    case ReadOutcome::HeaderOnly:
      CommitHeader(load);  // the version stays 2.8
      break;
    case ReadOutcome::Rows:
      CommitRows(load);
      CommitHeader(load);
      DataVersion = kVersionAfterLoad;
      break;
  }
  ShowLoadedModel();
  return true;
}

}  // namespace selkirn
