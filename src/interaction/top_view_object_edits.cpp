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
#include "interaction/palette_modes.h"
#include "interaction/top_view_blocks.h"
#include "model/bounds.h"
#include "model/messages.h"
#include "model/row_ops.h"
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

// The right press up to the execution: the protocol's step, and at the
// first press the transform's centre from the pressed model point (its Y
// from the last front or side click for the node scale and rotation).
bool ReachesExecution(ViewEditState& e, float x, float y) {
  const int16_t mode = EditMode;
  const Protocol protocol = ProtocolOf(mode);
  const ClickStage stage = protocol == Protocol::TwoClick
                               ? TwoClickRightPress(e, x, y)
                               : ThreeClickRightPress(e, x, y, protocol == Protocol::Scale);
  if (stage == ClickStage::BasePoint) {
    NodeCentreX = LineLastPointX;
    NodeCentreZ = LineLastPointZ;
    const bool yFromOtherViews = mode == ModeScaleNode || mode == ModeRotateNode;
    NodeCentreY = yFromOtherViews ? LineLastPointY : 0;
  }
  if (stage != ClickStage::Execute) return false;
  if (protocol != Protocol::TwoClick) EraseThreeClickPreview(e);
  return true;
}

// Operation and values of a mode's execution, passed to TransformObject.
struct Transform {
  int16_t operation = 0;
  double factor = 0, dx = 0, dz = 0, angle = 0;
};

Transform TransformOf(int16_t mode) {
  Transform t;
  t.dx = CursorModelX - NodeCentreX;
  t.dz = CursorModelZ - NodeCentreZ;
  switch (mode) {
    case ModeMoveObject:
    case ModeMoveNode: t.operation = OpMove; break;
    case ModePlaceObject: t.operation = OpPlace; break;
    case ModeCopyObject: t.operation = OpCopy; break;
    case ModeScaleObject:
    case ModeScaleNode: t.operation = OpScale, t.factor = PivotScaleFactor; break;
    case ModeRotateObject:
    case ModeRotateNode: t.operation = OpRotate, t.angle = PivotRotationY; break;
    default: break;
  }
  return t;
}

void Apply(const Transform& t, double row) {
  const double f = t.factor;
  TransformObject(t.operation, f, f, f, t.dx, 0, t.dz, 0, t.angle, 0, row);
}

// The bounds of the object that was transformed (CurrentNode: the node
// selected in the tree may differ from the one the mode was entered with).
void UpdateObjectBounds(int32_t object) {
  if (!IsModelRow(object)) return;
  const int32_t n = std::max(ToIndex(ChildCountOf(object)), 0);
  for (int32_t r = object + 1; r <= object + n && IsTableRow(r); ++r) UpdateElementBounds(r);
  UpdateNodeBoundsFromChildren(object, n);
}

void ExecuteOnObject(int16_t mode) {
  const Transform t = TransformOf(mode);
  if (mode == ModeScaleObject) {
    Form1.Text5.SetText(platform::SingleToText(NodeCentreX));
    NodeCentreY = PreviewClickY;
  }
  const int32_t object = ToIndex(CurrentNode);
  Apply(t, object);
  const bool cloneInstance = IsModelRow(object) && ElementTable(object).CloneMark == kCloneInstance;
  if (mode != ModeMoveObject || !cloneInstance) UpdateObjectBounds(object);
  if (mode == ModeRotateObject) {  // keeps its mode at step 6
    PerspDragAngleX = PerspDragAngleY = PerspDragAngleZ = 0;
    DrawCurrentElementPersp(255, 0, 0, PerspDragAngleX, PerspDragAngleY, PerspDragAngleZ, object);
    return;
  }
  InputState = 0;
  EditMode = ModeIdle;
}

void ExecuteOnNode(int16_t mode) {
  const Transform t = TransformOf(mode);
  const int32_t node = ToIndex(CurrentNode);
  const int32_t count = CountSubtreeOfRow(node);
  if (mode == ModeCopyNode) {
    // Each row of the subtree is copied once (members with their head), so
    // the copy needs as many rows again; refused before the first copy.
    if (count > 0 && RowsFit(count))
      for (int32_t r = node; r < node + count; ++r) CopyRowTranslated(r, t.dx, 0, t.dz);
  } else {
    ObjectCopyMode = 0;  // the node edits change the point data
    for (int32_t r = node; r < node + count; ++r) Apply(t, r);
  }
  RedrawTopView();
  RedrawFrontView();
  RedrawSideView();
  RedrawPerspView();
  InputState = 0;
  EditMode = ModeIdle;
  if (mode == ModeCopyNode) RebuildNodeTree();
}

void StorePreviewClick() {
  PreviewClickX = LineLastPointX;
  PreviewClickZ = LineLastPointZ;
}

void PreviewPress(ViewEditState& e, float x, float y) {
  const int16_t mode = EditMode;
  switch (ProtocolOf(mode)) {
    case Protocol::TwoClick: TwoClickLeftPress(e, x, y); break;
    case Protocol::Scale: ThreeClickLeftPress(e, x, y, PivotPreview::Scale); break;
    case Protocol::Rotate: ThreeClickLeftPress(e, x, y, PivotPreview::Rotate); break;
  }
  if (mode == ModeCopyObject || mode == ModeScaleObject || mode == ModeScaleNode) StorePreviewClick();
}

}  // namespace

void ObjectEditRightPress(ViewEditState& e, float x, float y) {
  const int16_t mode = EditMode;
  if (ReachesExecution(e, x, y)) ExecuteOnObject(mode);
}

void ObjectEditLeftPress(ViewEditState& e, float x, float y) { PreviewPress(e, x, y); }

void NodeEditRightPress(ViewEditState& e, float x, float y) {
  const int16_t mode = EditMode;
  if (ReachesExecution(e, x, y)) ExecuteOnNode(mode);
}

void NodeEditLeftPress(ViewEditState& e, float x, float y) { PreviewPress(e, x, y); }

}  // namespace selkirn
