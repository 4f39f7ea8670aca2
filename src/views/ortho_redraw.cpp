// The frame of the orthographic redraw: prologue, row loop with the clone
// resolution, and the cursor cross.
#include "views/ortho_redraw.h"

#include <algorithm>

#include "model/tables.h"
#include "platform/controls.h"
#include "platform/threads.h"
#include "views/draw_list.h"
#include "views/redraw_polyline.h"
#include "views/redraw_steps.h"
#include "views/view_colours.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

bool IsDrawnState(int16_t state) { return state == DisplayShown || state == DisplayReference; }

// Runs the step of the row's type; returns the row the loop leaves.
int32_t DrawRow(const ViewDescriptor& v, const DrawnRow& d) {
  const int16_t type = ElementTable(d.row).ElementType;
  if (type == TypeElement) {
    DrawElementStep(v, d);
    return d.row;
  }
  if (type == TypeBezierSolid && IsDrawnState(d.displayState)) return DrawBezierSolidStep(v, d);
  if (type == TypeSolid) return DrawGridSolidStep(v, d);
  return d.row;
}

// Draws instance i as its master: a group or map-face master with its whole
// subtree, any other master alone, every row at the instance's Position and
// in its DisplayState. The walk ends at the first row whose tree level is
// not deeper than the master's, or at the last row.
void DrawCloneInstance(const ViewDescriptor& v, int32_t i, int32_t last) {
  const ElementRecord& instance = ElementTable(i);
  if (!IsDrawnState(instance.DisplayState)) return;
  const int32_t m = CloneMasterOf(i, RowOneLink::Follow);
  if (m == 0) return;
  const ElementRecord& master = ElementTable(m);
  CloneSavedPosition = master.Position;
  const bool subtree = master.ElementType == TypeGroup || master.ElementType == TypeMapFace;
  const int16_t level = master.TreeLevel;
  int32_t r = m;
  for (;;) {
    r = DrawRow(v, {r, instance.Position, instance.DisplayState});
    if (!subtree || r + 1 > last || ElementTable(r + 1).TreeLevel <= level) return;
    ++r;
  }
}

// The green cursor cross, with the XOR pen that the redraw leaves set.
void DrawCursorCross(const ViewDescriptor& v) {
  platform::PictureBox& picture = v.Picture();
  picture.DrawMode = platform::DrawXorPen;
  const float x = v.cursorX, y = v.cursorY, h = CrossHalfSize;
  picture.Line(x - h, y, x + h, y, kCursorCrossColour);
  picture.Line(x, y - h, x, y + h, kCursorCrossColour);
  v.crossX = x;
  v.crossY = y;
}

}  // namespace

int32_t LastDrawnRow() { return std::clamp(ToIndex(RowCount), 1, kLastRow); }

void RedrawOrthoView(const ViewDescriptor& v) {
  platform::PictureBox& picture = v.Picture();
  picture.Cls();
  PickedLineMarked = false;
  SetViewCentre(v);
  picture.DrawMode = platform::DrawCopyPen;

  const int32_t last = LastDrawnRow();
  int32_t r = 0;
  do {
    ++r;
    const ElementRecord& row = ElementTable(r);
    if (row.CloneMark == kCloneInstance) {
      DrawCloneInstance(v, r, last);
    } else {
      // A step draws an element or a solid head, each at its own Position
      // (a solid's step draws its members there too, as the picks place
      // them); a member row reached alone draws nothing, so no walk up to
      // its head is made for it.
      r = DrawRow(v, {r, row.Position, row.DisplayState});
    }
  } while (r < last);
  DrawCursorCross(v);
}

//-----------------------------------------------------------------------------
// The three views at once
//-----------------------------------------------------------------------------
//
// A model of plain element rows (point sets, lines, polygons; no clone
// instances, Bezier outlines or solids) draws each view from the model and
// the view's own picture alone, so the three pictures are drawn at once,
// each on two threads (below). The shared state the sequential redraws leave (the row offset,
// CurrentPointCount, CursorModel, LineFrom/LineTo, each picture's pen) comes
// from each view's last rows, so those are drawn once more in the usual way,
// view after view: with the copy pen a row drawn again over itself changes
// no pixel. Any other model, or an error, draws the views one by one.

