#include "editing/node_bounds.h"

#include "editing/edit_boxes.h"
#include "model/bounds.h"
#include "model/tables.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn {

namespace {

// The box of corners lo and hi, model points as drawn, as a cyan XOR
// rectangle: w = ViewZoom * p + pan in single precision.
void DrawNodeBox(const EditBoxView& b, const Point3& lo, const Point3& hi) {
  SetViewCentre(b.view);
  auto w = [&](const Point3& p) {
    return Point3{ViewZoom * p.X + ViewPanX, ViewZoom * p.Y + ViewPanY, ViewZoom * p.Z + ViewPanZ};
  };
  const ViewMapper map(b.view);
  SetAndDrawEditBox(b, map.Screen(w(lo)), map.Screen(w(hi)));
}

}  // namespace

void MarkNodeBounds(double /*row*/) {
  const int32_t r0 = ToIndex(CurrentNode);
  if (!IsModelRow(r0)) return;
  RunningBox placed;
  const RunningBox box = MeasureSubtreeBounds(r0, &placed);
  ElementRecord& node = ElementTable(r0);
  node.BoundsMax = box.max;
  node.BoundsMin = box.min;
  node.ObjectCentre = box.Middle();

  // The box is drawn around the rows where they are drawn, each placed by
  // its own Position (a solid's members by the solid's).
  for (const EditBoxView& v : EditBoxViews()) DrawNodeBox(v, placed.min, placed.max);
  EditModeStep = 1;
}

}  // namespace selkirn
