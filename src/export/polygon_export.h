// The normals of an exported polygon: one flat normal per face, stored in
// ExportNormals and tied to the corners in ExportFaceTable.
#pragma once
#include <cstdint>

namespace selkirn {

// A polygon of up to four points is one face: its negated unit normal in
// entries 0..n-1, rows j = (n, j, j, j, j). Returns n.
int32_t ComputePolygonFaceNormals(int32_t row);
// A polygon of five points or more is a fan around its centroid: triangle k
// (1..n) gets its normal in entry k and row (3, k, k, k); entry 0 is their
// mean. Returns n + 1.
int32_t ComputePolygonFanNormals(int32_t row);

}  // namespace selkirn
