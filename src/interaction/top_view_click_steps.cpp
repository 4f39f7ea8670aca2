// The click protocols of the two- and three-click edits and their cyan XOR
// previews, shared by the element, object and node edits of every view.
//
// Right presses advance EditModeStep, each test seeing what the one before
// changed, so that one press advances exactly one visible stage: two-click
// edits run 1 -> 2 -> 3, three-click edits 1 -> 2 -> 4 -> 6. Left presses
// only preview and never change the step.
#include <cmath>

#include "geometry/angles.h"
#include "geometry/rotation.h"
#include "interaction/top_view_blocks.h"
#include "model/state.h"
#include "platform/controls.h"

namespace selkirn {
namespace {

constexpr platform::Color kCyan = platform::RGB(0, 255, 255);

platform::PictureBox& XorPicture(ViewEditState& e) {
  platform::PictureBox& picture = e.view.Picture();
  picture.DrawMode = platform::DrawXorPen;
  return picture;
}

void SetCorners(ViewEditState& e, const ScreenPoint (&c)[4]) {
  for (int i = 0; i < 4; ++i) e.rubberCorners(i + 1) = c[i];
}

// The corners of RubberBox in the order (x1, y1), (x2, y1), (x2, y2), (x1, y2).
void BoxCorners(const RubberBox& b, ScreenPoint (&c)[4]) {
  c[0] = {b.X1, b.Y1};
  c[1] = {b.X2, b.Y1};
  c[2] = {b.X2, b.Y2};
  c[3] = {b.X1, b.Y2};
}

double DistanceFromPivot(const ViewEditState& e, float x, float y) {
  const double u = double(x) - e.basePointX, v = double(y) - e.basePointY;
  return std::sqrt(u * u + v * v);
}

double DragRotationAngle(const ViewEditState& e) {
  double a = 0;
  switch (e.view.id) {
    case OrthoView::Top: EvalDragRotationAngleTop(ObjectDragTop, BasePointXTop, BasePointYTop, a); break;
    case OrthoView::Front: EvalDragRotationAngleFront(ObjectDragFront, BasePointXFront, BasePointYFront, a); break;
    case OrthoView::Side: EvalDragRotationAngleSide(ObjectDragSide, BasePointXSide, BasePointYSide, a); break;
  }
  return a;
}

// The box scaled by PivotScaleFactor about the pivot.
void ScaledCorners(ViewEditState& e, ScreenPoint (&c)[4]) {
  BoxCorners(e.rubberBox, c);
  const double s = PivotScaleFactor;
  for (ScreenPoint& p : c) {
    p.X = float(e.basePointX + s * (p.X - e.basePointX));
    p.Y = float(e.basePointY + s * (p.Y - e.basePointY));
  }
}

// The box turned about the pivot by the angle about the view's hidden axis:
// each corner offset is the model point with its screen offsets on the
// view's two axes, each by the axis's screen sign (the front view's Y runs
// up the picture), turned by RotatePointZXY.
void TurnedCorners(ViewEditState& e, double a, ScreenPoint (&c)[4]) {
  BoxCorners(e.rubberBox, c);
  const ViewDescriptor& v = e.view;
  double angles[3] = {0, 0, 0};
  angles[v.hiddenAxis] = a;
  for (ScreenPoint& p : c) {
    float q[3] = {0, 0, 0};
    q[v.axisX] = v.signX * (p.X - e.basePointX);
    q[v.axisY] = v.signY * (p.Y - e.basePointY);
    RotatePointZXY(q[0], q[1], q[2], angles[0], angles[1], angles[2]);
    p.X = e.basePointX + v.signX * q[v.axisX];
    p.Y = e.basePointY + v.signY * q[v.axisY];
  }
}

}  // namespace

void DrawPivotMarker(ViewEditState& e, float x, float y) {
  XorPicture(e).Box(x - 1, y - 1, x + 1, y + 1, kCyan, true);
}

// One figure: the box of a flat row seen edge-on has two sides on top of
// each other, which would take each other off under the XOR pen.
void DrawRubberCorners(ViewEditState& e) {
  platform::PictureBox& picture = XorPicture(e);
  picture.BeginFigure();
  for (int i = 1; i <= 4; ++i) {
    const ScreenPoint& a = e.rubberCorners(i);
    const ScreenPoint& b = e.rubberCorners(i % 4 + 1);
    picture.Line(a.X, a.Y, b.X, b.Y, kCyan);
  }
  picture.EndFigure();
}

void DrawPivotLine(ViewEditState& e, float x, float y) {
  XorPicture(e).Line(e.basePointX, e.basePointY, x, y, kCyan);
}

ClickStage TwoClickRightPress(ViewEditState& e, float x, float y) {
  ClickStage stage = ClickStage::None;
  if (EditModeStep == 2) EditModeStep = 3;
  if (EditModeStep == 1) {
    EditModeStep = 2;
    DrawPivotMarker(e, x, y);
    e.basePointX = e.lastClickX = x;
    e.basePointY = e.lastClickY = y;
    stage = ClickStage::BasePoint;
  }
  if (EditModeStep == 3 && stage == ClickStage::None) stage = ClickStage::Execute;
  return stage;
}

void TwoClickLeftPress(ViewEditState& e, float x, float y) {
  if (EditModeStep != 2) return;
  DrawRubberCorners(e);
  e.rubberBox.X1 += x - e.lastClickX;
  e.rubberBox.X2 += x - e.lastClickX;
  e.rubberBox.Y1 += y - e.lastClickY;
  e.rubberBox.Y2 += y - e.lastClickY;
  ScreenPoint c[4];
  BoxCorners(e.rubberBox, c);
  SetCorners(e, c);
  DrawRubberCorners(e);
  e.lastClickX = x;
  e.lastClickY = y;
}

ClickStage ThreeClickRightPress(ViewEditState& e, float x, float y, bool measureReference) {
  ClickStage stage = ClickStage::None;
  if (EditModeStep == 2) EditModeStep = 3;
  if (EditModeStep == 4) EditModeStep = 5;
  if (EditModeStep == 1) {
    EditModeStep = 2;
    DrawPivotMarker(e, x, y);
    e.basePointX = e.objectDrag.ReferenceX = x;
    e.basePointY = e.objectDrag.ReferenceY = y;
    PivotScaleFactor = 1;
    PivotRotationX = PivotRotationY = PivotRotationZ = 0;
    stage = ClickStage::BasePoint;
  }
  if (EditModeStep == 3) {
    EditModeStep = 4;
    if (measureReference)
      PivotReferenceDistance = DistanceFromPivot(e, e.objectDrag.ReferenceX, e.objectDrag.ReferenceY);
    e.objectDrag.TargetX = e.basePointX;
    e.objectDrag.TargetY = e.basePointY;
    stage = ClickStage::Reference;
  }
  if (EditModeStep == 5) {
    EditModeStep = 6;
    stage = ClickStage::Execute;
  }
  return stage;
}

void ThreeClickLeftPress(ViewEditState& e, float x, float y, PivotPreview kind) {
  PivotDrag& d = e.objectDrag;
  if (EditModeStep == 2) {
    DrawPivotLine(e, d.ReferenceX, d.ReferenceY);
    DrawPivotLine(e, x, y);
    d.ReferenceX = x;
    d.ReferenceY = y;
    return;
  }
  if (EditModeStep != 4) return;
  DrawPivotLine(e, d.TargetX, d.TargetY);
  DrawPivotLine(e, x, y);
  d.TargetX = x;
  d.TargetY = y;
  ScreenPoint c[4];
  if (kind == PivotPreview::Scale) {
    PivotCurrentDistance = DistanceFromPivot(e, x, y);
    // A reference on the pivot has no factor: the preview keeps the box.
    PivotScaleFactor = PivotReferenceDistance == 0 ? 1 : PivotCurrentDistance / PivotReferenceDistance;
    ScaledCorners(e, c);
  } else {
    const double a = DragRotationAngle(e);
    float* angles[3] = {&PivotRotationX, &PivotRotationY, &PivotRotationZ};
    PivotRotationX = PivotRotationY = PivotRotationZ = 0;
    *angles[e.view.hiddenAxis] = float(a);
    TurnedCorners(e, a, c);
  }
  DrawRubberCorners(e);
  SetCorners(e, c);
  DrawRubberCorners(e);
}

void EraseThreeClickPreview(ViewEditState& e) {
  DrawPivotLine(e, e.objectDrag.TargetX, e.objectDrag.TargetY);
  DrawPivotLine(e, e.objectDrag.ReferenceX, e.objectDrag.ReferenceY);
  DrawPivotMarker(e, e.basePointX, e.basePointY);
  DrawRubberCorners(e);
}

}  // namespace selkirn
