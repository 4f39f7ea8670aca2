/*
 * Turns a Bezier solid's control net into the vertices, normals and quads of an export mesh.
 * ReadBezierNet comes first, because its range checks are what let the other functions index the
 * shared grids. One walk over the patches serves both CountBezierPatches and BuildBezierSolidMesh,
 * so a count checked against a limit before building matches what the build writes. The build
 * places and turns the net, then samples one patch at a time through shared tables and copies the
 * result out. BezierNetCloses looks only at the unplaced net.
 */
#include "export/bezier_solid_mesh.h"

#include <algorithm>
#include <cmath>

#include "export/export_tables.h"
#include "export/patch_grid_normals.h"
#include "export/x_mesh_file.h"
#include "geometry/patch.h"
#include "geometry/rotation.h"
#include "model/tables.h"
#include "render/render_tables.h"
#include "views/persp_rotation.h"

namespace selkirn {

namespace {

// The export samples every patch at this step, whatever the views use: the
// mesh and its normals are made for six samples per side.
constexpr float kExportPatchStep = 0.2f;

int32_t WholeField(float v) { return std::max(ToIndex(v), int32_t(-1)); }

// A strip's opening: the patches c with lo <= c < hi of patch row m.
bool PatchLeftOut(int32_t row, int32_t m, int32_t c) {
  // Either row missing, or either without a join group, means nothing is left out. The range comes
  // from the first row alone: join points 2 to 4 give lo = 4 and hi = 10, so the patches at
  // columns 4 and 7 are skipped.
  const int32_t first = row + m, second = row + m + 1;
  if (!IsTableRow(first) || !IsTableRow(second)) return false;
  const ElementRecord& a = ElementTable(first);
  if (a.JoinGroup == 0 || ElementTable(second).JoinGroup == 0) return false;
  const float lo = (a.JoinFirstPoint - 1) * 3 + 1, hi = (a.JoinLastPoint - 1) * 3 + 1;
  return lo <= float(c) && float(c) < hi;
}

// Calls visit(r, c) for every patch produced, patch rows outer.
template <class Visit>
void ForEachBezierPatch(int32_t row, const BezierNet& net, Visit visit) {
  // Neighbouring patches share a control row, hence the step of 3: seven rows give r = 1 and 4,
  // which are patch rows m = 1 and 2.
  for (int32_t r = 1; r + 3 <= net.rows; r += 3) {
    const int32_t m = (r - 1) / 3 + 1;
    for (int32_t c = 1; c + 3 <= net.columns; c += 3)
      if (!PatchLeftOut(row, m, c)) visit(r, c);
  }
}

}  // namespace

bool ReadBezierNet(int32_t solidNumber, BezierNet& net) {
  if (solidNumber < 0 || solidNumber > kLastSolid) return false;
  const SolidRecord& s = SolidTable(solidNumber);
  // The net is filled in even when the checks below return false. An empty grid range (last before
  // first) is accepted, and the loops over it then do nothing.
  net = {WholeField(s.Columns), WholeField(s.Rows), WholeField(s.FirstGridRow), WholeField(s.LastGridRow)};
  const int32_t gridRows = net.lastGridRow - net.firstGridRow + 1;
  return net.columns >= 0 && net.rows >= 0 && net.columns <= kPatchGridLast && net.rows <= kPatchGridLast &&
         net.columns <= kLastGridColumn && (gridRows <= 0 || (net.firstGridRow >= 0 && net.lastGridRow <= kLastGridRow &&
                                                               gridRows <= kPatchGridLast));
}

bool BezierNetCloses(const BezierNet& net) {
  const int32_t first = net.firstGridRow, last = net.lastGridRow, columns = net.columns;
  if (columns < 4 || last - first + 1 < 4) return false;
  // The ends of a ring are one point, up to the rounding of the arcs and
  // turns the makers build them with.
  Point3 lo = ControlGrid(first, 1), hi = lo;
  for (int32_t g = first; g <= last; ++g)
    for (int32_t c = 1; c <= columns; ++c) {
      const Point3& p = ControlGrid(g, c);
      lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y), std::min(lo.Z, p.Z)};
      hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y), std::max(hi.Z, p.Z)};
    }
  // The tolerance scales with the net's largest extent: a net 50 across joins ends up to 0.005
  // apart on each axis.
  const float near = 1e-4f * std::max({hi.X - lo.X, hi.Y - lo.Y, hi.Z - lo.Z});
  const auto meet = [near](const Point3& a, const Point3& b) {
    return std::fabs(a.X - b.X) <= near && std::fabs(a.Y - b.Y) <= near && std::fabs(a.Z - b.Z) <= near;
  };
  // Closing in one direction is enough, but there every pair of ends must meet; each loop stops at
  // the first that does not.
  bool rows = true, cols = true;
  for (int32_t g = first; g <= last && rows; ++g) rows = meet(ControlGrid(g, 1), ControlGrid(g, columns));
  for (int32_t c = 1; c <= columns && cols; ++c) cols = meet(ControlGrid(first, c), ControlGrid(last, c));
  return rows || cols;
}