namespace {

bool IsPlainKind(float kind) {
  return KindIs(kind, KindPointSet) || KindIs(kind, KindOpenLine) || KindIs(kind, KindClosedPolygon);
}

// True when every row up to `last` is drawn by the plain element path (or
// draws nothing). `lastDrawn` := the last element row drawn, `lastMarked` :=
// the last one that leaves a mapped point in the shared state (0: none).
bool AllRowsPlain(int32_t last, int32_t& lastDrawn, int32_t& lastMarked) {
  lastDrawn = lastMarked = 0;
  for (int32_t r = 1; r <= last; ++r) {
    const ElementRecord& row = ElementTable(r);
    if (row.CloneMark == kCloneInstance || row.ElementType == TypeBezierSolid || row.ElementType == TypeSolid)
      return false;
    if (row.ElementType != TypeElement || !IsDrawnState(row.DisplayState)) continue;
    const float kind = MemberKindOf(r);
    if (KindIs(kind, KindBezierOutline)) return false;
    lastDrawn = r;
    const int32_t n = PointSlotsOf(r);
    if (IsPlainKind(kind) && (KindIs(kind, KindOpenLine) ? n >= 2 : n >= 1)) lastMarked = r;
  }
  return true;
}

// The pixels of rows first..last in one view, as the element step draws
// them, onto `picture` (the view's own, or a DrawList of its calls).
template <class Picture>
void DrawPlainRowPixels(const ViewDescriptor& v, int32_t first, int32_t last, Picture& picture) {
  for (int32_t r = first; r <= last; ++r) {
    const ElementRecord& row = ElementTable(r);
    if (row.ElementType != TypeElement || !IsDrawnState(row.DisplayState)) continue;
    const float kind = MemberKindOf(r);
    const int32_t n = PointSlotsOf(r);
    const ViewMapper map(v, row.Position);
    const Point3* points = PointTable.Row(r);
    if (KindIs(kind, KindPointSet)) {
      for (int32_t i = 1; i <= n; ++i) {
        const ScreenPoint s = map(points[i]);
        picture.PSet(s.X, s.Y, kShownLineColour);
      }
    } else if (KindIs(kind, KindOpenLine) || KindIs(kind, KindClosedPolygon)) {
      const platform::Color colour = row.DisplayState == DisplayReference ? kReferenceColour : kShownLineColour;
      DrawPolylinePixels(picture, map, n, KindIs(kind, KindClosedPolygon), colour,
                         [points](int32_t j) -> const Point3& { return points[j]; });
    }
  }
}

}  // namespace

void RedrawThreeOrthoViews(void (*beforeView)(int view)) {
  const ViewDescriptor* const* views = AllViews();
  const auto inTurn = [&] {
    for (int k = 0; k < 3; ++k) {
      if (beforeView) beforeView(k);
      RedrawOrthoView(*views[k]);
    }
  };
  const int32_t last = LastDrawnRow();
  int32_t lastDrawn = 0, lastMarked = 0;
  if (!AllRowsPlain(last, lastDrawn, lastMarked)) {
    inTurn();
    return;
  }
  if (beforeView)
    for (int k = 0; k < 3; ++k) beforeView(k);
  PickedLineMarked = false;
  for (int k = 0; k < 3; ++k) {
    views[k]->Picture().Cls();
    SetViewCentre(*views[k]);
    views[k]->Picture().DrawMode = platform::DrawCopyPen;
  }
  // Each view's first half of the rows is drawn on its picture while its
  // second half is worked out into a list of calls; the lists then go to the
  // pictures, so every picture gets its calls in the order of the rows.
  const int32_t half = last / 2;
  static DrawList later[3];  // kept, so their room is reused
  const bool sound = platform::RunAtOnce(6, [&](int32_t task) {
    const int k = task / 2;
    if (task % 2 == 0) {
      DrawPlainRowPixels(*views[k], 1, half, views[k]->Picture());
    } else {
      later[k].Clear();
      DrawPlainRowPixels(*views[k], half + 1, last, later[k]);
    }
    return true;
  });
  if (!sound) {
    inTurn();  // raises where the sequential redraw does
    return;
  }
  platform::RunAtOnce(3, [&](int32_t k) {
    later[k].DrawOn(views[k]->Picture());
    return true;
  });
  for (int k = 0; k < 3; ++k) {
    const ViewDescriptor& v = *views[k];
    if (lastMarked != 0) DrawRow(v, {lastMarked, ElementTable(lastMarked).Position, ElementTable(lastMarked).DisplayState});
    if (lastDrawn > lastMarked) DrawRow(v, {lastDrawn, ElementTable(lastDrawn).Position, ElementTable(lastDrawn).DisplayState});
    DrawCursorCross(v);
  }
}

}  // namespace selkirn
