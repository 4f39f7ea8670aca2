// Stand-in of the perspective view's projections for the renderer, until
// the perspective view offers them itself.
#include "views/render_projection.h"

#include "model/state.h"
#include "render/render_tables.h"

namespace selkirn {

void ProjectPerspectiveClamped(float& x, float& y, float& z) {
  if (z == 0) z = 1;
  const double f = ProjectionDistance;
  const double d = z < f ? f : double(z);
  x = float(f * x / d + PerspCentreX);
  y = float(PerspCentreY - f * y / d);
}

void ProjectPerspective(float& x, float& y, float& z) {
  const double f = ProjectionDistance;
  x = float(PerspCentreX + f * x / z);
  y = float(PerspCentreY - f * y / z);
}

}  // namespace selkirn