int32_t CountBezierPatches(int32_t row, const BezierNet& net) {
  int32_t patches = 0;
  ForEachBezierPatch(row, net, [&](int32_t, int32_t) { ++patches; });
  return patches;
}

void BuildBezierSolidMesh(int32_t row, const BezierNet& net, const Point3& at, int32_t& vertexCount,
                          int32_t& faceCount, int16_t windingFlag) {
  // The net, placed where the views draw the solid and turned as the
  // perspective view shows the model.
  for (int32_t g = net.firstGridRow; g <= net.lastGridRow; ++g) {
    for (int32_t c = 1; c <= net.columns; ++c) {
      Point3 p = PlacedAt(ControlGrid(g, c), at);
      RotatePointZXY(p.X, p.Y, p.Z, ObjectRotationX, ObjectRotationY, ObjectRotationZ);
      // Rows are renumbered from 1, where the patch walk starts, so grid rows 5 to 8 become 1 to
      // 4.
      PatchControlGrid(g - net.firstGridRow + 1, c) = p;
    }
  }

  int32_t patch = 0, face = 1;
  ForEachBezierPatch(row, net, [&](int32_t r, int32_t c) {
    EvalBezierPatchAtStep(kExportPatchStep, r, r + 1, r + 2, r + 3, c, c + 1, c + 2, c + 3);
    ComputePatchGridNormals(r, c);
    // Each patch owns its block of vertices, and edges shared with a neighbour are written twice.
    // Vertices count from 0: with six samples per side, s = 2, t = 3 of the second patch is 36 + 6
    // + 2 = 44.
    const int32_t base = kPatchSamples * kPatchSamples * patch;
    for (int s = 1; s <= kPatchSamples; ++s) {
      for (int t = 1; t <= kPatchSamples; ++t) {
        const int32_t n = base + kPatchSamples * (s - 1) + (t - 1);
        const Point3& S = PatchSampleGrid(s, t);
        const Point3& N = FaceNormalGrid(s, t);
        // Negating Z mirrors the mesh, so normals are mirrored too; flag 1 then reverses the whole
        // normal.
        BezierMeshVertices(n) = {S.X, S.Y, -S.Z};
        ExportNormals(n) = windingFlag == 1 ? Point3{-N.X, -N.Y, N.Z} : Point3{N.X, N.Y, -N.Z};
      }
    }
    const auto q = [base](int a, int b) { return float(base + kPatchSamples * a + b); };
    for (int a = 0; a < kPatchSamples - 1; ++a) {
      for (int b = 0; b < kPatchSamples - 1; ++b, ++face) {
        // The second order is the first one backwards; only flag 2 selects it.
        const float corners[2][4] = {{q(a + 1, b), q(a + 1, b + 1), q(a, b + 1), q(a, b)},
                                     {q(a, b), q(a, b + 1), q(a + 1, b + 1), q(a + 1, b)}};
        const float* order = corners[windingFlag == 2 ? 1 : 0];
        BezierMeshFaces(face, 0) = 4;
        for (int k = 0; k < 4; ++k) BezierMeshFaces(face, k + 1) = order[k];
      }
    }
    ++patch;
  });
  vertexCount = kPatchSamples * kPatchSamples * patch;
  // Faces count from 1, so the counter ends one past the last face.
  faceCount = face - 1;
}

}  // namespace selkirn
