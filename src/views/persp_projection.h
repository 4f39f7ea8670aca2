// The perspective view's point chain, shared by every drawer of Picture4:
// a point placed by its row, turned by the object rotation, taken into the
// camera (the depth axis reversed: depth = eye minus point), projected with
// the centre of projection at depth -F (F = ProjectionDistance) and zoomed
// about the picture's centre by K (ProjectionZoom):
//     (cx + K F x / (F + z), cy - K F y / (F + z)).
//
// Index of this header:
//   [SECTION] The chain
//   [SECTION] Straight chains (kept in front of the picture plane)
//   [SECTION] Curves (cubic Bezier curves of projected control points)
//   [SECTION] The render window's projections
#pragma once
#include <cstdint>
#include <vector>

#include "geometry/point3.h"
#include "platform/controls.h"
#include "views/view_state.h"

namespace selkirn {

//-----------------------------------------------------------------------------
// [SECTION] The chain
//-----------------------------------------------------------------------------

// The centre of the picture the last perspective drawing (or the renderer)
// projected onto, pixels: half its scale width and height.
extern float PerspCentreX, PerspCentreY;

struct CameraPoint {
  float x = 0, y = 0, z = 0;  // z: depth in front of the picture plane
  bool Visible() const { return z > 0; }
  bool Finite() const;
};

// A rotation as a matrix, p' = M p, worked out once per drawing instead of a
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

// One drawing's view of the camera and of Form1.Picture4 (whose centre it
// leaves in PerspCentreX/Y), with the object rotation given.
class PerspProjection {
 public:
  explicit PerspProjection(const Point3& rotation);
  // The display's object rotation with a drawer's angle arguments added,
  // for that one drawing: the shared rotation itself is never changed.
  static PerspProjection TurnedBy(float da, float db, float dc);
  // The same chain, but K scales the camera point before the projection
  // and no zoom follows it (the rotation display's row-by-row redraw).
  PerspProjection ZoomingCameraPoints() const;

  // A point of a row placed by `offset` (WorldScale times the row's
  // Position), into the camera.
  CameraPoint ToCamera(const Point3& p, const Point3& offset) const;
  // ToCamera of p[0..n-1], into out[0..n-1].
  void ToCameraRow(const Point3* p, size_t n, const Point3& offset, CameraPoint* out) const;
  // The projected point before the zoom; no depth test (the curves' rule).
  ScreenPoint ToPicture(const CameraPoint& q) const;
  // Zoom about the centre.
  ScreenPoint Zoomed(const ScreenPoint& s) const;
  // The picture pixel of a point at or in front of the picture plane.
  ScreenPoint Project(const CameraPoint& q) const;
  platform::PictureBox& Picture() const { return *picture_; }

 private:
  platform::PictureBox* picture_;
  float cx_, cy_;
  double f_, k_;
  bool zoomFirst_ = false;
  Turn object_, camera_;
};

// WorldScale times the row's Position; (0, 0, 0) for a number outside the
// table.
Point3 PlacementOf(int32_t row);
// The same, also left in RowOffsetX/Y/Z as the drawers leave it.
Point3 PlaceByRow(int32_t row);

// A row's colour as a pen colour, each component rounded (halves to even).
platform::Color RowColour(int32_t row);

//-----------------------------------------------------------------------------
// [SECTION] Straight chains (kept in front of the picture plane)
//-----------------------------------------------------------------------------
// A point counts when its depth is above 0. A segment with one end behind
// is cut where it crosses the plane; a stretch behind becomes the line along
// the plane between the two crossings. A point that is not a number breaks
// the chain there. An open chain of k kept points gives k - 1 lines, a
// closed one k (one kept point: a line from it to itself).

void DrawChain(const PerspProjection& projection, const std::vector<CameraPoint>& chain, bool closed,
               platform::Color colour);
// The visible points of the chain, one pixel each.
void DrawDots(const PerspProjection& projection, const std::vector<CameraPoint>& points, platform::Color colour);

//-----------------------------------------------------------------------------
// [SECTION] Curves (cubic Bezier curves of projected control points)
//-----------------------------------------------------------------------------
// Every control point is projected without a depth test, the curve is the
// cubic Bezier curve of the projected points (segments k = 1, 4, 7, ... up
// to lastStart, t = 0, s, 2s, ... while t <= 1.05), and each sample is
// zoomed. The first sample places the pen with a line of no length, every
// later one is a line from the pen. The segment starting at closingStart
// ends on control point 1; any other segment that would need a control
// point beyond the last draws nothing. A sample that is not a number (a
// control point at depth -F) is left out and breaks the curve there.
// CurveCtrlX/Y/Z keep the projected control points (as far as they reach).

struct CurveRule {
  int lastStart = 0;
  int closingStart = 0;  // 0: none
  double step = 0.2;
};
void DrawProjectedCurve(const PerspProjection& projection, const std::vector<CameraPoint>& controls,
                        const CurveRule& rule, platform::Color colour);

//-----------------------------------------------------------------------------
// [SECTION] The render window's projections
//-----------------------------------------------------------------------------
// A camera point (x, y, z) onto a picture centred at PerspCentreX/Y, in
// place, without the zoom (the callers apply it).

// Depth max(z, F); a depth of exactly 0 becomes 1 first.
void ProjectPerspectiveClamped(double& x, double& y, double& z);
// Depth z; for points with z >= F / 10.
void ProjectPerspective(double& x, double& y, double& z);
// The same for the renderer's single-precision points (computed in double).
void ProjectPerspectiveClamped(float& x, float& y, float& z);
void ProjectPerspective(float& x, float& y, float& z);

}  // namespace selkirn
