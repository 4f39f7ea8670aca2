// Drag-box picks and zoom boxes: while the button is held a green rubber box
// follows the mouse; at the release a pick finds the first item crossing
// the box, draws it in red and asks whether it is the wanted one (No
// searches on), or the box's width sets the new scale of the views.
#include <cmath>
#include <string>

#include "interaction/curve_highlight.h"
#include "interaction/pick_coordinates.h"
#include "interaction/picked_row.h"
#include "interaction/rectangle_picks.h"
#include "interaction/top_view_blocks.h"
#include "interaction/top_view_crosses.h"
#include "model/selection_state.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "views/column_line.h"
#include "views/element_drawing.h"
#include "views/form1.h"
#include "views/persp.h"
#include "views/persp_edit_previews.h"
#include "views/point_markers.h"
#include "views/redraw.h"
#include "views/view_grid.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

constexpr int32_t kConfirmStyle = platform::vbYesNo + platform::vbCritical + platform::vbDefaultButton2;  // 276
constexpr const char* kNothingFound = "対象線見つかりません！";

bool ConfirmPick(const std::string& title) { return platform::MsgBox("", kConfirmStyle, title) == platform::vbYes; }
// "線選択" and the number with a leading blank when it is not negative.
std::string PickTitle(int32_t n) { return "線選択" + platform::Str(n); }

void EndPick() {
  ShowSelection();  // the row and point the pick ended on
  EditMode = ModeIdle;
  DragState = 0;
  InputState = 0;
}

// Every pick release starts alike: the rubber box goes, the cross moves to
// the last mouse position, and the box from the press to the release comes
// as pick coordinates.
PickRectangle StartPickRelease(ViewEditState& e, float x, float y) {
  MarkedRow = 0;  // the pick names the row it marks, or none
  platform::PictureBox& picture = e.view.Picture();
  picture.DrawMode = platform::DrawXorPen;
  DrawGreenBox(picture, e.anchorX, e.anchorY, e.cursorX, e.cursorY);
  MoveClickCross(e, e.cursorX, e.cursorY);
  return PickRectangleOf(e.view, e.anchorX, e.anchorY, x, y);
}

int32_t LastPickRow() { return ToIndex(RowCountVar); }

// The line offered by the line pick, in the three orthographic views: the
// knot-row curves of a Bezier row, the element otherwise.
void DrawPickedLineOrtho(int16_t r, int16_t g, int16_t b, int32_t row) {
  if (CurrentRowIsBezier()) {
    DrawAnchorRowCurveFront(r, g, b, row);
    DrawAnchorRowCurveTop(r, g, b, row);
    DrawAnchorRowCurveSide(r, g, b, row);
    return;
  }
  DrawElementFront(r, g, b, row);
  DrawElementTop(r, g, b, row);
  DrawElementSide(r, g, b, row);
}

// Its perspective highlight, with the XOR pen: a second call takes it back.
void DrawPickedLinePersp(int32_t row) {
  PickedLinePerspMarked = !PickedLinePerspMarked;
  if (CurrentRowIsBezier()) {
    DrawSelectedBezierRowPersp(0, 0, 0, row);
    return;
  }
  PerspRangeFirst = PerspRangeLast = int16_t(ToIndex(SelectedRow));
  DrawSelectedLineXorPersp(255, 0, 0, 0, 0, 0, ToIndex(SelectedRow), ToIndex(SelectedPoint));
}

// While the control lines are editable a pick names a control row of the
// net, which the mark does not follow.
bool MarkFollowsRow() { return !(CurrentRowIsBezier() && ControlLineDisplay == 1); }

void HighlightPickedLine(int32_t row) {
  DrawPickedLineOrtho(255, 0, 0, row);
  PickedLineMarked = true;
  MarkedRow = MarkFollowsRow() ? row : 0;
  DrawPickedLinePersp(row);
}

}  // namespace

