// The perspective view's full repaint, the row-by-row repaint of the
// rotation display, and the red highlight of one row or solid over the
// picture.
//
// The repaint walks the rows from row 2: a shown solid or map face is drawn
// with its members as one range (a Bezier solid as its curves, turned by its
// node rotation too), a shown element on its own (a Bezier outline as its
// curves). A clone instance is drawn as its master, or as the rows of a
// group or map-face master's subtree, at the instance's place and display
// state; every row gets its own values back, and CurrentClone is left as
// the user set it.
#include <algorithm>
#include <vector>

#include "model/state.h"
#include "model/tables.h"
#include "platform/control.h"
#include "platform/controls.h"
#include "platform/threads.h"
#include "views/form1.h"
#include "views/persp.h"
#include "views/draw_list.h"
#include "views/persp_internal.h"
#include "views/persp_projection.h"
#include "views/persp_rotation.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

constexpr platform::Color kCurveGreen = platform::RGB(32, 136, 32);
constexpr platform::Color kRed = platform::RGB(255, 0, 0);

const Point3& NodeRotationOf(int32_t row) { return PointTable(row, kNodeRotationSlot); }

bool IsShown(const ElementRecord& e) { return e.DisplayState == DisplayShown || e.DisplayState == DisplayReference; }

// A node and its members as the range; returns the range's last row.
int32_t SetNodeRange(int32_t node) {
  const int32_t last = std::min(node + std::max(ToIndex(ChildCountOf(node)), 0), ToIndex(RowCount));
  PerspRangeFirst = int16_t(node);
  PerspRangeLast = int16_t(std::max(last, node));
  return PerspRangeLast;
}

// One row of the walk; returns the row the walk goes on after.
int32_t DrawWalkRow(int32_t r, const PerspProjection& projection) {
  const ElementRecord& e = ElementTable(r);
  if (!IsShown(e)) return r;
  if (IsSolidNode(e.ElementType) || e.ElementType == TypeMapFace) {
    const int32_t last = SetNodeRange(r);
    if (e.CurveFlag == 1) {
      const Point3& turn = NodeRotationOf(r);
      DrawBezierSolidWith(PerspProjection::TurnedBy(turn.X, turn.Y, turn.Z), r, kCurveGreen);
    } else {
      DrawRowRange(projection, RangeRules{});
    }
    // A map face's one member is met again as a row of its own.
    return e.ElementType == TypeMapFace ? r : last;
  }
  if (e.ElementType == TypeElement) {
    PerspRangeFirst = PerspRangeLast = int16_t(r);
    if (ToIndex(MemberKindOf(r)) == KindBezierOutline) DrawBezierOutlineWith(projection, r);
    else DrawRowRange(projection, RangeRules{});
  }
  return r;
}

// A clone instance drawn as its master, or as the rows of a group or
// map-face master's subtree (up to the first row not below the master's
// level), at the instance's place and display state. An instance whose
// number links no master draws nothing.
void DrawCloneInstance(int32_t instance, const PerspProjection& projection) {
  const int32_t master = CloneMasterOf(instance, RowOneLink::Refuse);
  if (master == 0) return;
  const ElementRecord& inst = ElementTable(instance);
  const int16_t type = ElementTable(master).ElementType;
  const bool subtree = type == TypeGroup || type == TypeMapFace;
  const int16_t level = ElementTable(master).TreeLevel;
  const int32_t last = std::min(ToIndex(RowCount), kLastRow);
  for (int32_t r = master; r <= last; ++r) {
    ElementRecord& row = ElementTable(r);
    const Point3 savedPosition = row.Position;
    const int16_t savedDisplay = row.DisplayState;
    row.Position = inst.Position;
    row.DisplayState = inst.DisplayState;
    const int32_t drawn = DrawWalkRow(r, projection);
    row.Position = savedPosition;
    row.DisplayState = savedDisplay;
    if (!subtree) return;
    r = std::max(r, drawn);
    if (r >= last || ElementTable(r + 1).TreeLevel <= level) return;
  }
}

// Whether the walk over rows 2..last meets only rows drawn as plain
// elements on their own (no clone instance, shown solid, map face or Bezier
// outline); `lastElement` is the last shown element row, 0 if none.
bool OnlyPlainElements(int32_t last, int32_t& lastElement) {
  lastElement = 0;
  for (int32_t r = 2; r <= last; ++r) {
    const ElementRecord& e = ElementTable(r);
    if (e.CloneMark == kCloneInstance) return false;
    if (!IsShown(e)) continue;
    if (IsSolidNode(e.ElementType) || e.ElementType == TypeMapFace) return false;
    if (e.ElementType != TypeElement) continue;
    if (ToIndex(MemberKindOf(r)) == KindBezierOutline) return false;
    lastElement = r;
  }
  return true;
}

