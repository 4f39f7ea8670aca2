// The tangents are read off a cubic knot-and-handle net laid over the
// samples (PatchSampleNet): knot (k, l) at (3k - 2, 3l - 2), its handle
// towards the next sample along v just after it in the second index, along
// u just after it in the first, and the handles across the four patch
// edges taken from the control net.
#include "export/patch_grid_normals.h"

#include <cmath>

#include "geometry/patch.h"
#include "platform/table.h"
#include "render/render_tables.h"
#include "platform/state_reset.h"

namespace selkirn {

namespace {

constexpr int kLastNetIndex = 16;
platform::Table2<Point3, kLastNetIndex + 1, kLastNetIndex + 1> PatchSampleNet;
SELKIRN_STATE(PatchSampleNet);

Point3 Sub(const Point3& a, const Point3& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
Point3 Add(const Point3& a, const Point3& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
Point3 Scale(const Point3& a, float f) { return {a.X * f, a.Y * f, a.Z * f}; }
Point3 Div(const Point3& a, float f) { return {a.X / f, a.Y / f, a.Z / f}; }

// Tu x Tv made unit length (the length in a double); zero stays zero.
Point3 NormalOf(const Point3& tu, const Point3& tv) {
  const Point3 n{tu.Y * tv.Z - tu.Z * tv.Y, tu.Z * tv.X - tu.X * tv.Z, tu.X * tv.Y - tu.Y * tv.X};
  const float squares = n.X * n.X + n.Y * n.Y + n.Z * n.Z;
  double length = std::sqrt(double(squares));
  if (length == 0) length = 1;
  return {float(n.X / length), float(n.Y / length), float(n.Z / length)};
}

// The handles across one edge: sample n (2..5) of the edge plus the vector
// that moves in five equal steps from d0 at its first corner to d1 at its
// last.
template <class SampleAt, class HandleAt>
void EdgeHandles(const Point3& d0, const Point3& d1, SampleAt sample, HandleAt handle) {
  const Point3 step = Div(Sub(d1, d0), 5);
  for (int n = 2; n <= 5; ++n) handle(n) = Add(sample(n), Add(d0, Scale(step, float(n - 1))));
}

}  // namespace

void ComputePatchGridNormals(int32_t r, int32_t c) {
  const auto P = [r, c](int a, int b) -> const Point3& { return PatchControlGrid(r + a, c + b); };
  const auto S = [](int k, int l) -> const Point3& { return PatchSampleGrid(k, l); };
  auto& W = PatchSampleNet;
  auto& F = FaceNormalGrid;

  // The corners, from the control net.
  F(1, 1) = NormalOf(Sub(P(1, 0), P(0, 0)), Sub(P(0, 1), P(0, 0)));
  F(1, 6) = NormalOf(Sub(P(1, 3), P(0, 3)), Sub(P(0, 3), P(0, 2)));
  F(6, 6) = NormalOf(Sub(P(3, 3), P(2, 3)), Sub(P(3, 3), P(3, 2)));
  F(6, 1) = NormalOf(Sub(P(3, 0), P(2, 0)), Sub(P(3, 1), P(3, 0)));

  // The handles across the edges, pointing into the patch.
  EdgeHandles(Sub(P(1, 0), P(0, 0)), Sub(P(1, 3), P(0, 3)), [&](int n) { return S(1, n); },
              [&](int n) -> Point3& { return W(2, 3 * n - 2); });
  EdgeHandles(Sub(P(2, 0), P(3, 0)), Sub(P(2, 3), P(3, 3)), [&](int n) { return S(6, n); },
              [&](int n) -> Point3& { return W(15, 3 * n - 2); });
  EdgeHandles(Sub(P(0, 1), P(0, 0)), Sub(P(3, 1), P(3, 0)), [&](int n) { return S(n, 1); },
              [&](int n) -> Point3& { return W(3 * n - 2, 2); });
  EdgeHandles(Sub(P(0, 2), P(0, 3)), Sub(P(3, 2), P(3, 3)), [&](int n) { return S(n, 6); },
              [&](int n) -> Point3& { return W(3 * n - 2, 15); });

  // Knots and handles along v, then along u: the handle lies half a chord
  // of the two neighbours beyond the next sample.
  for (int k = 1; k <= 6; ++k) {
    for (int l = 2; l <= 5; ++l) {
      const Point3 d = Sub(S(k, l), Div(Add(S(k, l + 1), S(k, l - 1)), 2));
      W(3 * k - 2, 3 * l - 2) = S(k, l);
      W(3 * k - 2, 3 * l - 1) = Add(S(k, l + 1), d);
    }
  }
  for (int l = 1; l <= 6; ++l) {
    for (int k = 2; k <= 5; ++k) {
      const Point3 d = Sub(S(k, l), Div(Add(S(k + 1, l), S(k - 1, l)), 2));
      W(3 * k - 2, 3 * l - 2) = S(k, l);
      W(3 * k - 1, 3 * l - 2) = Add(S(k + 1, l), d);
    }
  }

  // The edge samples: first row, last row, first column, last column.
  for (int n = 2; n <= 5; ++n) {
    const int i = 3 * n - 2;
    F(1, n) = NormalOf(Sub(W(2, i), W(1, i)), Sub(W(1, i + 1), W(1, i)));
    F(6, n) = NormalOf(Sub(W(16, i), W(15, i)), Sub(W(16, i + 1), W(16, i)));
    F(n, 1) = NormalOf(Sub(W(i + 1, 1), W(i, 1)), Sub(W(i, 2), W(i, 1)));
    F(n, 6) = NormalOf(Sub(W(i + 1, 16), W(i, 16)), Sub(W(i, 16), W(i, 15)));
  }
  // The inner samples.
  for (int k = 2; k <= 5; ++k) {
    for (int l = 2; l <= 5; ++l) {
      const int R = 3 * k - 2, C = 3 * l - 2;
      F(k, l) = NormalOf(Sub(W(R + 1, C), W(R, C)), Sub(W(R, C + 1), W(R, C)));
    }
  }
}

}  // namespace selkirn