bool ViewsTakeTheMark() {
  if (DragState != 0 || LineInProgress == 1 || PrimitiveInProgress != 0) return false;
  switch (EditMode) {
    case ModeIdle:
    case ModeSelectLine:
    case ModeSelectEdge:
    case ModeSelectColumn:
    case ModeSelectControlLine:
    case ModeZoomIn:
    case ModeZoomOut:
    case ModeCreatePolygon:
    case ModeCreatePolyline:
    case ModeCreateCircle:
    case ModeCreateSquare:
    case ModeCreateSphere:
    case ModeCreateCylinder:
      return true;
    default:
      return false;
  }
}

namespace {

// How each view marks a line the user declined: the top view draws it again
// as it was offered, red, and takes its perspective highlight back; the front
// and side views draw it blue in the three orthographic views and leave the
// perspective highlight standing, and the side view also draws a declined
// element blue in the perspective view.
struct DeclinedLineMark {
  int16_t r, g, b;
  bool perspAgain;         // the perspective highlight is drawn once more
  bool perspElementBlue;   // a declined plain element is drawn blue in perspective
};

DeclinedLineMark DeclinedLineMarkOf(OrthoView view) {
  switch (view) {
    case OrthoView::Top: return {255, 0, 0, true, false};
    case OrthoView::Front: return {0, 0, 255, false, false};
    case OrthoView::Side: break;
  }
  return {0, 0, 255, false, true};
}

void MarkDeclinedLine(OrthoView view, int32_t row) {
  const DeclinedLineMark mark = DeclinedLineMarkOf(view);
  DrawPickedLineOrtho(mark.r, mark.g, mark.b, row);
  if (mark.perspAgain) DrawPickedLinePersp(row);
  if (mark.perspElementBlue && !CurrentRowIsBezier()) DrawCurrentElementPersp(0, 0, 255, 0, 0, 0, row);
}

void HighlightColumn(int32_t head, int32_t column) {
  // The drawers may turn a Bezier column 0 into 1; the search keeps its own.
  int32_t c = column;
  DrawColumnLineTop(255, 0, 0, head, c);
  c = column;
  DrawColumnLineFront(255, 0, 0, head, c);
  c = column;
  DrawColumnLineSide(255, 0, 0, head, c);
}

void DrawEdge(int16_t r, int16_t g, int16_t b, int32_t row, int32_t segment) {
  DrawSegmentAtPointFront(r, g, b, row, segment);
  DrawSegmentAtPointTop(r, g, b, row, segment);
  DrawSegmentAtPointSide(r, g, b, row, segment);
}

}  // namespace

void PickRow(int32_t row, PickedBy by) {
  const double rowBefore = SelectedRow, solidBefore = CurrentRow;
  const int32_t context = IsModelRow(row) ? SolidContextOf(row) : 0;
  SelectedRow = row;
  if (by == PickedBy::TreeClick) CurrentRow = context;
  ShowSelection();
  // A tree click on the row picked before marks it again once the views
  // were drawn afresh without its mark.
  const bool samePick = SelectedRow == rowBefore && CurrentRow == solidBefore;
  if (samePick && (by != PickedBy::TreeClick || PickedLineMarked)) return;
  if (!samePick && PickedLineMarked) RedrawFourViews();  // the mark of the row picked before goes
  if (by != PickedBy::TreeClick || row < 2 || !IsModelRow(row) || ElementTable(row).ElementType > TypeMember) return;
  if (CurrentRowIsBezier() && ControlLineDisplay == 1) return;  // the pick would name a control row
  HighlightPickedLine(row);
}

void ShowPickedMarkAgain() {
  const int32_t row = ToIndex(SelectedRow);
  if (MarkedRow != row) MarkedRow = 0;  // 現在選行 went to another row, unmarked
  if (MarkedRow == 0 || PickedLineMarked || !MarkFollowsRow() || !ViewsTakeTheMark()) return;
  if (!IsModelRow(row) || ElementTable(row).ElementType > TypeMember) return;
  DrawPickedLineOrtho(255, 0, 0, row);
  PickedLineMarked = true;
  if (!PickedLinePerspMarked) DrawPickedLinePersp(row);
}

