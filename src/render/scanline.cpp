/*
 * Finds where a scan line cuts a polygon's edges and orders the cuts so that a fill can pair them
 * into spans. The plain path leaves bare x values in CrossingX, sorted by a separate call. The
 * shaded path first gathers the edges with ShadedEdgesOf, then ShadedCrossings returns sorted cuts
 * with blended normals and eye vectors for each line.
 */
#include "render/scanline.h"

#include "render/render_tables.h"

namespace selkirn {

int PolygonCrossings(const Point3* points, int count, double y) {
  int n = 0;
  for (int i = 1; i <= count; ++i) {
    const Point3& p = points[i];
    const Point3& q = points[i == count ? 1 : i + 1];
    const Point3& a = p.Y < q.Y ? p : q;  // the end of smaller y
    const Point3& b = p.Y < q.Y ? q : p;
    // Equal Y values fail this test, so the division below never meets a zero height. An edge from
    // (0, 0) to (10, 4) at y 1 gives x 2.5.
    if (a.Y <= y && y < b.Y) {
      if (n > kCrossingLast) break;
      CrossingX(n++) = float(a.X + (y - a.Y) * (double(b.X) - a.X) / (double(b.Y) - a.Y));
    }
  }
  return n;
}

void SortPolygonCrossings(int n) {
  float* x = &CrossingX(0);
  for (int i = 0; i < n - 1; ++i)
    for (int j = i + 1; j < n; ++j)
      if (x[i] > x[j]) std::swap(x[i], x[j]);
}

void ShadedEdgesOf(int n, ShadedEdges& out) {
  const auto put = [](const Point3& p, double (&v)[3]) { v[0] = p.X, v[1] = p.Y, v[2] = p.Z; };
  out.count = n + 1;
  for (int k = 0; k <= n; ++k) {
    const int next = k == n ? 0 : k + 1;
    const bool down = ProjectedCorners(k).Y <= ProjectedCorners(next).Y;
    const int i = down ? k : next, j = down ? next : k;  // i the end of smaller y
    ShadedEdge& e = out.edge[k];
    const double x2 = ProjectedCorners(j).X;
    e.x1 = ProjectedCorners(i).X, e.y1 = ProjectedCorners(i).Y, e.y2 = ProjectedCorners(j).Y;
    e.dx = x2 - e.x1;
    // Infinite for a horizontal edge, but ShadedCrossings skips such an edge before using it.
    e.inverse = 1 / (e.y2 - e.y1);
    put(CornerNormals(i), e.normal1), put(CornerNormals(j), e.normal2);
    put(CornerEyeVectors(i), e.eye1), put(CornerEyeVectors(j), e.eye2);
  }
}

int ShadedCrossings(const ShadedEdges& edges, double y, ShadedCrossing* out) {
  int k = 0;
  for (int i = 0; i < edges.count; ++i) {
    const ShadedEdge& e = edges.edge[i];
    if (!(e.y1 <= y && y < e.y2)) continue;
    if (k > kShadedCrossingLast) break;  // more edges than a scan line can hold
    const auto vec = [](const double (&v)[3]) { return Vec3d{v[0], v[1], v[2]}; };
    // Each end is weighted by the distance to the other: for y1 2, y2 6 and y 3 the weights are 3
    // and 1, times 1/4, giving 0.75 and 0.25.
    out[k++] = {e.x1 + (y - e.y1) * e.dx * e.inverse,
                BlendScaled(vec(e.normal1), e.y2 - y, vec(e.normal2), y - e.y1, e.inverse),
                BlendScaled(vec(e.eye1), e.y2 - y, vec(e.eye2), y - e.y1, e.inverse)};
  }
  // Whole entries are swapped, so each normal and eye vector stays with its x.
  for (int p = 0; p < k; ++p)
    for (int q = p; q < k; ++q)
      if (out[p].x > out[q].x) std::swap(out[p], out[q]);
  return k;
}

}  // namespace selkirn
