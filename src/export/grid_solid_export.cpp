// The grid-solid writer: the ring points as vertices, placed where the views
// draw them (at the solid's Position), one quad per two neighbouring points
// of two neighbouring rings, the normals and texture coordinates of the
// grid-solid routines; a solid of closed rings shows its outside.
#include <algorithm>
#include <cmath>
#include <string>

#include "export/export_messages.h"
#include "export/export_tables.h"
#include "export/grid_solid.h"
#include "export/mesh_outward.h"
#include "export/newell_normal.h"
#include "export/ring_winding.h"
#include "export/x_export.h"
#include "export/x_mesh_file.h"
#include "model/tables.h"
#include "views/view_mapping.h"

namespace selkirn {

namespace {

// The lists of one export.
constexpr int32_t kMaxGridVertices = 3301;
constexpr int32_t kMaxGridRings = 301;
constexpr int32_t kMaxGridFaces = 301;

// True when the solid fits the writer's lists and every ring has the first
// ring's points; otherwise a message.
bool CheckGridSolid(const GridSolidShape& s) {
  const int32_t e = s.node;
  const bool fits = e + s.rings <= std::min(ToIndex(RowCount), int32_t(kLastRow)) && s.rings <= kMaxGridRings &&
                    s.rings * s.points <= kMaxGridVertices && s.Faces() <= kMaxGridFaces;
  if (!fits) {
    RefuseXRow(kMsgXTooLarge, e);
    return false;
  }
  for (int32_t r = e + 2; r <= e + s.rings; ++r) {
    if (PointSlotsOf(r) < s.points) {
      RefuseXRow(kMsgXRingTooShort, e);
      return false;
    }
  }
  return true;
}

// The paste method held as a whole number (halves to even), kept within a
// 16-bit range however large the stored value.
int16_t RoundedPasteMethod(float method) {
  if (!std::isfinite(method)) return 0;
  return int16_t(std::clamp(std::nearbyint(double(method)), -32768.0, 32767.0));
}

XFace Quad(int32_t a, int32_t b, int32_t c, int32_t d) { return XFace{4, {a, b, c, d}}; }

}  // namespace

bool ExportGridSolidToXFile(double row, std::optional<Point3> place) {
  const int32_t e = ToIndex(row);
  if (!IsModelRow(e)) return false;
  const GridSolidShape s = ReadGridSolid(e);
  if (!CheckGridSolid(s)) return false;

  int32_t normalCount = 0;
  ComputeGridSolidNormals(e, normalCount);
  const int32_t P = s.points;
  const auto n = [P](int32_t i, int32_t j) { return i * P + j; };

  XMeshBlock mesh;
  mesh.writer = XWriter::GridSolid;
  PlaceMeshVertices(mesh, e, place, [&](const Point3& at) {  // the rings' own Positions are not read
    std::vector<Point3> vertices;
    for (int32_t i = 0; i < s.rings; ++i)
      for (int32_t j = 0; j < P; ++j) vertices.push_back(MirroredZ(PlacedAt(PointTable(e + 1 + i, j + 1), at)));
    return vertices;
  });

  ExportWindingFlag = ComputeRingWinding(e + 1, P);
  const bool flagTwo = ExportWindingFlag != 1;
  for (int32_t i = 0; i + 1 < s.rings; ++i) {
    for (int32_t j = 0; j < s.Columns(); ++j) {
      const int32_t next = s.closed && j == P - 1 ? 0 : j + 1;
      if (s.closed || flagTwo)
        mesh.faces.push_back(Quad(n(i, j), n(i, next), n(i + 1, next), n(i + 1, j)));
      else
        mesh.faces.push_back(Quad(n(i, j), n(i + 1, j), n(i + 1, j + 1), n(i, j + 1)));
    }
  }

  const ElementRecord& node = ElementTable(e);
  mesh.colour = node.Colour;
  ExportMapFileName = node.MapFileName.str();
  const float pasteMethod = PointTable(e, kMapFlagSlot).Y;
  mesh.textured = pasteMethod >= 1 && node.ElementType == TypeSolid;
  if (mesh.textured) mesh.textureName = XTextureFileName(ExportMapFileName);

  // The file mirrors z like the vertices. Open rings listed the other way
  // round (flag 2) show the loop's other side, so their normals turn too.
  const bool turn = !s.closed && flagTwo;
  for (int32_t k = 0; k < normalCount; ++k) {
    const Point3 normal = MirroredZ(ExportNormals(k));
    mesh.normals.push_back(turn ? Negated(normal) : normal);
  }
  for (int32_t k = 0; k < int32_t(mesh.faces.size()); ++k)
    mesh.normalFaces.push_back(
        XFace{ExportFaceTable(k, 0), {ExportFaceTable(k, 1), ExportFaceTable(k, 2), ExportFaceTable(k, 3), ExportFaceTable(k, 4)}});
  // Closed rings face away from the axis only when they turn and stand one
  // of the two ways; the others enclose the solid inside out.
  if (s.closed) ShowClosedMeshOutside(mesh);

  const int16_t method = RoundedPasteMethod(pasteMethod);
  if (!mesh.textured) ZeroGridTexCoordsTiled(e);
  else if (method == 2) ComputeGridTexCoordsWrap(e);
  else if (method == 6) ComputeGridTexCoordsPartWrap(e);
  else ComputeGridTexCoordsTiled(e);
  for (int32_t v = 0; v < int32_t(mesh.vertices.size()); ++v) {
    mesh.texU.push_back(ExportTexU(v));
    mesh.texV.push_back(ExportTexV(v));
  }
  if (!WriteXMeshFile(mesh, e)) return false;
  MapPasteMethod = method;
  return true;
}

}  // namespace selkirn
