// Stand-in of the render window's animation transform of polygon rows,
// until the render window is built. Each row is placed by its own
// animation values (not by the row selected in the tree), and only the
// rendered row steps on.
#include "model/tables.h"
#include "render/render_drivers.h"
#include "render/row_screen_tests.h"

namespace selkirn {

void TransformAnimatedRowForRender(int32_t first, int32_t last, int32_t& count, int32_t n) {
  if (!PlaceRowsByAnimation(first, first, last, n, count) || count == 0) return;
  ElementRecord& e = ElementTable(first);
  e.Rotation = {e.Rotation.X + e.RotationStep.X, e.Rotation.Y + e.RotationStep.Y, e.Rotation.Z + e.RotationStep.Z};
  e.Placement = {e.Placement.X + e.PlacementStep.X, e.Placement.Y + e.PlacementStep.Y,
                 e.Placement.Z + e.PlacementStep.Z};
}

}  // namespace selkirn