void ShowPickGivenBack(int32_t markedRow) {
  ShowSelection();
  if (PickedLineMarked && MarkedRow != markedRow) RedrawFourViews();  // the mark of another row goes
  MarkedRow = markedRow;
  ShowPickedMarkAgain();
}

void PickBoxDrag(ViewEditState& e, float x, float y) { MoveRubberBox(e, x, y); }

void ZoomBoxDrag(ViewEditState& e, float x, float y) {
  MoveRubberBox(e, x, y);
  e.dragLastX = e.cursorX;
  e.dragLastY = e.cursorY;
}

void LinePickRelease(ViewEditState& e, float x, float y) {
  const PickRectangle box = StartPickRelease(e, x, y);
  if (PickedLineMarked) RedrawFourViews();  // the mark of the row picked before goes
  LinePickView = int16_t(e.view.id);
  int32_t first = 1;
  for (;;) {
    CurrentRow = 0;
    int32_t row = 0, segment = 0;
    PickCrossedLineInView(e.view, box.X1, box.Y1, box.X2, box.Y2, first, LastPickRow(), row, segment);
    if (row == 0) {
      platform::MsgBox(kNothingFound);
      break;
    }
    SelectedRow = row;
    SelectedPoint = segment;
    ShowSelection();
    HighlightPickedLine(row);
    if (ConfirmPick(PickTitle(row))) break;
    first = row + 1;
    MarkDeclinedLine(e.view.id, row);
  }
  EndPick();
}

void ColumnPickRelease(ViewEditState& e, float x, float y) {
  const PickRectangle box = StartPickRelease(e, x, y);
  int32_t first = 1, column = 1;
  for (;;) {
    int32_t row = 0, found = 0;
    PickCrossedColumnInView(e.view, box.X1, box.Y1, box.X2, box.Y2, first, LastPickRow(), row, column, found);
    const int32_t head = ToIndex(CurrentRow);
    SelectedRow = row;
    SelectedPoint = found;
    if (found == 0) {
      // Past the last row nothing can be found any more: end instead of
      // asking for ever.
      if (first > LastPickRow()) {
        platform::MsgBox(kNothingFound);
        break;
      }
      if (ConfirmPick("線選択出来ません、終了しますか？")) break;
      ++first;
      continue;
    }
    HighlightColumn(head, found);
    DrawSelectedColumnPersp(0, 0, 0, head, found);
    if (ConfirmPick(PickTitle(found))) {
      InputState = 0;
      DragState = 0;
      break;
    }
    column = found + 1;
    const int32_t n = IsTableRow(head + 1) ? ToIndex(PointCountOf(head + 1)) + 1 : 1;
    if (column >= n) {
      column = 1;
      first += std::max(n - 1, 1);
    }
    DrawSelectedColumnPersp(0, 0, 0, head, found);
  }
  EndPick();
}

void EdgePickRelease(ViewEditState& e, float x, float y) {
  const PickRectangle box = StartPickRelease(e, x, y);
  int32_t first = 1;
  for (;;) {
    int32_t row = 0, segment = 0;
    PickCrossedEdgeInView(e.view, box.X1, box.Y1, box.X2, box.Y2, first, LastPickRow(), row, segment);
    if (row == 0) {
      // Nothing at all in the box ends the pick; after rejected edges the
      // top view starts the search again from the first row, the other
      // views end it.
      if (first == 1 || e.view.id != OrthoView::Top) {
        platform::MsgBox(kNothingFound);
        break;
      }
      first = 1;
      continue;
    }
    SelectedRow = row;
    SelectedPoint = segment;
    DrawEdge(255, 0, 0, row, segment);
    if (ConfirmPick("線選択")) break;
    first = row + 1;
    DrawEdge(0, 0, 255, row, segment);  // a rejected edge turns blue
  }
  EndPick();
}

