// Stand-in of the render window's animation transform of polygon rows,
// until the render window is built. The rows are placed by the animation
// values of the rendered row (not of the row selected in the tree, which
// would draw one row with another's pose and step a row nobody renders),
// and that row steps on once per call.
#include "model/tables.h"
#include "render/render_drivers.h"
#include "render/row_screen_tests.h"

namespace selkirn {

void TransformPolygonRowsForRender(int32_t first, int32_t last, int32_t& count, int32_t n) {
  if (!PlaceRowsByAnimation(first, first, last, n, count) || !IsTableRow(first)) return;
  ElementRecord& e = ElementTable(first);
  e.Rotation = {e.Rotation.X + e.RotationStep.X, e.Rotation.Y + e.RotationStep.Y, e.Rotation.Z + e.RotationStep.Z};
  e.Placement = {e.Placement.X + e.PlacementStep.X, e.Placement.Y + e.PlacementStep.Y,
                 e.Placement.Z + e.PlacementStep.Z};
}

}  // namespace selkirn
