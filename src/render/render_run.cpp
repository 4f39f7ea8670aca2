// The render run: preparation, the frame loop, and the row walk that hands
// each shown object to its renderer.
//
// Index:
//   [SECTION] Settings and their reset
//   [SECTION] Small helpers
//   [SECTION] Dispatch of one row
//   [SECTION] Clone instances
//   [SECTION] The row walk
//   [SECTION] The frame loop
#include "render/render_run.h"

#include <cmath>

#include "camera/fly_path.h"
#include "files/current_file.h"
#include "model/tables.h"
#include "platform/busy_lock.h"
#include "platform/dialogs.h"
#include "platform/frontend.h"
#include "platform/state_reset.h"
#include "platform/text.h"
#include "render/depth_buffer.h"
#include "render/form4.h"
#include "render/frame_files.h"
#include "render/map_picture.h"
#include "render/map_values.h"
#include "render/outline_renderers.h"
#include "render/render_drivers.h"
#include "render/render_run_flags.h"
#include "render/render_tables.h"
#include "render/render_target.h"
#include "render/row_screen_tests.h"
#include "render/texture_placement.h"
#include "tree/form43.h"
#include "views/persp.h"
#include "views/view_state.h"

namespace selkirn {

//-----------------------------------------------------------------------------
// [SECTION] Settings and their reset
//-----------------------------------------------------------------------------

int16_t FrameReadOn = 0;
std::string FrameReadPrefix;
int16_t DepthSaveOn = 0;
float DepthSaveWidth = 0, DepthSaveHeight = 0;
std::string FrameBaseName;
int16_t RenderRunning = 0;
int16_t RenderInProgress = 0;
SELKIRN_STATE(FrameReadOn, FrameReadPrefix, DepthSaveOn, DepthSaveWidth, DepthSaveHeight, FrameBaseName,
              RenderRunning, RenderInProgress);

namespace {

constexpr const char* kStopPrompt = "ｙ（レンダリング中止）/ｎ（レンダリング続行） を入力してください。";
constexpr const char* kStopTitle = "InputBox 中止";

//-----------------------------------------------------------------------------
// [SECTION] Small helpers
//-----------------------------------------------------------------------------

void Show(platform::TextBox& box, double v) { box.SetText(platform::DoubleToText(v)); }
void Say(const char* text) { Form4.Text2.SetText(text); }
void HandBack() { platform::DoEvents(); }

int32_t Current() { return ToIndex(CurrentRow); }
// Reads of a row the walk may have run past: nothing beyond the table.
bool InTable(int32_t row) { return row >= 1 && row <= kLastRow; }
float KindOf(int32_t row) { return InTable(row) ? MemberKindOf(row) : -1; }
float MapFlagOf(int32_t row) { return PointTable(row, kMapFlagSlot).Y; }
int16_t MapViewOf(int32_t row) {
  const int32_t v = ToIndex(PointTable(row, kMapSettingsSlot).Z);
  return int16_t(v >= -32768 && v <= 32767 ? v : 0);
}
int16_t Clamp16(double v) {
  const int32_t i = ToIndex(v);
  return int16_t(i < -32768 ? -32768 : i > 32767 ? 32767 : i);
}
void Advance(double by) { CurrentRow = CurrentRow + by; }

void ClearDepthArea() {
  const int32_t w = std::min(ToIndex(DepthClearWidth), kDepthBufferLastX);
  const int32_t h = std::min(ToIndex(DepthClearHeight), kDepthBufferLastY);
  for (int32_t i = 1; i <= w; ++i)
    for (int32_t j = 1; j <= h; ++j) DepthCell(i, j) = kDepthFar;
}

// The row's picture read for its textured renderer (Bezier step 2's three
// texts). False when it could not be read: the loader has told the user, and
// the row is then rendered as it would be without a map, in its own colour,
// not painted with the empty picture.
bool LoadRowMap(int32_t row) {
  MapFileNameCur = ElementTable(row).MapFileName.str();
  Say("マップ画像読込中");
  const bool read = LoadMapPicture();
  Say("マップ画像読込完了");
  if (!read) MapKindCur = 0;
  return read;
}

//-----------------------------------------------------------------------------
// [SECTION] Dispatch of one row
//-----------------------------------------------------------------------------

void DispatchBezierObject(int32_t row) {
  Say("ベジェ立体レンダリング開始");
  const float kind = MemberKindOf(row);
  const float n = ChildCountOf(row);
  float flag = MapFlagOf(row);
  const int32_t solid = ToIndex(SolidNumberOf(row));
  MapKindCur = 0;
  if (flag >= 1) {
    MapKindCur = flag;
    if (!LoadRowMap(row)) flag = 0;
  }
  Say("ベジェ立体レンダリング中");
  HandBack();
  if (kind == 11 || kind == 1) {
    if (flag == 1 || flag == 2) {
      MapKindCur = flag;
      FitMapToPasteRange(row, flag == 1 ? MapFit::G1 : MapFit::Plain);
      if (flag == 1) RenderTexturedBezierSolid(row, solid);
    } else {
      const float own = ElementTable(row).RenderMethod;
      const float method = own == 0 ? DefaultRenderMethod : own;
      if (method == 4) RenderBezierSolidByRows(row, solid);
      if (method == 1) RenderBezierSolidPerFace(row, solid);
      if (method == 2) RenderBezierSolidByColumns(row, solid);
      if (method == 3) RenderBezierSolidWhole(row, solid);
    }
  } else {
    RowOffsetX = WorldScale * ElementTable(row).Position.X;
    if (flag >= 1) {
      MapKindCur = flag;
      if (flag == 1) FitMapToPasteRange(row, MapFit::Plain);
      if (flag == 2 || flag == 3) FitMapToPasteRange(row, MapFit::P);
      if (flag == 3) FitMapToPasteRange(row, MapFit::P);
      if (flag == 4) FitMapToPasteRange(row, MapFit::P);
      RenderTexturedBezierSolid(row, solid);
    } else if (kind == 14) {
      RenderBezierSphere(row, solid);
    } else if (kind == 12 || kind == 13) {
      RenderBezierSolidByPatches(row, solid);
    } else {
      RenderBezierSolidFallback(row, solid);
    }
  }
  Advance(n);
  Say("ベジェレンダリング完了");
}

void DispatchGridSolid(int32_t row) {
  Say("立体レンダリング開始");
  const float flag = MapFlagOf(row);
  bool mapped = flag >= 1;
  if (mapped) {
    MapKindCur = flag;
    // A row whose source range was never chosen maps the whole picture
    // (the fit takes the loader's box).
    if (flag == 1 || flag == 5) {
      ActiveView = MapViewOf(row);
      mapped = LoadRowMap(row);
      if (mapped) FitMapToPasteRange(row, flag == 1 ? MapFit::Plain : MapFit::P);
    }
    if (flag == 3) {
      ActiveView = MapViewOf(row);
      const ElementRecord& e = ElementTable(row);
      const double dx = double(e.BoundsMax.X) - e.BoundsMin.X, dz = double(e.BoundsMax.Z) - e.BoundsMin.Z;
      MapWrapRadius = std::sqrt(dx * dx + dz * dz) / 2;
      mapped = LoadRowMap(row);
      if (mapped) FitMapToPasteRange(row, MapFit::W);
    }
  }
  PerspRangeFirst = Clamp16(double(row) + 1);
  PerspRangeLast = Clamp16(double(row) + ChildCountOf(row));
  ActiveView = MapViewOf(row);
  Say("立体レンダリング中");
  if (mapped)
    RenderTexturedSolid(row);
  else
    RenderSolid(row);
  Advance(ChildCountOf(row));
  Say("立体レンダリング完了");
}

void DispatchPlainPolygon(int32_t row) {
  Say("ポリゴンレンダリング開始");
  if (MemberKindOf(row) == 5)
    RenderBezierOutlinePolygon(row);
  else
    RenderPolygonRow(row);
}

void DispatchMapFace(int32_t row) {
  Say("ポリゴンレンダリング開始");
  const bool bezierOutline = KindOf(row + 1) == 5;
  bool mapped = MapFlagOf(row) == 1;
  if (mapped) {
    ActiveView = MapViewOf(row);
    MapKindCur = 1;
    mapped = LoadRowMap(row);
  }
  if (mapped) {
    FitMapToPasteRange(row, MapFit::G2);
    if (bezierOutline) {
      RenderTexturedBezierPolygon(row);
    } else {
      MapBlueKeyOn = 1;
      RenderTexturedPolygon(row);
      MapBlueKeyOn = 0;
    }
  } else if (bezierOutline) {
    RenderBezierOutlinePolygon(row + 1);
  } else {
    RenderPolygonRow(row + 1);
  }
  Advance(ChildCountOf(row));
  Say("ポリゴンレンダリング完了");
}

//-----------------------------------------------------------------------------
// [SECTION] Clone instances
//-----------------------------------------------------------------------------

// A row's place and display, saved while it stands in for a clone instance.
struct SavedLook {
  int32_t row = 0;
  Point3 position;
  int16_t display = 0;
};

struct CloneWalk {
  int state = 0;            // 0 none, 1 a master row, 2 the rows of a group master
  int32_t instanceRow = 0;
  int32_t masterRow = 0;
  int16_t masterLevel = 0;
  Point3 instancePosition;
  int16_t instanceDisplay = 0;
  SavedLook saved;          // the row whose look was lent this step
  bool masterSavedThisStep = false;
  double met = 0;           // instances met in this frame
};

SavedLook LendLook(int32_t row, const CloneWalk& w) {
  ElementRecord& e = ElementTable(row);
  SavedLook s{row, e.Position, e.DisplayState};
  e.Position = w.instancePosition;
  e.DisplayState = w.instanceDisplay;
  return s;
}

void GiveBack(const SavedLook& s) {
  if (s.row < 1) return;
  ElementRecord& e = ElementTable(s.row);
  e.Position = s.position;
  e.DisplayState = s.display;
}

// Step 2: an instance in state 0 renders its master at the instance's place.
// An instance whose link leads to no master renders nothing, as the views
// draw nothing for it (the points it kept are no shape of its). True for
// such a row.
bool MeetCloneInstance(CloneWalk& w) {
  const int32_t row = Current();
  if (w.state != 0 || !InTable(row) || ElementTable(row).CloneMark != kCloneInstance) return false;
  const int32_t master = CloneMasterOf(row, RowOneLink::Refuse);
  w.met += 1;
  CurrentClone = ElementTable(row).CloneNumber;
  Show(Form4.Text18, CurrentClone);
  Show(Form4.Text19, master);
  Show(Form4.Text20, w.met);
  Show(Form4.Text21, row);
  if (master < 1) return true;
  w.instanceRow = row;
  w.masterRow = master;
  w.masterLevel = ElementTable(master).TreeLevel;
  w.instancePosition = ElementTable(row).Position;
  w.instanceDisplay = ElementTable(row).DisplayState;
  w.saved = LendLook(master, w);
  w.masterSavedThisStep = true;
  RowOffsetX = w.instancePosition.X, RowOffsetY = w.instancePosition.Y, RowOffsetZ = w.instancePosition.Z;
  CurrentRow = master;
  w.state = ElementTable(master).ElementType == TypeGroup ? 2 : 1;
  return false;
}

// Step 3: inside a group master every row takes the instance's look.
void LendToGroupRow(CloneWalk& w) {
  if (w.state != 2 || w.masterSavedThisStep) return;
  const int32_t row = Current();
  if (InTable(row)) w.saved = LendLook(row, w);
}

// Step 9.
void RestoreCloneStep(CloneWalk& w) {
  w.masterSavedThisStep = false;
  if (w.state == 1) {
    GiveBack(w.saved);
    w.saved = {};
    CurrentRow = w.instanceRow;
    w.state = 0;
  } else if (w.state == 2) {
    GiveBack(w.saved);
    w.saved = {};
    const int32_t next = Current() + 1;
    if (!InTable(next) || ElementTable(next).TreeLevel == w.masterLevel) {
      CurrentRow = w.instanceRow;
      w.state = 0;
    }
  }
}

//-----------------------------------------------------------------------------
// [SECTION] The row walk
//-----------------------------------------------------------------------------

bool Shown(int32_t row) { return ElementTable(row).DisplayState == DisplayShown; }
int16_t TypeOf(int32_t row) { return ElementTable(row).ElementType; }

// Renders the row CurrentRow names. Each test looks at the row CurrentRow
// names now: a block that advanced past its members leaves the later tests
// looking at its last member.
void RenderCurrentRow() {
  if (int32_t row = Current(); InTable(row) && TypeOf(row) == TypeBezierSolid && Shown(row)) {
    int16_t off = 0;
    IsObjectOffScreen(off, row);
    if (off == 0) DispatchBezierObject(row);
  }
  HandBack();
  if (int32_t row = Current(); InTable(row) && TypeOf(row) == TypeSolid && Shown(row)) DispatchGridSolid(row);
  HandBack();
  if (int32_t row = Current();
      InTable(row) && (KindOf(row) == 2 || KindOf(row) == 5) && TypeOf(row) == TypeElement && Shown(row))
    DispatchPlainPolygon(row);
  HandBack();
  if (int32_t row = Current(); InTable(row) && (KindOf(row + 1) == 2 || KindOf(row + 1) == 5) && Shown(row) &&
                               (TypeOf(row) == TypeMapFace || TypeOf(row) == TypeMapFaceBezier))
    DispatchMapFace(row);
  HandBack();
}

// One step of the walk; false when the user answered the stop prompt "y".
bool WalkStep(CloneWalk& w) {
  Advance(1);
  Show(Form4.Text1, CurrentRow);
  if (int32_t row = Current(); InTable(row)) {
    const Point3& p = ElementTable(row).Position;
    RowOffsetX = p.X, RowOffsetY = p.Y, RowOffsetZ = p.Z;
  }
  const bool masterless = MeetCloneInstance(w);
  LendToGroupRow(w);
  if (!masterless) RenderCurrentRow();

  bool stop = false;
  if (RenderRunning == 0) {
    if (platform::InputBox(kStopPrompt, kStopTitle, "y") == "y")
      stop = true;
    else
      RenderRunning = 1;
  }
  RestoreCloneStep(w);
  return !stop;
}

// Rows 2 upwards until CurrentRow reaches RowCountVar; false when stopped.
bool WalkRows() {
  CloneWalk w;
  Say("全体レンダリング開始");
  Show(Form4.Text4, RowCount);
  bool going = true;
  do {
    going = WalkStep(w);
  } while (going && CurrentRow < RowCountVar && Current() >= 0 && Current() < kLastRow);
  Say("全体レンダリング終了");
  return going;
}

//-----------------------------------------------------------------------------
// [SECTION] The frame loop
//-----------------------------------------------------------------------------

struct FrameRange {
  double first = 1, last = 1, count = 1;
};

bool FollowsFlyPath() { return FlyPathReady == 1 && ContinuousSaveOn == 1; }

FrameRange ChooseFrames() {
  FrameRange r;
  if (FollowsFlyPath()) {
    const Point3& head = FlyPath(0);
    r.first = head.X != 0 ? head.X : 1;
    r.last = head.X != 0 ? head.Y : head.Z;
    r.count = head.Z;
    Show(Form4.Text13, r.last);
    if (r.last == r.count) r.last -= 2;  // frame i looks at path point i + 2
  } else if (AnimationOn == 1) {
    r = {1, AnimationFrames, AnimationFrames};
    Show(Form4.Text13, AnimationFrames);
  } else {
    Form4.Text13.SetText("1");
  }
  return r;
}

// The frame's start from a saved frame; false (told) when a file is missing.
bool StartFromSavedFrame(double frame) {
  if (FrameReadOn != 1) return true;
  if (!ReadFramePicture(frame)) return false;
  return DepthReadFlag != 1 || ReadDepthFile(frame);
}

// The saved files of a frame of a sequence; false (told) when one failed.
bool SaveFrame(double frame, double count) {
  if (!SaveFramePicture(frame)) return false;
  Form4.Picture1.Cls();
  CurrentRow = 1;
  if (DepthSaveOn == 1 && !SaveDepthFile(frame)) return false;
  if (frame == 1 && !SaveFramePathFile(count)) return false;
  return true;
}

void RunFrames() {
  SetPerspCentreFromRenderPicture();
  Form4.Text22.SetText(CurrentFileName);
  if ((DepthTestOn <= 1 && DepthReadFlag == 0) || FrameReadOn == 0) ClearDepthArea();
  if (ProjectionZoom >= 10) ProjectionZoom = 10;
  WorldScale = 1;
  CurrentRow = 1;
  RenderRunning = 1;
  const FrameRange range = ChooseFrames();
  if (FrameReadOn == 1 && DepthReadFlag == 1 && !ReadFramePathFile()) return;

  for (double frame = range.first; frame <= range.last; frame += 1) {
    Show(Form4.Text14, frame);
    if (frame >= 2 && DepthReadFlag == 0) ClearDepthArea();
    if (FollowsFlyPath()) SetCameraFromFlyPath(frame);
    // Every frame of a sequence is drawn on a cleared picture, the first as
    // well: what the window showed before the run belongs to no frame.
    if (range.count > 1 && frame == range.first) Form4.Picture1.Cls();
    if (!StartFromSavedFrame(frame)) return;
    const bool finished = WalkRows();
    if (!finished) {
      platform::MsgBox("レンダリング中止", platform::vbOKOnly);
      return;
    }
    if (range.count > 1 && !SaveFrame(frame, range.count)) return;
  }
}

}  // namespace

void RunRender() {
  if (RenderInProgress == 1) return;  // 実行 pressed again inside the run's hand-backs
  RenderInProgress = 1;
  Form4.SetMousePointer(platform::PointerHourglass);
  // The pointer and the guard come back however the run ends, and so does
  // the paste view: each mapped row is drawn in its own map view, but the
  // view the user chose (shown beside MapPicNm) is what the next map stores.
  struct Restore {
    int16_t pasteView = ActiveView;
    ~Restore() {
      Form4.SetMousePointer(platform::PointerDefault);
      RenderInProgress = 0;
      ActiveView = pasteView;
    }
  } restore;
  // From here to the end of the run only 中止 and 一時停止 work: every other
  // window and control waits, so that nothing changes the model, the camera,
  // the light or the tables the walk reads in the middle of a frame.
  const platform::BusyLock busy(Form4, {&Form4.Command8, &Form4.Command15});
  const ProgressTextsHeld held;
  RunFrames();
}

}  // namespace selkirn
