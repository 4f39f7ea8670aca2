// The file frame and the mesh block shared by the three mesh writers.
//
// A writer builds its whole mesh first and hands it over as an XMeshBlock;
// WriteXMeshFile then checks what could make the file fail (the base name,
// the header template, the export folder), takes the next running number
// that no file of the folder has, and writes the 133 template lines and the
// block. The running number and the tree window's Text8 move only once the
// file is complete.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "geometry/point3.h"
#include "model/row_placement.h"
#include "model/tables.h"

namespace selkirn {

// The writers differ in a few texts of the block.
enum class XWriter { Polygon, GridSolid, BezierSolid };

struct XFace {
  int32_t corners = 0;     // 3 or 4
  int32_t index[4] = {};   // vertex (or normal) numbers
};

struct XMeshBlock {
  XWriter writer = XWriter::Polygon;
  bool textured = false;             // a second, white material with the texture
  std::vector<Point3> vertices;      // as written (z already negated)
  std::vector<XFace> faces;
  Colour3 colour;                    // the row's colour, 0..255
  std::string textureName;           // textured rows only
  std::vector<Point3> normals;       // as written
  std::vector<XFace> normalFaces;    // one per face
  std::vector<float> texU, texV;     // one pair per vertex
  // A mesh placed away from its row (a clone's): the vertices as the row's
  // own export writes them, where its corners are told apart. Empty for a
  // mesh at the row's own place.
  std::vector<Point3> ownPlaceVertices;
};

// The lines of the mesh block, from "Mesh {" to the closing "}".
std::vector<std::string> XMeshBlockLines(const XMeshBlock& mesh);

// Writes the next numbered file for the block of the row. On a failure it
// shows why and returns false, with no file written and the running number
// kept. Faces whose corners fall together are shortened or left out first
// (DropCollapsedFaces). A block without a vertex or a face left is refused,
// naming the row: a reader finds no mesh in such a file and refuses the
// whole of it.
bool WriteXMeshFile(const XMeshBlock& mesh, int32_t row);

// ---- pieces shared with the frame joiner ----

// The first 133 lines of the header template; false (and a message) when
// it is missing or shorter.
bool ReadXHeaderLines(std::vector<std::string>& lines);
// True for a base name that stays inside the export folder; otherwise it
// shows a message and returns false. Blanks and the empty name are allowed.
bool CheckXBaseName(const std::string& name);
// True when the export folder exists; otherwise a message.
bool CheckXExportFolder();
// Writes the lines as a new file (replacing one of that name); false, with
// a message and the old file untouched, when the write fails.
bool WriteXLines(const std::string& path, const std::vector<std::string>& lines);
// Tells why a row is not converted: one of the texts that end in "（", then
// the row number and "行）".
void RefuseXRow(const char* message, int32_t row);

// Why the last export that returned false did: its row was refused
// (RefuseXRow told why; the next row may still be written), or no file
// could be written (the base name, the folders, the header template, a
// free number or the disk: no other row can be written either).
enum class XRefusal { Row, Files };
XRefusal LastXRefusal();

// The texture file name of a map file name: cut after the third character
// that follows its first "." (the first three characters without a "."),
// with quotes and control characters, which would end the file's string
// early, replaced by "_".
std::string XTextureFileName(const std::string& mapFileName);

// The material colour component: rounded to a whole number (halves to
// even) and divided by 100.
float XMaterialComponent(float colour);

// A row's point moved to where the views draw it: `at` is the row's
// DrawnPositionOf (model/row_placement), so a solid's rings stand at their
// solid's Position. Winding, normals and texture coordinates are worked
// out from the points as stored; a shift does not change them.
inline Point3 PlacedAt(const Point3& p, const Point3& at) { return {p.X + at.X, p.Y + at.Y, p.Z + at.Z}; }

// The vertices of the row's mesh at `place`, or where the views draw the
// row when none is given; verticesAt(at) builds them for a place. A mesh
// placed elsewhere (a clone's) also gets them at the row's own place in
// ownPlaceVertices: a turn and a far place round corners that fall together
// apart, or corners a hair apart together, and a clone must lose the very
// faces its master loses. verticesAt is called last for `place`, so what
// it leaves in the export's work tables belongs to the mesh.
template <class VerticesAt>
void PlaceMeshVertices(XMeshBlock& mesh, int32_t row, const std::optional<Point3>& place, VerticesAt verticesAt) {
  const Point3 own = DrawnPositionOf(row);
  if (place && !SamePoint(*place, own)) {
    mesh.ownPlaceVertices = verticesAt(own);
    mesh.vertices = verticesAt(*place);
  } else {
    mesh.ownPlaceVertices.clear();
    mesh.vertices = verticesAt(own);
  }
}

}  // namespace selkirn
