// Index of this file:
//   [SECTION] The load read aside from the tables
//   [SECTION] Reading the file
//   [SECTION] Putting the load into the model
//   [SECTION] LoadModelFile
#include "files/model_reader.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "files/camera_block.h"
#include "files/file_guard.h"
#include "files/file_messages.h"
#include "files/model_file_data.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "render/form4.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"
#include "views/persp.h"
#include "views/redraw.h"

namespace selkirn {

namespace {

using platform::InputInteger;
using platform::InputSingle;

//-----------------------------------------------------------------------------
// [SECTION] The load read aside from the tables
//-----------------------------------------------------------------------------

// A row block as read: the record (started from what the target row held,
// so that an old file without animation lines keeps those fields) and its
// point slots 0..count.
struct StagedRow {
  ElementRecord record;
  std::vector<Point3> slots;
};

struct StagedSolid {
  int32_t number;
  SolidRecord record;
  Colour3 second;       // the block's last triple, for SecondSolidTable
  int32_t firstGridRow;
  int32_t columns;
  std::vector<Point3> net;  // grid rows outer, columns 1..columns inner
};

enum class Layout { Model, Part };

// Everything a load will change, gathered before any of it is changed.
struct StagedLoad {
  float rowBlocks = 0;
  double cloneCount = 0;
  float spare = 0;
  float version = 0;
  std::vector<StagedRow> rows;
  std::vector<StagedSolid> solids;
  std::vector<std::pair<int32_t, int32_t>> cloneLinks;  // clone number, row
  float solidCounter = 0, solidCounterCopy = 0;
  float lastUsedGridRow = 0, newLastGridRow = 0;
  float solidColumns = 0, solidRows = 0;
  std::optional<CameraBlockValues> camera;
  std::optional<std::array<platform::Variant, 3>> light;
};

// The outcome of reading a file.
enum class ReadOutcome { Rows, HeaderOnly, TooManyRows, UnsupportedVersion };

// A whole number of 0..limit held in a single, or a refusal.
int32_t CountIn(float value, int32_t limit, const char* reasonAbove) {
  if (!std::isfinite(value) || value < 0 || value != std::floor(value)) throw FileRefusal{msg::kReasonBadCount};
  if (value > static_cast<float>(limit)) throw FileRefusal{reasonAbove};
  return static_cast<int32_t>(value);
}

//-----------------------------------------------------------------------------
// [SECTION] Reading the file
//-----------------------------------------------------------------------------

class ModelFileParse {
 public:
  ModelFileParse(int16_t fileNumber, Layout layout, StagedLoad& out) : f_(fileNumber), layout_(layout), out_(out) {}

