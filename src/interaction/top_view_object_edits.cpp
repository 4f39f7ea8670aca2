// Object edits (the selected grid or Bezier solid) and node edits (the
// current node with its subtree) by clicks. Three families share one click
// protocol each:
//   two-click: move object 40, place 28, copy 30, move node 42, copy node 43
//   scale about a pivot: object 29, node 45
//   rotation about a pivot: object 27, node 46
// The offset of a two-click edit runs from the first to the second right
// press; scale and rotation take the factor and angle of the last preview.
#include <algorithm>

#include "editing/object_transforms.h"
#include "interaction/top_view_blocks.h"
#include "model/bounds.h"
#include "model/grid_rows.h"
#include "model/messages.h"
#include "model/row_ops.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/text.h"
#include "views/form1.h"
#include "views/persp.h"
#include "views/persp_edit_previews.h"
#include "views/redraw.h"

namespace selkirn {
namespace {

enum class Protocol : int8_t { TwoClick, Scale, Rotate };

Protocol ProtocolOf(int16_t mode) {
  if (mode == ModeScaleObject || mode == ModeScaleNode) return Protocol::Scale;
  if (mode == ModeRotateObject || mode == ModeRotateNode) return Protocol::Rotate;
  return Protocol::TwoClick;
}

// The model points the blocks read and write, by axis (0 X, 1 Y, 2 Z):
// a view works on the two axes it shows and keeps its hidden axis apart.
float& NodeCentreOn(int8_t a) { return a == 0 ? NodeCentreX : a == 1 ? NodeCentreY : NodeCentreZ; }
float& PreviewClickOn(int8_t a) { return a == 0 ? PreviewClickX : a == 1 ? PreviewClickY : PreviewClickZ; }
float LineLastPointOn(int8_t a) { return a == 0 ? LineLastPointX : a == 1 ? LineLastPointY : LineLastPointZ; }

// The right press up to the execution: the protocol's step, and at the
// first press the transform's centre from the pressed model point (on the
// hidden axis from the last click in another view for the node scale and
// rotation, else 0).
bool ReachesExecution(ViewEditState& e, float x, float y) {
  const int16_t mode = EditMode;
  const Protocol protocol = ProtocolOf(mode);
  const ClickStage stage = protocol == Protocol::TwoClick
                               ? TwoClickRightPress(e, x, y)
                               : ThreeClickRightPress(e, x, y, protocol == Protocol::Scale);
  if (stage == ClickStage::BasePoint) {
    const ViewDescriptor& v = e.view;
    NodeCentreOn(v.axisX) = LineLastPointOn(v.axisX);
    NodeCentreOn(v.axisY) = LineLastPointOn(v.axisY);
    const bool hiddenFromOtherViews = mode == ModeScaleNode || mode == ModeRotateNode;
    NodeCentreOn(v.hiddenAxis) = hiddenFromOtherViews ? LineLastPointOn(v.hiddenAxis) : 0;
  }
  if (stage != ClickStage::Execute) return false;
  if (protocol != Protocol::TwoClick) EraseThreeClickPreview(e);
  return true;
}

// Operation and values of a mode's execution, passed to TransformObject:
// the offset runs on the view's two axes from the first to this right press.
struct Transform {
  int16_t operation = 0;
  double factor = 0;
  Point3 offset, angles;
};

Transform TransformOf(const ViewDescriptor& v, int16_t mode) {
  Transform t;
  AxisOf(t.offset, v.axisX) = CursorModel(v.axisX) - NodeCentreOn(v.axisX);
  AxisOf(t.offset, v.axisY) = CursorModel(v.axisY) - NodeCentreOn(v.axisY);
  switch (mode) {
    case ModeMoveObject:
    case ModeMoveNode: t.operation = OpMove; break;
    case ModePlaceObject: t.operation = OpPlace; break;
    case ModeCopyObject: t.operation = OpCopy; break;
    case ModeScaleObject:
    case ModeScaleNode: t.operation = OpScale, t.factor = PivotScaleFactor; break;
    case ModeRotateObject:
    case ModeRotateNode: t.operation = OpRotate, t.angles = {PivotRotationX, PivotRotationY, PivotRotationZ}; break;
    default: break;
  }
  return t;
}

void Apply(const Transform& t, double row) {
  const double f = t.factor;
  const Point3 &d = t.offset, &a = t.angles;
  TransformObject(t.operation, f, f, f, d.X, d.Y, d.Z, a.X, a.Y, a.Z, row);
}


void ExecuteOnObject(const ViewDescriptor& v, int16_t mode) {
  const Transform t = TransformOf(v, mode);
  if (mode == ModeScaleObject) {  // the hidden axis from the last preview in another view
    if (v.id == OrthoView::Top) Form1.Text5.SetText(platform::SingleToText(NodeCentreX));
    NodeCentreOn(v.hiddenAxis) = PreviewClickOn(v.hiddenAxis);
  }
  // The object transformed is CurrentNode: the node selected in the tree may
  // differ from the one the mode was entered with.
  const int32_t object = ToIndex(CurrentNode);
  const int32_t rowsBefore = ToIndex(RowCount);
  Apply(t, object);
  const bool cloneInstance = IsModelRow(object) && ElementTable(object).CloneMark == kCloneInstance;
  if (mode != ModeMoveObject || !cloneInstance) MeasureRowBoxes(object, object);
  MeasureRowBoxes(rowsBefore + 1, ToIndex(RowCount));  // a copy
  if (mode == ModeRotateObject) {  // keeps its mode at step 6
    PerspDragAngleX = PerspDragAngleY = PerspDragAngleZ = 0;
    DrawCurrentElementPersp(255, 0, 0, PerspDragAngleX, PerspDragAngleY, PerspDragAngleZ, object);
    return;
  }
  InputState = 0;
  EditMode = ModeIdle;
}

void ExecuteOnNode(const ViewDescriptor& v, int16_t mode) {
  const Transform t = TransformOf(v, mode);
  const int32_t node = ToIndex(CurrentNode);
  const int32_t count = CountSubtreeOfRow(node);
  const int32_t rowsBefore = ToIndex(RowCount);
  if (mode == ModeCopyNode) {
    // Each row of the subtree is copied once (members with their head), so
    // the copy needs as many rows again, and a Bezier solid its control
    // rows; refused before the first copy.
    const GridRowSession grid;
    if (SubtreeCopyFits(node, count))
      for (int32_t r = node; r < node + count; ++r) CopyRowTranslated(r, t.offset.X, t.offset.Y, t.offset.Z);
  } else {
    ObjectCopyMode = 0;  // the node edits change the point data
    for (int32_t r = node; r < node + count; ++r) Apply(t, r);
  }
  if (mode == ModeCopyNode) RebuildNodeTree();
  MeasureRowBoxes(node, node + count - 1);
  MeasureRowBoxes(rowsBefore + 1, ToIndex(RowCount));  // the copies
  ShowChangedModel();
  InputState = 0;
  EditMode = ModeIdle;
}

// The preview click on the view's two axes.
void StorePreviewClick(const ViewDescriptor& v) {
  PreviewClickOn(v.axisX) = LineLastPointOn(v.axisX);
  PreviewClickOn(v.axisY) = LineLastPointOn(v.axisY);
}

void PreviewPress(ViewEditState& e, float x, float y) {
  const int16_t mode = EditMode;
  switch (ProtocolOf(mode)) {
    case Protocol::TwoClick: TwoClickLeftPress(e, x, y); break;
    case Protocol::Scale: ThreeClickLeftPress(e, x, y, PivotPreview::Scale); break;
    case Protocol::Rotate: ThreeClickLeftPress(e, x, y, PivotPreview::Rotate); break;
  }
  if (mode == ModeCopyObject || mode == ModeScaleObject || mode == ModeScaleNode) StorePreviewClick(e.view);
}

}  // namespace

void ObjectEditRightPress(ViewEditState& e, float x, float y) {
  const int16_t mode = EditMode;
  if (ReachesExecution(e, x, y)) ExecuteOnObject(e.view, mode);
}

void ObjectEditLeftPress(ViewEditState& e, float x, float y) { PreviewPress(e, x, y); }

void NodeEditRightPress(ViewEditState& e, float x, float y) {
  const int16_t mode = EditMode;
  if (ReachesExecution(e, x, y)) ExecuteOnNode(e.view, mode);
}

void NodeEditLeftPress(ViewEditState& e, float x, float y) { PreviewPress(e, x, y); }

}  // namespace selkirn
