// Open lines and polygons drawn point by point.
//
// Index of this file:
//   [SECTION] The row under construction
//   [SECTION] Presses in the views
//   [SECTION] Closing and cancelling
#include "creation/line_creation.h"

#include "creation/creation_rows.h"
#include "creation/creation_state.h"
#include "creation/dozud.h"
#include "interaction/top_view_crosses.h"
#include "model/messages.h"
#include "model/row_ops.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/state_reset.h"
#include "platform/text.h"
#include "views/form1.h"
#include "views/mode_arming.h"
#include "views/redraw.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn {

//-----------------------------------------------------------------------------
// [SECTION] The row under construction
//-----------------------------------------------------------------------------

namespace {

constexpr platform::Color kRubberColour = platform::RGB(0, 255, 0);
constexpr platform::Color kCommitTopColour = platform::RGB(255, 0, 0);  // XOR over green leaves blue
constexpr platform::Color kSegmentColour = platform::RGB(0, 0, 255);

// The row the first point opened and whether it is a polygon. Kept apart
// from EditMode, so a line can still be closed after another command has
// changed the mode, and from RowCount, so a row appended meanwhile by
// another window is never taken for it; it follows its row when another
// window opens or closes a gap before it.
int32_t lineRow = 0;
bool lineIsPolygon = false;
SELKIRN_STATE(lineRow, lineIsPolygon);
[[maybe_unused]] const bool lineRowFollowed = FollowRowMoves("the row of the line being drawn", lineRow);

// The per-view positions of the line, pixels.
// One view's marks of the line, and where its green click cross stands.
struct LineMarks {
  float &startX, &startY, &prevX, &prevY, &endX, &endY;
  float &crossX, &crossY;
};
LineMarks TopMarks() {
  return {LineStartXTop, LineStartYTop, LinePrevXTop, LinePrevYTop, LineEndXTop, LineEndYTop,
          ClickCrossXTop, ClickCrossYTop};
}
LineMarks FrontMarks() {
  return {LineStartXFront, LineStartYFront, LinePrevXFront, LinePrevYFront, LineEndXFront, LineEndYFront,
          ClickCrossXFront, ClickCrossYFront};
}
LineMarks SideMarks() {
  return {LineStartXSide, LineStartYSide, LinePrevXSide, LinePrevYSide, LineEndXSide, LineEndYSide,
          ClickCrossXSide, ClickCrossYSide};
}

// A side drawn with the copy pen through the view's XOR click cross would
// leave the crossing pixels recoloured when the cross is next erased, so the
// cross steps aside while the side is drawn.
void CopyPenSide(platform::PictureBox& picture, const LineMarks& m, float x1, float y1, float x2, float y2,
                 platform::Color colour) {
  picture.DrawMode = platform::DrawXorPen;
  DrawGreenCross(picture, m.crossX, m.crossY);
  picture.DrawMode = platform::DrawCopyPen;
  picture.Line(x1, y1, x2, y2, colour);
  picture.DrawMode = platform::DrawXorPen;
  DrawGreenCross(picture, m.crossX, m.crossY);
}

void OpenLineRow() {
  const int32_t r = AppendCreatedRow();
  if (r == 0) return;
  lineRow = r;
  lineIsPolygon = EditMode == ModeCreatePolygon;
  LineInProgress = 1;
  CurrentPointCount = CurrentPointCount + 1;
  if (lineIsPolygon) {
    LineFirstPointX = CursorModelX, LineFirstPointY = CursorModelY, LineFirstPointZ = CursorModelZ;
  } else {
    LineFirstPointX = LineLastPointX, LineFirstPointY = LineLastPointY, LineFirstPointZ = LineLastPointZ;
  }
  for (LineMarks m : {TopMarks(), FrontMarks(), SideMarks()}) {
    m.startX = m.prevX = m.endX;
    m.startY = m.prevY = m.endY;
  }
  // The fixed fields now, the name at the close: a redraw or a tree rebuild
  // meanwhile meets a valid row.
  WriteNewElementRow(r, "", lineIsPolygon ? kKindPolygon : kKindLine,
                     lineIsPolygon ? KindClosedPolygon : KindOpenLine, CurrentPointCount, Point3{});
  PointTable(r, 1) = {LineLastPointX, LineLastPointY, LineLastPointZ};
}

// An XOR segment of the line. One of zero length is never drawn: the
// platform would set its one pixel, and the commit over it, or its erase
// after a commit (when the rubber has equal ends), would leave that pixel.
void XorSegment(platform::PictureBox& picture, float x1, float y1, float x2, float y2, platform::Color c) {
  picture.DrawMode = platform::DrawXorPen;
  if (x1 != x2 || y1 != y2) picture.Line(x1, y1, x2, y2, c);
}

// The committed segment of a view, from the previous position to the end.
void CommitSegment(platform::PictureBox& picture, bool xor_, platform::Color colour, LineMarks m) {
  if (xor_) {
    XorSegment(picture, m.prevX, m.prevY, m.endX, m.endY, colour);
  } else {
    CopyPenSide(picture, m, m.prevX, m.prevY, m.endX, m.endY, colour);
  }
  m.prevX = m.endX;
  m.prevY = m.endY;
}

// The rubber segment of one view moved to the cursor (cx, cy).
void MoveRubber(platform::PictureBox& picture, LineMarks m, float cx, float cy, bool erase) {
  if (erase) XorSegment(picture, m.prevX, m.prevY, m.endX, m.endY, kRubberColour);
  XorSegment(picture, m.prevX, m.prevY, cx, cy, kRubberColour);
}

std::string LineName(LineCloser closer) {
  if (!lineIsPolygon && closer == LineCloser::ElementPalette) return "line";
  return (lineIsPolygon ? "polygon" : "line") + platform::SingleToText(ElementNameCounter);
}

// The close itself, whatever asked for it.
void CloseLineRow(LineCloser closer) {
  const int32_t r = lineRow;
  LineInProgress = 0;
  lineRow = 0;
  if (r < 2 || r > ToIndex(RowCount)) {  // the row went away meanwhile
    CurrentPointCount = 0;
    CreationFlag2 = 0;
    EditMode = 0;
    return;
  }
  if (lineIsPolygon) {
    for (auto [picture, m] : {std::pair{&Form1.Picture1, TopMarks()}, std::pair{&Form1.Picture2, FrontMarks()},
                              std::pair{&Form1.Picture3, SideMarks()}}) {
      CopyPenSide(*picture, m, m.endX, m.endY, m.startX, m.startY, kSegmentColour);
    }
  }
  ElementNameCounter = ElementNameCounter + 1;
  Form1.Text7.SetText(platform::SingleToText(ElementNameCounter));
  WriteNewElementRow(r, LineName(closer).c_str(), lineIsPolygon ? kKindPolygon : kKindLine,
                     lineIsPolygon ? KindClosedPolygon : KindOpenLine, CurrentPointCount, Point3{});
  if (lineIsPolygon) {
    Dozud.Text1.SetText(platform::SingleToText(LineLastPointX));
    Dozud.Text2.SetText(platform::SingleToText(LineLastPointY));
    Dozud.Text3.SetText(platform::SingleToText(LineLastPointZ));
  }
  UpdateRowBoundsAndExtents(r);
  EndCreation();
}

}  // namespace

