// The frame of the orthographic redraw: prologue, row loop with the clone
// resolution, and the cursor cross.
#include "views/ortho_redraw.h"

#include <algorithm>

#include "model/tables.h"
#include "platform/controls.h"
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

}  // namespace

int32_t LastDrawnRow() { return std::clamp(ToIndex(RowCount), 1, kLastRow); }

void RedrawOrthoView(const ViewDescriptor& v) {
  platform::PictureBox& picture = v.Picture();
  picture.Cls();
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
      r = DrawRow(v, {r, row.Position, row.DisplayState});
    }
  } while (r < last);

  picture.DrawMode = platform::DrawXorPen;
  const float x = v.cursorX, y = v.cursorY, h = CrossHalfSize;
  picture.Line(x - h, y, x + h, y, kCursorCrossColour);
  picture.Line(x, y - h, x, y + h, kCursorCrossColour);
  v.crossX = x;
  v.crossY = y;
}

}  // namespace selkirn
