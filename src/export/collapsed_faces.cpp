/*
 * Rebuilds a mesh's faces and normal faces together so that the two lists stay matched by
 * position. Each vertex is first turned into its written text, and the corners of a face are then
 * compared by that text rather than by index or float value. The new lists replace the old ones
 * only at the end.
 */
#include "export/collapsed_faces.h"

#include <string>
#include <vector>

#include "export/x_number_text.h"

namespace selkirn {

namespace {

// A corner's place as written; a number outside the vertex list keeps its
// number, so that it is told apart by that.
std::vector<std::string> WrittenPlaces(const std::vector<Point3>& vertices) {
  std::vector<std::string> places;
  places.reserve(vertices.size());
  for (const Point3& p : vertices)
    places.push_back(RepairedNumberText(p.X) + ";" + RepairedNumberText(p.Y) + ";" + RepairedNumberText(p.Z));
  return places;
}

// The "#" form holds no semicolon, so it never equals a written place, yet two corners with the
// same outside number still count as one.
std::string PlaceOf(const std::vector<std::string>& places, int32_t k) {
  return k >= 0 && size_t(k) < places.size() ? places[size_t(k)] : "#" + std::to_string(k);
}

}  // namespace

void DropCollapsedFaces(XMeshBlock& mesh) {
  const std::vector<std::string> places =
      WrittenPlaces(mesh.ownPlaceVertices.empty() ? mesh.vertices : mesh.ownPlaceVertices);
  std::vector<XFace> faces, normalFaces;
  faces.reserve(mesh.faces.size());
  normalFaces.reserve(mesh.normalFaces.size());
  for (size_t f = 0; f < mesh.faces.size(); ++f) {
    const XFace& face = mesh.faces[f];
    const XFace* normal = f < mesh.normalFaces.size() ? &mesh.normalFaces[f] : nullptr;
    XFace kept, keptNormal;
    std::string seen[4];
    for (int32_t k = 0; k < face.corners && k < 4; ++k) {
      const std::string place = PlaceOf(places, face.index[k]);
      bool repeated = false;
      // Only corners already kept are compared: places A, A, B, C keep corners 0, 2 and 3, a
      // triangle.
      for (int32_t j = 0; j < kept.corners; ++j) repeated = repeated || seen[j] == place;
      if (repeated) continue;
      seen[kept.corners] = place;
      kept.index[kept.corners++] = face.index[k];
      if (normal != nullptr && k < normal->corners) keptNormal.index[keptNormal.corners++] = normal->index[k];
    }
    // Skipping here passes over both pushes below, which keeps face and normal face at the same
    // position.
    if (kept.corners < 3) continue;
    if (kept.corners == face.corners) kept = face;
    faces.push_back(kept);
    if (normal != nullptr) normalFaces.push_back(kept.corners == face.corners ? *normal : keptNormal);
  }
  // A normal face beyond the faces has no face to drop with; it stays.
  for (size_t f = mesh.faces.size(); f < mesh.normalFaces.size(); ++f) normalFaces.push_back(mesh.normalFaces[f]);
  mesh.faces = std::move(faces);
  mesh.normalFaces = std::move(normalFaces);
}

}  // namespace selkirn
