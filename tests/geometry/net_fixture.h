// Loading knots into the anchor arrays and reading built nets back.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "geometry/net_arrays.h"
#include "geometry/point3.h"

namespace selkirn::testing_nets {

inline void SetAnchor(int r, int c, const Point3& p) {
  NetAnchorX(r, c) = p.X, NetAnchorY(r, c) = p.Y, NetAnchorZ(r, c) = p.Z;
}
// Anchor row r, points 1..n.
inline void LoadAnchorRow(int r, const std::vector<Point3>& points) {
  for (size_t j = 0; j < points.size(); ++j) SetAnchor(r, static_cast<int>(j) + 1, points[j]);
}
// Anchor column c, points 1..m.
inline void LoadAnchorColumn(int c, const std::vector<Point3>& points) {
  for (size_t i = 0; i < points.size(); ++i) SetAnchor(static_cast<int>(i) + 1, c, points[i]);
}

inline Point3 AnchorAt(int r, int c) {
  return {NetAnchorX(r, c), NetAnchorY(r, c), NetAnchorZ(r, c)};
}
inline Point3 FullAt(int r, int s) { return {NetFullX(r, s), NetFullY(r, s), NetFullZ(r, s)}; }
inline Point3 RowPassAt(int s, int c) {
  return {NetRowPassX(s, c), NetRowPassY(s, c), NetRowPassZ(s, c)};
}

// A net builder: (extent of the second index, extent of the first, count).
using NetBuilder = void (*)(int, int, int&);

// Knots into anchor row 1, built along the second index; full-net row 1,
// slots 1..count.
inline std::vector<Point3> BuiltRow(NetBuilder build, const std::vector<Point3>& knots) {
  LoadAnchorRow(1, knots);
  int count = 0;
  build(static_cast<int>(knots.size()), 1, count);
  std::vector<Point3> out;
  for (int s = 1; s <= count; ++s) out.push_back(FullAt(1, s));
  return out;
}
// Knots into anchor column 1, built along the first index; row-pass column 1,
// slots 1..count.
inline std::vector<Point3> BuiltColumn(NetBuilder build, const std::vector<Point3>& knots) {
  LoadAnchorColumn(1, knots);
  int count = 0;
  build(1, static_cast<int>(knots.size()), count);
  std::vector<Point3> out;
  for (int s = 1; s <= count; ++s) out.push_back(RowPassAt(s, 1));
  return out;
}

inline void ExpectPoint(const Point3& got, const Point3& want, float tolerance = 0) {
  if (tolerance == 0) {
    EXPECT_EQ(got.X, want.X); EXPECT_EQ(got.Y, want.Y); EXPECT_EQ(got.Z, want.Z);
  } else {
    EXPECT_NEAR(got.X, want.X, tolerance); EXPECT_NEAR(got.Y, want.Y, tolerance); EXPECT_NEAR(got.Z, want.Z, tolerance);
  }
}

inline void FillAll(float v) {
  NetFullX.Fill(v), NetFullY.Fill(v), NetFullZ.Fill(v);
  NetRowPassX.Fill(v), NetRowPassY.Fill(v), NetRowPassZ.Fill(v);
}

}  // namespace selkirn::testing_nets
