#include "render/scanline.h"

#include "render/render_tables.h"

namespace selkirn {

int PolygonCrossings(const Point3* points, int count, double y) {
  int n = 0;
  for (int i = 1; i <= count; ++i) {
    const Point3& a = points[i];
    const Point3& b = points[i == count ? 1 : i + 1];
    if ((a.Y <= y && y < b.Y) || (b.Y <= y && y < a.Y)) {
      if (n > kCrossingLast) break;
      CrossingX(n++) = float(a.X + (y - a.Y) * (double(a.X) - b.X) / (double(a.Y) - b.Y));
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

namespace {

Vec3d ToVec(const Point3& p) { return {p.X, p.Y, p.Z}; }

}  // namespace

int ShadedCrossings(int n, double y, ShadedCrossing* out) {
  int k = 0;
  for (int i = 0; i <= n; ++i) {
    const int j = i == n ? 0 : i + 1;
    const double x1 = ProjectedCorners(i).X, y1 = ProjectedCorners(i).Y;
    const double x2 = ProjectedCorners(j).X, y2 = ProjectedCorners(j).Y;
    if (!((y1 <= y && y < y2) || (y2 <= y && y < y1))) continue;
    if (k > kShadedCrossingLast) break;  // more edges than a scan line can hold
    const double inverse = 1 / (y2 - y1);
    out[k++] = {x1 + (y - y1) * (x2 - x1) * inverse,
                BlendScaled(ToVec(CornerNormals(i)), y2 - y, ToVec(CornerNormals(j)), y - y1, inverse),
                BlendScaled(ToVec(CornerEyeVectors(i)), y2 - y, ToVec(CornerEyeVectors(j)), y - y1, inverse)};
  }
  for (int p = 0; p < k; ++p)
    for (int q = p; q < k; ++q)
      if (out[p].x > out[q].x) std::swap(out[p], out[q]);
  return k;
}

}  // namespace selkirn