void ControlLinePickRelease(ViewEditState& e, float x, float y) {
  const PickRectangle box = StartPickRelease(e, x, y);
  if (PickedLineMarked) RedrawFourViews();  // the mark of the row picked before goes
  LinePickView = int16_t(e.view.id);
  bool lastYes = false;
  int32_t r = 1;
  while (r <= LastPickRow()) {
    CurrentRow = 0;
    if (ElementTable(r).ElementType != TypeBezierSolid) {
      ++r;
      continue;
    }
    CurrentRow = r;
    const int32_t s = ToIndex(SolidNumberOf(r));
    if (s >= 0 && s <= kLastSolid) {
      int32_t first = ToIndex(SolidTable(s).FirstGridRow);
      const int32_t last = ToIndex(SolidTable(s).LastGridRow);
      while (first <= last) {
        int32_t gridRow = 0, segment = 0;
        PickCrossedBezierRowInView(e.view, box.X1, box.Y1, box.X2, box.Y2, first, last, gridRow, segment);
        SelectedRow = gridRow;
        SelectedPoint = segment;
        ShowSelection();
        if (gridRow == 0) break;
        DrawGridRowCurveInView(e.view, 255, 0, 0, gridRow);
        lastYes = ConfirmPick(PickTitle(gridRow));
        if (lastYes) break;
        first = gridRow + 1;
      }
    }
    r += std::max(ToIndex(ChildCountOf(r)), 0) + 1;
    if (lastYes) break;
    platform::MsgBox("次を調べます");
  }
  EndPick();
}

bool ZoomBoxApplies(ViewEditState& e) {
  return (EditMode == ModeZoomIn || EditMode == ModeZoomOut) && DragState == 4 &&
         e.dragLastX - e.dragStartX != 0;
}

void ZoomBoxRelease(ViewEditState& e) {
  const platform::PictureBox& picture = e.view.Picture();
  const double W = picture.ScaleWidth(), H = picture.ScaleHeight();
  const bool zoomIn = EditMode == ModeZoomIn;
  // A box dragged leftwards counts by its size, like one dragged rightwards.
  double ratio = W / std::fabs(double(e.dragLastX) - e.dragStartX);
  if (ratio == 0) ratio = 1;
  if (zoomIn && ratio * ViewZoom >= 400) ratio = 400 / double(ViewZoom);
  // The top view zooms out to 0.0001, the front and side views to 0.01.
  const float lowest = e.view.id == OrthoView::Top ? 0.0001f : 0.01f;
  if (!zoomIn && ViewZoom / ratio <= lowest) ratio = ViewZoom / double(lowest);
  if (!zoomIn) ratio = 1 / ratio;
  // The model point under the box centre comes to the middle of the view:
  // only the pans of the two axes the view shows change, each read through
  // the sign of its screen direction (top: X and Z; front: X and Y upwards).
  const double cx = (double(e.dragLastX) + e.dragStartX) / 2, cy = (double(e.dragLastY) + e.dragStartY) / 2;
  float& panAcross = ViewPanOn(e.view.axisX);
  float& panDown = ViewPanOn(e.view.axisY);
  panAcross = float(-(ViewZoom * ratio * ((e.view.signX * (cx - W / 2) - panAcross) / ViewZoom)));
  panDown = float(-(ViewZoom * ratio * ((e.view.signY * (cy - H / 2) - panDown) / ViewZoom)));
  ViewZoom = float(ratio * ViewZoom);
  if (zoomIn && ViewZoom >= 400) ViewZoom = 400;
  if (!zoomIn && ViewZoom <= lowest) ViewZoom = lowest;
  Form1.Text12.SetText(platform::SingleToText(ViewZoom));
  RedrawFrontView();
  RedrawTopView();
  RedrawSideView();
  EndPick();
  if (GridOn == 1) DrawViewGrid();
}

}  // namespace selkirn