//-----------------------------------------------------------------------------
// [SECTION] Presses in the views
//-----------------------------------------------------------------------------

namespace {

// Appends the pressed point (LineLastPoint) to the open row, or opens the
// row at the first point; false when there is no segment to commit.
bool StoreLinePoint() {
  if (LineInProgress == 1 && lineRow == 0) {  // another window removed the open row
    LineInProgress = 0;
    CurrentPointCount = 0;
  }
  if (LineInProgress == 0) {
    OpenLineRow();
    return false;
  }
  if (CurrentPointCount >= kLastPointSlot) {  // a row holds 80 points
    Refuse(msg::kRingFull);
    return false;
  }
  CurrentPointCount = CurrentPointCount + 1;
  PointTable(lineRow, ToIndex(CurrentPointCount)) = {LineLastPointX, LineLastPointY, LineLastPointZ};
  PointCountOf(lineRow) = CurrentPointCount;
  return true;
}

}  // namespace

// The top view commits its own segment in XOR red and the others' with the
// copy pen in blue.
void AddLinePointTop() {
  if (!StoreLinePoint()) return;
  CommitSegment(Form1.Picture1, true, kCommitTopColour, TopMarks());
  CommitSegment(Form1.Picture2, false, kSegmentColour, FrontMarks());
  CommitSegment(Form1.Picture3, false, kSegmentColour, SideMarks());
}

