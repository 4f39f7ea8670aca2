// The tables the mesh writers hand their meshes over in. Each export fills
// them from entry 0 and reads back only what it filled; entries beyond keep
// what an earlier export left there.
#pragma once
#include <cstdint>
#include <string>

#include "geometry/point3.h"
#include "platform/table.h"

namespace selkirn {

inline constexpr int kLastExportNormal = 14300;    // ExportNormals 0..14300
inline constexpr int kLastExportFaceRow = 2300;    // ExportFaceTable rows 0..2300
inline constexpr int kLastExportTexEntry = 12000;  // ExportTexU, ExportTexV 0..12000
inline constexpr int kLastBezierVertex = 12000;    // BezierMeshVertices 0..12000
inline constexpr int kLastBezierFace = 8000;       // BezierMeshFaces rows 0..8000 (faces from 1)

extern int16_t ExportWindingFlag;  // winding of the row exported last: 1 or 2
extern platform::Table<Point3, kLastExportNormal + 1> ExportNormals;  // normals of the mesh
// Per face: column 0 its corner count, columns 1..4 the normal of each corner.
extern platform::Table2<int32_t, kLastExportFaceRow + 1, 5> ExportFaceTable;
extern platform::Table<float, kLastExportTexEntry + 1> ExportTexU;  // texture U of vertex k
extern platform::Table<float, kLastExportTexEntry + 1> ExportTexV;  // texture V of vertex k
extern std::string ExportMapFileName;  // map file name (60 characters) of the solid exported last
extern platform::Table<Point3, kLastBezierVertex + 1> BezierMeshVertices;  // vertices, z negated
// Per face f (from 1): column 0 the corner count 4, columns 1..4 vertex numbers.
extern platform::Table2<float, kLastBezierFace + 1, 5> BezierMeshFaces;

}  // namespace selkirn