// A walk over plain elements only, worked out on threads: each thread turns
// a stretch of rows into drawing calls, and the picture gets the stretches
// in order, so it is what the walk would draw. The range and placement are
// then left as the walk leaves them. Returns false, having drawn nothing,
// when the model needs the walk (or a thread met an error, which the walk
// then raises where it does).
bool RedrawPlainElementsAtOnce(const PerspProjection& projection, int32_t last) {
  const int32_t rows = last - 1;
  const int32_t threads = platform::ThreadsFor(rows, 64);
  int32_t lastElement = 0;
  if (threads < 2 || !OnlyPlainElements(last, lastElement)) return false;
  static std::vector<DrawList> lists;  // kept, so their room is reused
  lists.resize(size_t(threads));
  const bool sound = platform::RunAtOnce(threads, [&](int32_t k) {
    DrawList& list = lists[size_t(k)];
    list.Clear();
    RecordingInto recording(list);
    const RangeRules rules;
    for (int32_t r = 2 + rows * k / threads, end = 2 + rows * (k + 1) / threads; r < end; ++r) {
      const ElementRecord& e = ElementTable(r);
      if (!IsShown(e) || e.ElementType != TypeElement) continue;
      platform::Color line = rules.line;
      DrawElementRow(projection, r, PlacementOf(r), rules, line);
    }
    return true;
  });
  if (!sound) return false;
  for (const DrawList& list : lists) list.DrawOn(projection.Picture());
  if (lastElement != 0) {
    PerspRangeFirst = PerspRangeLast = int16_t(lastElement);
    PlaceByRow(lastElement);
  }
  return true;
}

void ResetSizePointer() {
  if (Form1.MousePointer() == platform::PointerSizeAll) Form1.SetMousePointer(platform::PointerDefault);
}

}  // namespace

void RedrawPerspView() {
  platform::PictureBox& picture = Form1.Picture4;
  picture.DrawMode = platform::DrawCopyPen;
  picture.Cls();
  PickedLinePerspMarked = false;
  const PerspProjection projection({ObjectRotationX, ObjectRotationY, ObjectRotationZ});
  const int32_t last = std::min(ToIndex(RowCount), kLastRow);
  if (RedrawPlainElementsAtOnce(projection, last)) return;
  for (int32_t r = 2; r <= last; ++r) {
    if (ElementTable(r).CloneMark == kCloneInstance) {
      DrawCloneInstance(r, projection);
      continue;
    }
    r = DrawWalkRow(r, projection);
  }
}

void RedrawPerspViewIfRotating() {
  if (EditMode == ModeRotatePerspective) InputState = 7;
  ResetSizePointer();
  if (InputState != 7 || EditMode != ModeRotatePerspective) return;
  platform::PictureBox& picture = Form1.Picture4;
  picture.DrawMode = platform::DrawCopyPen;
  picture.Cls();
  PickedLinePerspMarked = false;
  // Every row once, on its own: a solid node draws nothing by itself, its
  // members follow as rows.
  const int32_t last = std::min(ToIndex(RowCount), kLastRow);
  for (int32_t r = 1; r <= last; ++r) {
    const int16_t type = ElementTable(r).ElementType;
    if (type > TypeMember && !IsSolidNode(type)) continue;
    PerspRangeFirst = PerspRangeLast = int16_t(r);
    DrawElementRangeClippedPersp(0, 0, 0, r);
  }
}

void HighlightElementPersp(double rowValue) {
  const int32_t row = ToIndex(rowValue);
  Form1.Picture4.DrawMode = platform::DrawCopyPen;
  if (!IsModelRow(row) || row >= kLastRow) return;
  RangeRules red;
  red.line = kRed;
  red.bezierOutlineAsChain = false;
  red.mapFaceAsGrid = true;
  const ElementRecord& e = ElementTable(row);
  if (IsSolidNode(e.ElementType) || e.ElementType == TypeMapFace) {
    SetNodeRange(row);
    const Point3& turn = NodeRotationOf(row);
    const PerspProjection projection = PerspProjection::TurnedBy(turn.X, turn.Y, turn.Z);
    if (e.CurveFlag == 1) DrawBezierSolidWith(projection, row, kRed);
    else DrawRowRange(projection, red);
    return;
  }
  if (e.ElementType != TypeElement) return;
  PerspRangeFirst = PerspRangeLast = int16_t(row);
  DrawRowRange(PerspProjection::TurnedBy(0, 0, 0), red);
}

}  // namespace selkirn