// The front view commits the segment in XOR red in every view.
void AddLinePointFront() {
  if (!StoreLinePoint()) return;
  CommitSegment(Form1.Picture2, true, kCommitTopColour, FrontMarks());
  CommitSegment(Form1.Picture1, true, kCommitTopColour, TopMarks());
  CommitSegment(Form1.Picture3, true, kCommitTopColour, SideMarks());
}

// The side view commits its own segment in XOR red, the others' in red with
// the copy pen.
void AddLinePointSide() {
  if (!StoreLinePoint()) return;
  CommitSegment(Form1.Picture3, true, kCommitTopColour, SideMarks());
  CommitSegment(Form1.Picture1, false, kCommitTopColour, TopMarks());
  CommitSegment(Form1.Picture2, false, kCommitTopColour, FrontMarks());
}

namespace {

// The rubber segment follows the cursor of each view, which a press in any
// view has moved along the axes it shows.
void DrawRubberSegment() {
  if (LineInProgress == 0) {
    LineEndXTop = CursorXTop, LineEndYTop = CursorYTop;
    LineEndXFront = CursorXFront, LineEndYFront = CursorYFront;
  } else {
    const bool erase = CreationFlag2 == 1;
    CreationFlag2 = 1;
    MoveRubber(Form1.Picture1, TopMarks(), CursorXTop, CursorYTop, erase);
    MoveRubber(Form1.Picture2, FrontMarks(), CursorXFront, CursorYFront, erase);
    MoveRubber(Form1.Picture3, SideMarks(), CursorXSide, CursorYSide, erase);
    LineEndXTop = CursorXTop, LineEndYTop = CursorYTop;
    LineEndXFront = CursorXFront, LineEndYFront = CursorYFront;
  }
  LineEndXSide = CursorXSide, LineEndYSide = CursorYSide;
}

}  // namespace

void DrawRubberSegmentTop() { DrawRubberSegment(); }
void DrawRubberSegmentFront() { DrawRubberSegment(); }
void DrawRubberSegmentSide() { DrawRubberSegment(); }

//-----------------------------------------------------------------------------
// [SECTION] Closing and cancelling
//-----------------------------------------------------------------------------

void CloseLineInProgress(LineCloser closer) {
  const bool lineMode = EditMode == ModeCreatePolygon || EditMode == ModeCreatePolyline;
  if (!lineMode || LastButton != 2 || LineInProgress != 1) return;
  CloseLineRow(closer);
}

void FinishPendingLine() {
  if (LineInProgress == 1) CloseLineRow(LineCloser::MainWindow);
}

// Whatever the cancelled step left drawn (the segments of a dropped line,
// a template outline, the boxes and markers an armed edit drew with the XOR
// pen) would stay on the views as if it were part of the model, so the
// cancel ends with every view drawn from the model.
void CancelCreation() {
  EndArmedCameraMode();  // the camera is applied as its own end applies it
  if (LineInProgress == 1) {
    // The half-made row goes wherever it stands: rows another window
    // appended after it meanwhile move up, as a delete moves them.
    const int32_t r = lineRow;
    if (r >= 2 && r <= ToIndex(RowCount)) {
      const bool last = r == ToIndex(RowCount);
      RemoveRows(r, 1);  // the selections stay on their rows
      if (!last) {
        RebuildNodeTree();
        RebuildCloneLinkIndex();
      }
    }
    LineInProgress = 0;
    lineRow = 0;
  }
  EditMode = 0;
  PrimitiveInProgress = 0;
  DragState = 0;
  InputState = 0;
  ShowChangedModel();
}

void ArmLineCreation(int16_t mode) {
  FinishPendingLine();
  EditMode = mode;
  LineInProgress = 0;
  CurrentPointCount = 0;
  InputState = 0;
}

}  // namespace selkirn
