// Grid solids as the export reads them: a node row of type 20 whose member
// rows, directly below it, are rings of points; each two neighbouring rings
// are joined by a band of quads. Every ring is taken with the first ring's
// point count, and the first ring's kind decides whether they are closed.
#pragma once
#include <cstdint>

namespace selkirn {

struct GridSolidShape {
  int32_t node = 0;     // the node row e; ring i (1..rings) is row e + i
  int32_t rings = 0;    // C: NodeParameters.ChildCount
  int32_t points = 0;   // P: the first ring's point count
  bool closed = false;  // the first ring is a closed polygon
  // Quads per band: P for closed rings, P - 1 for open ones.
  int32_t Columns() const;
  // (C - 1) x Columns(), 0 below two rings.
  int32_t Faces() const;
};

// The shape of the grid solid at the node row, as stored (C and P held to
// zero or more).
GridSolidShape ReadGridSolid(int32_t node);

// One unit normal per quad of the grid solid, in face order (bands outer,
// columns inner), into ExportNormals, and ExportFaceTable rows (4, n, n, n,
// n). Closed rings store the negated loop normal, so that it points away
// from the axis; open rings the loop normal. Returns the count through
// `count`. The caller makes sure the solid fits the tables.
void ComputeGridSolidNormals(int32_t row, int32_t& count);

// Texture coordinates of every vertex (ring j, point k at entry
// (j - 1) P + k - 1) into ExportTexU and ExportTexV, by paste method:
// tiled (every face spans the picture, each second one mirrored), the
// cylinder wrap (U along each ring in units of the first ring's X-Z
// perimeter), the partial wrap (the picture once over the first ring's
// first 17 or 18 segments, then tiled), and zeros for a solid without map.
// V runs from 0 at the first ring to 1 at the last by the heights of the
// rings' second points. A ratio whose divisor is 0 gives 0.
void ComputeGridTexCoordsTiled(int32_t row);
void ComputeGridTexCoordsWrap(int32_t row);
void ComputeGridTexCoordsPartWrap(int32_t row);
void ZeroGridTexCoordsTiled(int32_t row);

}  // namespace selkirn
