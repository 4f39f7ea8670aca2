// The perspective view's point chain: a row's point placed by its row,
// turned by the object rotation, taken into the camera (the depth axis
// reversed), kept only in front of the picture plane (a line crossing it
// is cut there), projected with the centre of projection at depth
// -ProjectionDistance and zoomed about the picture's centre by
// ProjectionZoom.
#pragma once
#include <vector>

#include "geometry/point3.h"
#include "platform/controls.h"
#include "views/view_state.h"

namespace selkirn {

struct CameraPoint {
  float x = 0, y = 0, z = 0;
  bool Visible() const { return z > 0; }
};

// A rotation as a matrix, p' = M p, worked out once per call instead of a
// sine and a cosine per point and axis.
struct Turn {
  double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  // About axis 0 (X), 1 (Y) or 2 (Z) by the given degrees, as the point
  // rotations turn: the pair after the axis in cyclic order.
  static Turn About(int axis, double degrees);
  // This turn after `first`.
  Turn After(const Turn& first) const;
  void Apply(double& x, double& y, double& z) const;
};

// One drawing's view of the camera and of Form1.Picture4, with the object
// rotation given.
class PerspProjection {
 public:
  explicit PerspProjection(const Point3& rotation);
  // A point of a row placed by `offset` (already scaled), into the camera.
  CameraPoint ToCamera(const Point3& p, const Point3& offset) const;
  // The picture pixel of a point at or in front of the picture plane.
  ScreenPoint Project(const CameraPoint& q) const;
  platform::PictureBox& Picture() const { return picture_; }

 private:
  platform::PictureBox& picture_;
  float cx_, cy_;
  double f_, k_;
  Turn object_, camera_;
};

// The chain's lines in the colour with the picture's pen: the points kept
// by the depth rule, crossings of the picture plane included; a closed
// chain joins its last kept point to its first.
void DrawChain(const PerspProjection& projection, const std::vector<CameraPoint>& chain, bool closed,
               platform::Color colour);

}  // namespace selkirn
