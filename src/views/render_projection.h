// The two perspective projections of camera-space points that the renderer
// uses, about the centre (PerspCentreX, PerspCentreY) with F =
// ProjectionDistance; the callers apply ProjectionZoom afterwards.
#pragma once

namespace selkirn {

// A z of exactly 0 becomes 1 (written back); then divides by F while z < F
// and by z otherwise: x := F x / d + cx, y := cy - F y / d.
void ProjectPerspectiveClamped(float& x, float& y, float& z);
// x := cx + F x / z, y := cy - F y / z, z unchanged; no guard.
void ProjectPerspective(float& x, float& y, float& z);

}  // namespace selkirn
