#include "editing/node_bounds.h"

#include "editing/edit_boxes.h"
#include "model/bounds.h"
#include "model/tables.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn {

namespace {

// The box of corners lo and hi, with the node's own zoomed offset, as a
// cyan XOR rectangle: w = ViewZoom * p + pan + offset in single precision.
void DrawNodeBox(const EditBoxView& b, const Point3& lo, const Point3& hi, const Point3& offset) {
  SetViewCentre(b.view);
  auto w = [&](const Point3& p) {
    return Point3{ViewZoom * p.X + ViewPanX + offset.X, ViewZoom * p.Y + ViewPanY + offset.Y,
                  ViewZoom * p.Z + ViewPanZ + offset.Z};
  };
  const ViewMapper map(b.view);
  SetAndDrawEditBox(b, map.Screen(w(lo)), map.Screen(w(hi)));
}

}  // namespace

void MarkNodeBounds(double /*row*/) {
  const int32_t r0 = ToIndex(CurrentNode);
  if (!IsModelRow(r0)) return;
  const RunningBox box = MeasureSubtreeBounds(r0);
  ElementRecord& node = ElementTable(r0);
  node.BoundsMax = box.max;
  node.BoundsMin = box.min;
  node.ObjectCentre = {box.min.X + (box.max.X - box.min.X) / 2, box.min.Y + (box.max.Y - box.min.Y) / 2,
                       box.min.Z + (box.max.Z - box.min.Z) / 2};

  // The box is placed with the node's own offset, where its rows are drawn.
  const Point3 offset{ViewZoom * node.Position.X, ViewZoom * node.Position.Y, ViewZoom * node.Position.Z};
  for (const EditBoxView& v : EditBoxViews()) DrawNodeBox(v, box.min, box.max, offset);
  EditModeStep = 1;
}

}  // namespace selkirn
