// The object and line palette Form37 "物体修正": line and column picks and
// fixes, the object edits, the point and line memory with its transfers,
// the edge split and join, and the numeric dialogs. The line tools
// themselves are the main window's (editing/line_fix_commands.h), the
// object edits editing/edit_commands.h.
//
// Index:
//   [SECTION] Point and line memory
//   [SECTION] Buttons
#include <algorithm>

#include "editing/form13.h"
#include "editing/numeric_dialogs.h"
#include "editing/point_memory.h"
#include "editing/typed_numbers.h"
#include "geometry/nets.h"
#include "interaction/palette_commands.h"
#include "interaction/palettes.h"
#include "model/messages.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "views/form1.h"
#include "views/persp.h"
#include "views/redraw.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

std::string NumberText(double v) { return platform::DoubleToText(v); }

}  // namespace

//-----------------------------------------------------------------------------
// [SECTION] Point and line memory
//-----------------------------------------------------------------------------
// A Bezier member's points have their knots in the member's knot control
// row, point k at column 3k - 2.

namespace {

// Points 1..80; slot 0 is the row's header (kind, solid number, count),
// which a point transfer must never overwrite.
bool IsPointSlot(int32_t k) { return k >= 1 && k <= kLastPointSlot; }

// The knot control point of point k of `row` in the current Bezier solid,
// or nullptr when there is none inside the grid.
Point3* KnotOfPoint(int32_t row, int32_t k) {
  const int32_t g = KnotGridRowOf(row);
  const int32_t column = KnotControlIndex(k);
  if (g < 0 || column < 0 || column > kLastGridColumn) return nullptr;
  return &ControlGrid(g, column);
}

}  // namespace

void RememberSelectedPoint() {
  const int32_t r = ToIndex(SelectedRow), k = ToIndex(SelectedPoint);
  if (IsTableRow(r) && IsPointSlot(k)) {
    SavedPoint = PointTable(r, k);
    if (CurrentRowIsBezier())
      if (const Point3* knot = KnotOfPoint(r, k)) ControlCopyBuffer(1) = *knot;
  }
  CopySourceRow = r;
  CopySourcePoint = k;
  CopySourceSet = true;
}

void TransferSavedPoint() {
  const int32_t r = ToIndex(SelectedRow), k = ToIndex(SelectedPoint);
  if (IsTableRow(r) && IsPointSlot(k)) {
    PointTable(r, k) = SavedPoint;
    if (CurrentRowIsBezier())
      if (Point3* knot = KnotOfPoint(r, k)) *knot = ControlCopyBuffer(1);
  }
  RedrawFourViews();
}

void TransferRememberedLine() {
  const int32_t r = ToIndex(SelectedRow);
  if (IsTableRow(r)) {
    PointTable(r, kHeaderSlot) = PointCopyBuffer(0);
    const int32_t n = PointSlotsOf(r);
    for (int32_t i = 1; i <= n; ++i) PointTable(r, i) = PointCopyBuffer(i);
    if (CurrentRowIsBezier()) {
      const int32_t g = KnotGridRowOf(r);
      const int32_t m = std::clamp(ToIndex(CurrentSolidColumns), 0, kLastGridColumn);
      if (g >= 0)
        for (int32_t j = 0; j <= m; ++j) ControlGrid(g, j) = ControlCopyBuffer(j);
    }
  }
  RedrawFourViews();
}

//-----------------------------------------------------------------------------
// [SECTION] Buttons
//-----------------------------------------------------------------------------

void ObjectPaletteWindow::WireButtons() {
  Command1.Click = [] { StartLineSelect(); };
  Command2.Click = [] { StartLineFix(); };
  Command3.Click = [] { StartColumnSelect(); };
  Command4.Click = [] { StartColumnFix(); };
  Command5.Click = [] { Form13.Show(); };
  Command6.Click = [] { StartObjectEdit(ModeRotateObject); };
  Command7.Click = [] { StartObjectEdit(ModeScaleObject); };
  Command8.Click = [] { StartObjectEdit(ModeMoveObject); };
  Command9.Click = [] { StartObjectEdit(ModeCopyObject); };
  Command10.Click = [] { StartObjectEdit(ModePlaceObject); };
  Command11.Click = [] { RememberSelectedPoint(); };
  Command12.Click = [] { TransferSavedPoint(); };
  Command13.Click = [] {
    Form24.Show();
    Form24.Text(1).SetText(NumberText(CopySourceRow));
    Form24.Text(2).SetText(NumberText(CopySourcePoint));
    Form24.Text(3).SetText(NumberText(SelectedRow));
  };
  Command14.Click = [] { RememberAllPoints(); };
  Command15.Click = [] { TransferRememberedLine(); };
  Command16.Click = [] { ShowPartialCopyWindow(); };
  Command17.Click = [] { Form21.Show(); };
  Command18.Click = [] {
    Form23.Show();
    Form23.Text(3).SetText(NumberText(SelectedRow));
    Form23.Text(4).SetText(NumberText(CopySourceRow));
    Form23.Text(1).SetText("1");
    Form23.Text(2).SetText("1");
  };
  Command19.Click = [] {
    Form22.Show();
    const int32_t r = ToIndex(SelectedRow), k = ToIndex(SelectedPoint);
    const Point3 p = IsTableRow(r) && IsPointSlot(k) ? PointTable(r, k) : Point3{};
    Form22.Text(1).SetText(NumberText(SelectedRow));
    Form22.Text(2).SetText(NumberText(SelectedPoint));
    ShowPointInBoxes(p, Form22.Text(3), Form22.Text(4), Form22.Text(5));
  };
  Command20.Click = [] {
    Form25.Show();
    Form25.Text(2).SetText(NumberText(SelectedRow));
    Form25.Text(3).SetText(NumberText(SelectedPoint));
  };
  Command21.Click = [] {
    Form27.Show();
    Form27.Text(1).SetText(NumberText(SelectedRow));
    Form27.Text(2).SetText("1");
    Form27.Text(3).SetText("1");
    Form27.Text(4).SetText("0");
  };
  Command22.Click = [] { StartEdgeSelect(); };
  Command23.Click = [] { SplitSelectedEdge(); };
  Command24.Click = [] { JoinSelectedEdges(); };
  Command25.Click = [] {
    Form26.Show();
    Form26.Text(1).SetText(NumberText(CurrentRow));
    Form26.Text(2).SetText(NumberText(SelectedPoint));
    Form26.Text(4).SetText("1");
  };
}

}  // namespace selkirn
