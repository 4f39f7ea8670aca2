// The Bezier-solid writer: the winding of the first member row decides the
// corner order of the mesh's quads and the side of its normals, and a net
// that closes around a volume shows its outside whatever that order; the mesh
// builder gives vertices, normals and faces, one texture routine by the
// node's map view the coordinates.
#include <algorithm>
#include <string>

#include "export/bezier_solid_mesh.h"
#include "export/export_messages.h"
#include "export/export_tables.h"
#include "export/mesh_outward.h"
#include "export/ring_winding.h"
#include "export/x_export.h"
#include "export/x_mesh_file.h"
#include "model/tables.h"
#include "views/view_mapping.h"

namespace selkirn {

bool ExportBezierSolidToXFile(double row, std::optional<Point3> place) {
  const int32_t e = ToIndex(row);
  if (!IsModelRow(e)) return false;
  BezierNet net;
  if (!ReadBezierNet(ToIndex(SolidNumberOf(e)), net) || CountBezierPatches(e, net) > kMaxBezierMeshPatches) {
    RefuseXRow(kMsgXTooLarge, e);
    return false;
  }

  const int32_t ring = std::min(e + 1, int32_t(kLastRow));
  ExportWindingFlag = ComputeRingWinding(ring, PointSlotsOf(ring));
  int32_t vertexCount = 0, faceCount = 0;
  XMeshBlock mesh;
  PlaceMeshVertices(mesh, e, place, [&](const Point3& at) {
    BuildBezierSolidMesh(e, net, at, vertexCount, faceCount, ExportWindingFlag);
    std::vector<Point3> vertices;
    for (int32_t v = 0; v < vertexCount; ++v) vertices.push_back(BezierMeshVertices(v));
    return vertices;
  });

  const ElementRecord& node = ElementTable(e);
  mesh.writer = XWriter::BezierSolid;
  mesh.colour = node.Colour;
  ExportMapFileName = node.MapFileName.str();
  mesh.textured = PointTable(e, kMapFlagSlot).Y >= 1 && node.ElementType == TypeBezierSolid;
  if (mesh.textured) mesh.textureName = XTextureFileName(ExportMapFileName);

  for (int32_t v = 0; v < vertexCount; ++v) mesh.normals.push_back(ExportNormals(v));
  for (int32_t f = 1; f <= faceCount; ++f) {
    XFace face{4, {}};
    for (int k = 0; k < 4; ++k) face.index[k] = ToIndex(BezierMeshFaces(f, k + 1));
    mesh.faces.push_back(face);
  }
  mesh.normalFaces = mesh.faces;  // the normal of a vertex has its number
  // The ring's winding says nothing of the outside of a closed net (a
  // sphere's first ring is its pole): its mesh shows the side it encloses.
  if (BezierNetCloses(net)) ShowClosedMeshOutside(mesh);

  // The routines write what their member rows call for; entries of the mesh
  // they do not reach are 0 rather than an earlier export's values.
  ZeroBezierTexCoords(e, vertexCount);
  if (mesh.textured) {
    const float view = PointTable(e, kMapSettingsSlot).Z;  // MapView
    if (view == 3) ComputeBezierTexCoordsSide(e, vertexCount);
    else if (view == 1) ComputeBezierTexCoordsTop(e, vertexCount);
    else ComputeBezierTexCoordsFront(e, vertexCount);
  }
  for (int32_t v = 0; v < vertexCount; ++v) {
    mesh.texU.push_back(ExportTexU(v));
    mesh.texV.push_back(ExportTexV(v));
  }
  return WriteXMeshFile(mesh, e);
}

}  // namespace selkirn
