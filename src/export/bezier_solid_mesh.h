// The mesh of a Bezier solid for the export: its control net, placed and
// turned as the perspective view shows it, cut into bicubic patches, each
// sampled at 6 x 6 points (36 vertices with their normals, 25 quads).
// Vertices are not shared between patches. A strip of member rows whose
// two rows both carry a join group leaves out the patches between the
// first row's JoinFirstPoint and JoinLastPoint: an opening in the mesh.
#pragma once
#include <cstdint>

#include "geometry/point3.h"

namespace selkirn {

inline constexpr int32_t kMaxBezierMeshPatches = 320;  // 8,000 faces

// The control net of a solid as the mesh builder reads it.
struct BezierNet {
  int32_t columns = 0, rows = 0;  // C and R of the SolidRecord
  int32_t firstGridRow = 0, lastGridRow = 0;
};

// The net of the solid, held to whole numbers; false when it does not fit
// the work grids or the control grid.
bool ReadBezierNet(int32_t solidNumber, BezierNet& net);
// The patches the builder produces for the node's net, openings left out.
int32_t CountBezierPatches(int32_t row, const BezierNet& net);

// Fills BezierMeshVertices (z negated), ExportNormals (z negated, and with
// winding flag 1 turned to the other side) from vertex 0 and BezierMeshFaces
// from face 1, corners in the order the flag gives; the net stands at `at`
// (where the views draw the solid). The caller checks the net with
// ReadBezierNet and CountBezierPatches first.
void BuildBezierSolidMesh(int32_t row, const BezierNet& net, const Point3& at, int32_t& vertexCount,
                          int32_t& faceCount, int16_t windingFlag);
// True when the net closes around a volume: every net row ends where it
// begins (rings, as the sphere, the cylinder and the solid of revolution
// have), or every net column does.
bool BezierNetCloses(const BezierNet& net);

// Texture coordinates of the mesh's vertices in ExportTexU and ExportTexV
// (entries 0 to limit - 1 at most), unwrapped like the mantle of a cylinder:
// U along the first member row's ring by each segment's share of its
// length, V across the member rows by each strip's share of the height.
// Top and Side measure the ring in X-Y with heights along Z, Front in X-Z
// with heights along Y. A ratio whose divisor is 0 gives 0.
void ComputeBezierTexCoordsTop(int32_t row, int32_t limit);
void ComputeBezierTexCoordsFront(int32_t row, int32_t limit);
void ComputeBezierTexCoordsSide(int32_t row, int32_t limit);
// Zeros in entries 0 to limit - 1.
void ZeroBezierTexCoords(int32_t row, int32_t limit);

}  // namespace selkirn
