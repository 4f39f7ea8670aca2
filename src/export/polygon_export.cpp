// The polygon writer: a polygon of three or four points is one face, one of
// five or more a fan of triangles around its centroid (the first vertex),
// placed where the views draw the row.
#include "export/polygon_export.h"

#include <string>

#include "export/export_messages.h"
#include "export/export_tables.h"
#include "export/newell_normal.h"
#include "export/ring_winding.h"
#include "export/x_export.h"
#include "export/x_mesh_file.h"
#include "model/tables.h"
#include "views/view_mapping.h"

namespace selkirn {

namespace {

Point3 PolygonCentroid(int32_t row, int32_t n) {
  float sx = 0, sy = 0, sz = 0;
  for (int32_t k = 1; k <= n; ++k) {
    const Point3& p = PointTable(row, k);
    sx += p.X, sy += p.Y, sz += p.Z;
  }
  return {sx / float(n), sy / float(n), sz / float(n)};
}

XFace Face(std::initializer_list<int32_t> corners) {
  XFace f;
  for (int32_t c : corners) f.index[f.corners++] = c;
  return f;
}

}  // namespace

int32_t ComputePolygonFaceNormals(int32_t row) {
  const int32_t n = PointSlotsOf(row);
  const Point3& p1 = PointTable(row, 1);
  const Point3 sum = n == 4 ? NewellSum({p1, PointTable(row, 2), PointTable(row, 3), PointTable(row, 4)})
                            : NewellSum({p1, PointTable(row, 2), PointTable(row, 3)});
  const Point3 normal = Negated(UnitOf(sum));
  for (int32_t j = 0; j < n; ++j) {
    ExportNormals(j) = normal;
    ExportFaceTable(j, 0) = n;
    for (int c = 1; c <= 4; ++c) ExportFaceTable(j, c) = j;
  }
  return n;
}

int32_t ComputePolygonFanNormals(int32_t row) {
  const int32_t n = PointSlotsOf(row);
  const Point3 centre = PolygonCentroid(row, n);
  float sx = 0, sy = 0, sz = 0;
  for (int32_t k = 1; k <= n; ++k) {
    const Point3 normal = Negated(UnitOf(NewellSum({centre, PointTable(row, k), PointTable(row, k % n + 1)})));
    ExportNormals(k) = normal;
    ExportFaceTable(k, 0) = 3;
    for (int c = 1; c <= 3; ++c) ExportFaceTable(k, c) = k;
    sx += normal.X, sy += normal.Y, sz += normal.Z;
  }
  ExportNormals(0) = {sx / float(n), sy / float(n), sz / float(n)};
  return n + 1;
}

bool ExportPolygonToXFile(double row, std::optional<Point3> place) {
  const int32_t e = ToIndex(row);
  const int32_t n = IsTableRow(e) ? PointSlotsOf(e) : 0;
  if (n < 3) {
    // Fewer corners than a face needs: its face would name vertices that
    // the file does not have.
    RefuseXRow(kMsgXPolygonTooSmall, e);
    return false;
  }
  ExportWindingFlag = ComputeRingWinding(e, n);
  const bool reversed = ExportWindingFlag != 1;
  const int32_t normalCount = n <= 4 ? ComputePolygonFaceNormals(e) : ComputePolygonFanNormals(e);

  XMeshBlock mesh;
  mesh.writer = XWriter::Polygon;
  mesh.colour = ElementTable(e).Colour;
  PlaceMeshVertices(mesh, e, place, [&](const Point3& at) {
    std::vector<Point3> vertices;
    if (n >= 5) vertices.push_back(MirroredZ(PlacedAt(PolygonCentroid(e, n), at)));
    for (int32_t k = 1; k <= n; ++k) vertices.push_back(MirroredZ(PlacedAt(PointTable(e, k), at)));
    return vertices;
  });

  if (n == 3) {
    mesh.faces.push_back(reversed ? Face({2, 1, 0}) : Face({0, 1, 2}));
    mesh.normalFaces.push_back(Face({0, 0, 0}));
  } else if (n == 4) {
    mesh.faces.push_back(reversed ? Face({3, 2, 1, 0}) : Face({0, 1, 2, 3}));
    mesh.normalFaces.push_back(Face({0, 0, 0, 0}));
  } else {
    for (int32_t k = 1; k <= n; ++k) {
      mesh.faces.push_back(Face({0, k, k % n + 1}));
      mesh.normalFaces.push_back(Face({ExportFaceTable(k, 1), ExportFaceTable(k, 2), ExportFaceTable(k, 3)}));
    }
  }
  // The file mirrors z like the vertices, and a single face listed in
  // reverse shows its other side, so its normal turns with it.
  const bool turn = reversed && n <= 4;
  for (int32_t k = 0; k < normalCount; ++k) {
    const Point3 normal = MirroredZ(ExportNormals(k));
    mesh.normals.push_back(turn ? Negated(normal) : normal);
  }
  mesh.texU.assign(mesh.vertices.size(), 0.0f);
  mesh.texV.assign(mesh.vertices.size(), 0.0f);
  return WriteXMeshFile(mesh, e);
}

}  // namespace selkirn