  ReadOutcome Run() {
    out_.rowBlocks = InputSingle(f_);
    InputSingle(f_);  // the writer's solid counter: the solids are numbered afresh
    // The clone numbers given out so far: at most every number of the link
    // table; a wild or negative count must not let numbers in use be given again.
    const double clones = InputMixedNumber(f_);
    out_.cloneCount = clones >= 0 ? std::min(clones, double(kLastClone)) : 0;
    out_.spare = InputSingle(f_);
    out_.version = InputSingle(f_);
    if (RowCountVar + out_.rowBlocks > kLastRow) return ReadOutcome::TooManyRows;
    if (out_.version > kVersionHeaderOnly) return ReadOutcome::UnsupportedVersion;
    if (out_.version == kVersionHeaderOnly) return ReadOutcome::HeaderOnly;

    const int32_t n = CountIn(out_.rowBlocks, kLastRow, msg::kReasonBadCount);
    out_.solidCounter = SolidCounter;
    out_.solidCounterCopy = SolidCounterCopy;
    out_.lastUsedGridRow = LastUsedGridRow;
    out_.newLastGridRow = NewLastGridRow;
    out_.solidColumns = CurrentSolidColumns;
    out_.solidRows = CurrentSolidRows;
    const int32_t first = ToIndex(RowCount) + 1;
    out_.rows.reserve(static_cast<size_t>(n));
    for (int32_t row = first; row < first + n; ++row) ReadRowBlock(row);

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
  Point3 Triple() {
    Point3 p;
    p.X = InputSingle(f_);
    p.Y = InputSingle(f_);
    p.Z = InputSingle(f_);
    return p;
  }

  void ReadRowBlock(int32_t row) {
    StagedRow staged{ElementTable(row), {}};
    ElementRecord& e = staged.record;
    e.Name = platform::InputString(f_);
    e.BezierFlag = InputInteger(f_);
    e.CurveFlag = InputInteger(f_);
    e.DisplayState = InputInteger(f_);
    e.TreeLevel = InputInteger(f_);
    e.ElementType = InputInteger(f_);
    e.RowPosition = InputInteger(f_);
    e.KindCode = platform::InputString(f_);
    e.MapFileName = platform::InputString(f_);
    e.Position = Triple();
    e.BoundsMax = Triple();
    e.BoundsMin = Triple();
    const Point3 colour = Triple();
    e.Colour = {colour.X, colour.Y, colour.Z};
    e.ObjectCentre = Triple();
    e.JoinGroup = InputSingle(f_);
    e.JoinFirstPoint = InputSingle(f_);
    e.JoinLastPoint = InputSingle(f_);
    e.CloneMark = InputSingle(f_);
    e.CloneNumber = InputSingle(f_);
    e.RenderMethod = InputSingle(f_);
    if (layout_ == Layout::Model && out_.version >= kVersionAnimation) {
      e.RotationCentre = Triple();
      e.Rotation = Triple();
      e.Placement = Triple();
      e.RotationStep = Triple();
      e.PlacementStep = Triple();
      e.AnimationFlag = InputSingle(f_);
      e.Dummy1 = InputSingle(f_);
      e.Dummy2 = InputSingle(f_);
    }
    if (e.CloneMark == kCloneMaster && e.CloneNumber >= 1) {
      const int32_t number = ToIndex(e.CloneNumber);
      if (number < 1 || number > kLastClone) throw FileRefusal{msg::kReasonClone};
      out_.cloneLinks.emplace_back(number, row);
    }

    Point3 header = Triple();
    // A net block stages onto the solid this file numbered last (the solid
    // node its member rows follow). Before the file has numbered any, it
    // takes a number of its own: the counter then still names a solid of the
    // model, which an append must never touch.
    const bool numbered = (header.X == static_cast<float>(KindBezierOutline) && e.BezierFlag == kBezierNetMark) ||
                          e.ElementType == TypeSolid || e.ElementType == TypeBezierSolid || e.ElementType == 28 ||
                          (e.BezierFlag == kBezierNetMark && !numberedASolid_);
    if (numbered) {
      out_.solidCounter = out_.solidCounterCopy + 1;
      out_.solidCounterCopy = out_.solidCounter;
      if (out_.solidCounter > kLastSolid) throw FileRefusal{msg::kReasonSolid};
      header.Y = out_.solidCounter;
      numberedASolid_ = true;
    }
    const int32_t points = ToIndex(header.Z);
    if (points < 0) throw FileRefusal{msg::kReasonBadCount};
    if (points > kLastPointSlot) throw FileRefusal{msg::kReasonPoints};
    staged.slots.reserve(static_cast<size_t>(points) + 1);
    staged.slots.push_back(header);
    for (int32_t i = 1; i <= points; ++i) staged.slots.push_back(Triple());

    if (e.BezierFlag == kBezierNetMark) {
      staged.slots[0].Y = out_.solidCounter;
      ReadBezierBlock();
    }
    out_.rows.push_back(std::move(staged));
  }

  void ReadBezierBlock() {
    const int32_t s = ToIndex(out_.solidCounter);
    if (s < 0 || s > kLastSolid) throw FileRefusal{msg::kReasonSolid};
    StagedSolid solid{s, SolidTable(s), {}, 0, 0, {}};
    for (int i = 0; i <= 16; ++i) solid.record.Field(i) = InputSingle(f_);
    const int32_t columns = CountIn(solid.record.Columns, kLastGridColumn, msg::kReasonGridColumns);
    const int32_t rows = CountIn(solid.record.Rows, kLastGridRow, msg::kReasonGridRows);
    const int32_t g1 = ToIndex(out_.lastUsedGridRow) + 1;
    if (g1 < 1 || g1 - 1 + rows > kLastGridRow) throw FileRefusal{msg::kReasonGridRows};
    out_.solidColumns = solid.record.Columns;
    out_.solidRows = solid.record.Rows;
    out_.newLastGridRow = out_.lastUsedGridRow + out_.solidRows;
    solid.record.FirstGridRow = static_cast<float>(g1);
    solid.record.LastGridRow = out_.newLastGridRow;
    out_.lastUsedGridRow = out_.newLastGridRow;
    solid.firstGridRow = g1;
    solid.columns = columns;
    solid.net.reserve(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    for (int32_t k = 0; k < rows * columns; ++k) solid.net.push_back(Triple());
    const Point3 second = Triple();
    solid.second = {second.X, second.Y, second.Z};
    out_.solids.push_back(std::move(solid));
  }

  int16_t f_;
  Layout layout_;
  StagedLoad& out_;
  bool numberedASolid_ = false;  // a row of this file has taken a new solid number
};

// Reads the file with one layout into `out`; raises the file layer's error
// or a FileRefusal. The file is closed on every way out.
ReadOutcome ReadModelFile(const std::string& path, Layout layout, StagedLoad& out) {
  const int16_t f = platform::FreeFile();
  platform::Open(path, platform::FileMode::Input, f);
  try {
    const ReadOutcome outcome = ModelFileParse(f, layout, out).Run();
    platform::Close(f);
    return outcome;
  } catch (...) {
    platform::Close(f);
    throw;
  }
}

// True when the file reads in full as a part file.
bool IsPartFile(const std::string& path) {
  StagedLoad part;
  try {
    return ReadModelFile(path, Layout::Part, part) == ReadOutcome::Rows;
  } catch (const platform::RuntimeError&) {
    return false;
  } catch (const FileRefusal&) {
    return false;
  }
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
  EditMode = ModeIdle;
  // A cone height of 0 gives no scale: the old ones stay.
  if (ConeHeight != 0) {
    ProjectionZoom = Form1.Picture3.ScaleHeight() / ConeHeight;
    RenderScale = static_cast<float>(Form4.Picture1.ScaleHeight() / ConeHeight);
  }
  TreeViewForm.Unload();
  TreeViewForm.Show();
}

void Refuse(const char* reason) { platform::MsgBox(msg::ModelNotLoaded(reason), platform::vbOKOnly); }

}  // namespace

//-----------------------------------------------------------------------------
// [SECTION] LoadModelFile
//-----------------------------------------------------------------------------

bool LoadModelFile(const std::string& path) {
  StagedLoad load;
  ReadOutcome outcome;
  try {
    outcome = ReadModelFile(path, Layout::Model, load);
  } catch (const platform::RuntimeError& error) {
    Refuse(IsPartFile(path) ? msg::kReasonPartFile : ReadFailureReason(error));
    return false;
  } catch (const FileRefusal& refusal) {
    Refuse(IsPartFile(path) ? msg::kReasonPartFile : refusal.reason);
    return false;
  }
  switch (outcome) {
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
