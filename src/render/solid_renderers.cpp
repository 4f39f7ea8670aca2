// Grid solids in the render window: ring i joined with ring i + 1 point by
// point into quads, lit flat (RenderSolid) or painted with the map picture
// (RenderTexturedSolid).
#include <algorithm>
#include <vector>

#include "geometry/matrix.h"
#include "geometry/rotation.h"
#include "model/tables.h"
#include "render/clipping.h"
#include "render/face_pipeline.h"
#include "render/flat_fill.h"
#include "render/render_drivers.h"
#include "render/render_run.h"
#include "render/render_tables.h"
#include "render/row_screen_tests.h"
#include "render/textured_fills.h"
#include "views/persp.h"
#include "views/view_state.h"

namespace selkirn {

namespace {

using Ring = std::vector<Point3>;  // points 1.. at 0..

// The members' rings as the model holds them, a closed ring (kind 2) with
// point 1 again after its last. The model's slot after the last point takes
// that copy too, where there is one.
std::vector<Ring> MemberRings(int32_t first, int32_t last, bool writeClosingCopy) {
  std::vector<Ring> rings;
  for (int32_t r = first; r <= last && IsTableRow(r); ++r) {
    const int32_t n = PointSlotsOf(r);
    Ring ring;
    for (int32_t k = 1; k <= n; ++k) ring.push_back(PointTable(r, k));
    if (ToIndex(MemberKindOf(r)) == KindClosedPolygon && n >= 1) {
      ring.push_back(ring.front());
      if (writeClosingCopy && n + 1 <= kLastPointSlot) PointTable(r, n + 1) = ring.front();
    }
    rings.push_back(std::move(ring));
  }
  return rings;
}

// The rings in the world: posed when animated, the node's Position added,
// then the object rotation.
std::vector<Ring> PlaceRings(const std::vector<Ring>& rings, const ElementRecord& node, bool animated) {
  std::vector<Ring> placed(rings.size());
  const Point3& o = node.Position;
  for (size_t m = 0; m < rings.size(); ++m)
    for (const Point3& p : rings[m]) {
      const Point3 q = animated ? PosedByAnimation(node, p) : p;
      Point3 w;
      ApplyObjectRotationMatrix(q.X + o.X, q.Y + o.Y, q.Z + o.Z, w.X, w.Y, w.Z);
      placed[m].push_back(w);
    }
  return placed;
}

void SetRowOffset(const ElementRecord& e) { RowOffsetX = e.Position.X, RowOffsetY = e.Position.Y, RowOffsetZ = e.Position.Z; }

// Visits the quads of ring pairs (i, i + 1): quad(i, k, corners), k from 1.
template <class Quad>
void ForEachQuad(const std::vector<Ring>& g, Quad&& quad) {
  for (size_t i = 0; i + 1 < g.size(); ++i) {
    const size_t n = std::min(g[i].size(), g[i + 1].size());
    for (size_t k = 0; k + 1 < n; ++k) quad(i, int(k + 1), g[i][k], g[i][k + 1], g[i + 1][k + 1], g[i + 1][k]);
  }
}

// The quad's corners into camera space (times RenderScale), clipped and projected.
int ProjectQuad(const Point3& c1, const Point3& c2, const Point3& c3, const Point3& c4) {
  const Point3 c[4] = {c1, c2, c3, c4};
  for (int j = 0; j < 4; ++j) CameraCorners(j + 1) = CameraPointOf(c[j], RenderScale);
  return ClipAndProject(4);
}

}  // namespace

void RenderSolid(int32_t row) {
  PrepareObjectFrame();
  if (!IsTableRow(row)) return;
  const ElementRecord& node = ElementTable(row);
  SetRowOffset(node);
  const bool animated = node.AnimationFlag == 1;
  const int32_t first = PerspRangeFirst, last = PerspRangeLast;
  const bool drawable = IsTableRow(first) && MemberKindOf(first) <= 10;
  if (drawable) {
    const std::vector<Ring> world = PlaceRings(MemberRings(first, last, true), node, animated);
    const Point3 second = PointTable(row, kSecondColourSlot);
    const float secondFrom = PointTable(row, kSecondColourKnotSlot).Z;
    ForEachQuad(world, [&](size_t, int k, const Point3& c1, const Point3& c2, const Point3& c3, const Point3& c4) {
      const Point3 centre{(c1.X + c2.X + c3.X + c4.X) / 4, (c1.Y + c2.Y + c3.Y + c4.Y) / 4,
                          (c1.Z + c2.Z + c3.Z + c4.Z) / 4};
      const bool useSecond = secondFrom > 1 && float(k) >= secondFrom;
      double r = useSecond ? second.X : node.Colour.R, g = useSecond ? second.Y : node.Colour.G,
             b = useSecond ? second.Z : node.Colour.B;
      ShadeFace(NewellQuadNormal(c1, c2, c3, c4), centre, r, g, b);
      int m = ProjectQuad(c1, c2, c3, c4);
      if (m >= 1) ClipAndFillFlatPolygon(r, g, b, &QuadCorners(0), m, kClipListLast);
    });
  }
  if (animated) StepAnimation(row);  // once per frame, after the picture used the pose
}

void RenderTexturedSolid(int32_t row) {
  CurrentRow = row;
  PrepareObjectFrame();
  if (!IsTableRow(row)) return;
  const ElementRecord& node = ElementTable(row);
  SetRowOffset(node);
  const bool animated = node.AnimationFlag == 1;
  const int16_t oldFirst = PerspRangeFirst, oldLast = PerspRangeLast;
  const int32_t first = oldFirst, last = oldLast;
  if (IsTableRow(first) && MemberKindOf(first) <= 10) {
    std::vector<Ring> rings = MemberRings(first, last, false);
    // A ring pair whose lower ring is not a ring draws nothing.
    std::vector<bool> ringKind;
    for (int32_t r = first; r <= last && IsTableRow(r); ++r) ringKind.push_back(MemberKindOf(r) <= 10);
    PerspRangeFirst = 1, PerspRangeLast = int16_t(std::min<size_t>(rings.size(), 32767));
    const std::vector<Ring> world = PlaceRings(rings, node, animated);
    ForEachQuad(world, [&](size_t i, int, const Point3& c1, const Point3& c2, const Point3& c3, const Point3& c4) {
      if (!ringKind[i]) return;
      int m = ProjectQuad(c1, c2, c3, c4);
      if (m < 1 || RejectedOffScreen(m, 1, 1)) return;
      ClipPolygonToScreen(1, 1, RenderWidth, RenderHeight, m, &QuadCorners(0), kClipListLast);
      FillPolygonTexturedWrapped(0, 0, 0, &QuadCorners(0), m);
    });
  }
  PerspRangeFirst = oldFirst, PerspRangeLast = oldLast;
  if (animated) StepAnimation(row);
}

}  // namespace selkirn
