// Closed Bezier outlines and straight map faces, one face each.
#include "render/outline_renderers.h"

#include <algorithm>
#include <vector>

#include "geometry/bezier.h"
#include "geometry/matrix.h"
#include "model/tables.h"
#include "render/clipping.h"
#include "render/face_pipeline.h"
#include "render/flat_fill.h"
#include "render/map_values.h"
#include "render/render_drivers.h"
#include "render/render_tables.h"
#include "render/row_screen_tests.h"
#include "render/textured_fills.h"
#include "views/persp.h"
#include "views/view_state.h"

namespace selkirn {

namespace {

// Samples of one outline: twice that after a depth clip of a non-convex
// outline still fits the clip lists.
constexpr int kOutlineSampleLimit = kClipListLast / 2 - 4;

// The position is scaled by WorldScale as the control points are, so the two can be added.
Point3 Offset(int32_t row) {
  const Point3& p = ElementTable(row).Position;
  return {WorldScale * p.X, WorldScale * p.Y, WorldScale * p.Z};
}

// The first control row of the outline's solid into CurveCtrl and sampled:
// every segment's samples but its first, which repeats the end before.
std::vector<Point3> SampleOutline(int32_t outlineRow) {
  // An empty list stands for a solid number or net size out of range; PlaceOutline then finds too
  // few samples and nothing is drawn.
  std::vector<Point3> samples;
  const int32_t solid = ToIndex(SolidNumberOf(outlineRow));
  if (solid < 0 || solid > kLastSolid) return samples;
  const SolidRecord& s = SolidTable(solid);
  CurrentSolidColumns = s.Columns, CurrentSolidRows = s.Rows;
  CurrentFirstGridRow = s.FirstGridRow, CurrentLastGridRow = s.LastGridRow;
  const int32_t columns = ToIndex(s.Columns), grid = ToIndex(s.FirstGridRow);
  // Tested before the copy below, because the column count indexes both CurveCtrl and ControlGrid.
  if (columns < 3 || columns > std::min(kCurveCtrlLast, kLastGridColumn) || grid < 0 || grid > kLastGridRow)
    return samples;
  for (int k = 1; k <= columns; ++k) {
    const Point3& c = ControlGrid(grid, k);
    CurveCtrlX(k) = WorldScale * c.X, CurveCtrlY(k) = WorldScale * c.Y, CurveCtrlZ(k) = WorldScale * c.Z;
  }
  // A segment begins at every third column: 12 columns give 4 segments, at 1, 4, 7 and 10. The
  // last has only columns 10 to 12 left, so it is evaluated as the closing one.
  const int segments = (columns - 2 - 1) / 3 + 1;
  double step = BezierCurveCoefficient;
  // The first segment gives all its samples and each later one a sample fewer. Past the limit the
  // step is replaced: a limit of 201 with 4 segments would give 200 / 4 = 50 steps each, a step of
  // 0.02.
  if (1 + segments * (BezierSamplesPerSegment(step) - 1) > kOutlineSampleLimit)
    step = 1.0 / std::max(1, (kOutlineSampleLimit - 1) / segments);
  for (int start = 1; start <= columns - 2; start += 3) {
    const bool closing = start == columns - 2;
    ForEachBezierParameter(step, [&](double t) {
      if (t == 0 && start != 1) return;
      double b0, b1, b2, b3, x, y, z;
      EvalCubicBernstein(t, b0, b1, b2, b3);
      if (closing)
        EvalClosingBezierSegment(b0, b1, b2, b3, x, y, z, start);
      else
        EvalBezierSegment(b0, b1, b2, b3, x, y, z, start);
      samples.push_back({float(x), float(y), float(z)});
    });
  }
  return samples;
}

// The placed points' normal (first three and the centroid) and lit colour.
void ShadePlaced(const std::vector<Point3>& w, double& r, double& g, double& b) {
  // Needs at least three points, which both callers make sure of. The colour comes in as the base
  // colour and goes out lit.
  Point3 sum;
  for (const Point3& p : w) sum = {sum.X + p.X, sum.Y + p.Y, sum.Z + p.Z};
  const float n = float(w.size());
  const Point3 c{sum.X / n, sum.Y / n, sum.Z / n};
  ShadeFace(NewellQuadNormal(w[0], w[1], w[2], c), c, r, g, b);
}

// Only the row that opens the rendered range resets the mouse state; later rows leave it alone.
void ClearDragOnFirst(int32_t testedRow) {
  if (testedRow == PerspRangeFirst) DragState = 0, InputState = 0;
}

// The outline of outlineRow turned about the offset, lit in the colour of
// colourRow, in CameraCorners(1..n) unscaled; n, or 0 when too short.
int PlaceOutline(int32_t offsetRow, int32_t outlineRow, size_t minimum, double& r, double& g, double& b) {
  PrepareObjectFrame();
  const Point3 o = Offset(offsetRow);
  const std::vector<Point3> samples = SampleOutline(outlineRow);
  // The caller sets the minimum: 3 corners make a flat face, while the axial fill needs sample 7
  // to exist.
  if (samples.size() < minimum) return 0;
  std::vector<Point3> world(samples.size());
  for (size_t j = 0; j < samples.size(); ++j) {
    Point3 p;
    ApplyObjectRotationMatrix(samples[j].X, samples[j].Y, samples[j].Z, p.X, p.Y, p.Z);
    // The position is added after the turn, so the outline turns in place and its position is not
    // swung round.
    world[j] = {p.X + o.X, p.Y + o.Y, p.Z + o.Z};
    if (j == 0) ClearDragOnFirst(offsetRow);
  }
  // Lighting works on world points, so it comes before the change to camera space.
  ShadePlaced(world, r, g, b);
  for (size_t j = 0; j < world.size(); ++j) CameraCorners(int(j + 1)) = CameraPointOf(world[j], 1);
  return int(world.size());
}

}  // namespace

void RenderBezierOutlinePolygon(int32_t row) {
  if (!IsTableRow(row)) return;
  const ElementRecord& e = ElementTable(row);
  double r = e.Colour.R, g = e.Colour.G, b = e.Colour.B;
  // An element row whose colour is black is drawn in grey 180; other row types keep their black.
  if (r == 0 && g == 0 && b == 0 && e.ElementType == TypeElement) r = g = b = 180;
  const int n = PlaceOutline(row, row, 3, r, g, b);
  if (n == 0) return;
  int m = ClipAndProject(n);
  // The depth clip can leave no corner at all. Corners are numbered from 1, and the list is passed
  // from its slot 0.
  if (m >= 1) ClipAndFillFlatPolygon(r, g, b, &QuadCorners(0), m, kClipListLast);
}

void RenderTexturedBezierPolygon(int32_t row) {
  // The node at row gives position and colour and row + 1 gives the curve, so both must be table
  // rows.
  if (!IsTableRow(row) || !IsTableRow(row + 1)) return;
  const ElementRecord& e = ElementTable(row);
  double r = e.Colour.R, g = e.Colour.G, b = e.Colour.B;
  const int n = PlaceOutline(row, row + 1, 7, r, g, b);  // the fill's plane: samples 1, 4, 7
  if (n == 0) return;
  int m = ClipAndProject(n);
  if (RejectedOffScreen(m, 2, 2)) return;
  ClipPolygonToScreen(2, 2, RenderWidth, RenderHeight, m, &QuadCorners(0), kClipListLast);
  // The axial fill is run as a plane paste, whatever method the shared value held before.
  MapKindCur = 1;
  FillPolygonTexturedAxial(r, g, b, &QuadCorners(0), m);
}

void RenderTexturedPolygon(int32_t row) {
  if (!IsTableRow(row) || !IsTableRow(row + 1)) return;
  PrepareObjectFrame();
  const ElementRecord& node = ElementTable(row);
  const ElementRecord& face = ElementTable(row + 1);
  // The base colour is the face row's here, not the node's as for the Bezier face.
  double r = face.Colour.R, g = face.Colour.G, b = face.Colour.B;
  const int32_t n = PointSlotsOf(row + 1);
  const bool animated = node.AnimationFlag == 1;
  if (n >= 3) {
    int32_t k = 0;
    if (animated) TransformGroupRowsForRender(row + 1, row + 1, k, n);
    const Point3 o = Offset(row);
    std::vector<Point3> world(static_cast<size_t>(n));
    for (int32_t j = 1; j <= n; ++j) {
      // A single row is transformed, so its posed points are read from work row 1, and the points
      // in PointTable are not the ones drawn.
      const Point3& s = animated ? RenderWorkPoints(1, j) : PointTable(row + 1, j);
      // The position is added before the turn, unlike in PlaceOutline, so it is turned along with
      // the points.
      const float x = WorldScale * s.X + o.X, y = WorldScale * s.Y + o.Y, z = WorldScale * s.Z + o.Z;
      Point3& p = world[size_t(j - 1)];
      ApplyObjectRotationMatrix(x, y, z, p.X, p.Y, p.Z);
      if (j == 1) ClearDragOnFirst(row + 1);
    }
    ShadePlaced(world, r, g, b);
    for (int32_t j = 1; j <= n; ++j) CameraCorners(j) = CameraPointOf(world[size_t(j - 1)], RenderScale);
    int m = ClipAndProject(n);
    // No early return here, because an animated node must still reach the step below.
    if (!RejectedOffScreen(m, 2, 2)) {
      ClipPolygonToScreen(2, 2, RenderWidth, RenderHeight, m, &QuadCorners(0), kClipListLast);
      FillPolygonTexturedWrapped(r, g, b, &QuadCorners(0), m);
    }
  }
  // Outside both tests above, so a face with too few points or off the screen still takes its
  // animation step.
  if (animated) StepAnimation(ToIndex(CurrentRow));
}

}  // namespace selkirn
