/*
 * Turns a mesh outside out when its signed volume is negative, then replaces normals that disagree
 * with the faces using them. The volume is a sum of triple products over fan triangles, seen from
 * the vertex centroid. Faces, normal faces and normals are flipped together, and the normals are
 * mended only afterwards, because the face sides they are measured against follow the corner
 * order.
 */
#include "export/mesh_outward.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "export/newell_normal.h"

namespace selkirn {

namespace {

struct Vec {
  double x, y, z;
};

Vec From(const Point3& p, const Vec& c) { return {p.X - c.x, p.Y - c.y, p.Z - c.z}; }

double Triple(const Vec& a, const Vec& b, const Vec& c) {
  return a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
}

bool IsVertex(const XMeshBlock& mesh, int32_t k) { return k >= 0 && size_t(k) < mesh.vertices.size(); }

// Corner 0 stays put and the rest swap, so 0,1,2,3 becomes 0,3,2,1. The clamp stops the range at
// the fourth entry, and a count of 0 or 1 changes nothing.
void Reverse(XFace& f) { std::reverse(f.index + 1, f.index + std::clamp(f.corners, 1, 4)); }

// The sum of the right-hand normals of the faces each normal serves, by
// Newell's rule in doubles; a face without area adds nothing.
std::vector<Vec> FaceSides(const XMeshBlock& mesh) {
  std::vector<Vec> sides(mesh.normals.size(), Vec{0, 0, 0});
  for (size_t f = 0; f < mesh.faces.size() && f < mesh.normalFaces.size(); ++f) {
    const XFace& face = mesh.faces[f];
    const int corners = std::min(face.corners, 4);
    Vec n{0, 0, 0};
    bool whole = true;
    for (int k = 0; k < corners; ++k) {
      const int32_t a = face.index[k], b = face.index[(k + 1) % corners];
      whole = IsVertex(mesh, a) && IsVertex(mesh, b);
      if (!whole) break;
      const Point3 &p = mesh.vertices[size_t(a)], &q = mesh.vertices[size_t(b)];
      n = {n.x + (double(p.Y) - q.Y) * (double(p.Z) + q.Z), n.y + (double(p.Z) - q.Z) * (double(p.X) + q.X),
           n.z + (double(p.X) - q.X) * (double(p.Y) + q.Y)};
    }
    const double length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    // Dividing by the length below lets a small face count as much as a large one; a face with a
    // bad vertex index is dropped whole.
    if (!whole || length == 0) continue;
    const XFace& normals = mesh.normalFaces[f];
    for (int k = 0; k < std::min(normals.corners, 4); ++k) {
      const int32_t i = normals.index[k];
      if (i < 0 || size_t(i) >= sides.size()) continue;
      Vec& s = sides[size_t(i)];
      s = {s.x + n.x / length, s.y + n.y / length, s.z + n.z / length};
    }
  }
  return sides;
}

// Normals that are zero or point far off their faces take the faces' mean.
void MendStrayNormals(XMeshBlock& mesh) {
  const std::vector<Vec> sides = FaceSides(mesh);
  for (size_t i = 0; i < mesh.normals.size(); ++i) {
    const Vec& s = sides[i];
    const double length = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z);
    // No usable face refers to this normal, or their sides cancel out, so there is no direction to
    // mend it with.
    if (length == 0) continue;
    const Point3& n = mesh.normals[i];
    const double nLength = std::sqrt(double(n.X) * n.X + double(n.Y) * n.Y + double(n.Z) * n.Z);
    const double along = n.X * s.x + n.Y * s.y + n.Z * s.z;
    // 0.5 is the cosine of 60 degrees; multiplying by both lengths lets normals that are not unit
    // length be compared without a division.
    if (nLength > 0 && along >= 0.5 * nLength * length) continue;
    mesh.normals[i] = {float(s.x / length), float(s.y / length), float(s.z / length)};
  }
}

}  // namespace

double EnclosedVolume(const XMeshBlock& mesh) {
  if (mesh.vertices.empty()) return 0;
  Vec c{0, 0, 0};
  for (const Point3& p : mesh.vertices) c = {c.x + p.X, c.y + p.Y, c.z + p.Z};
  const double n = double(mesh.vertices.size());
  c = {c.x / n, c.y / n, c.z / n};
  double six = 0;  // six times the volume
  for (const XFace& f : mesh.faces) {
    const int corners = std::min(f.corners, 4);
    // A quad gives the triangles 0,1,2 and 0,2,3; fewer than three corners give none.
    for (int k = 1; k + 1 < corners; ++k) {
      const int32_t a = f.index[0], b = f.index[k], d = f.index[k + 1];
      if (!IsVertex(mesh, a) || !IsVertex(mesh, b) || !IsVertex(mesh, d)) continue;
      six += Triple(From(mesh.vertices[size_t(a)], c), From(mesh.vertices[size_t(b)], c), From(mesh.vertices[size_t(d)], c));
    }
  }
  return six / 6;
}

void ShowClosedMeshOutside(XMeshBlock& mesh) {
  if (mesh.vertices.empty()) return;
  // A flat mesh encloses only the rounding of its points: no side of it is
  // outside, so it keeps the order it was built in.
  Point3 lo = mesh.vertices.front(), hi = lo;
  for (const Point3& p : mesh.vertices) {
    lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y), std::min(lo.Z, p.Z)};
    hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y), std::max(hi.Z, p.Z)};
  }
  const double size = std::max({double(hi.X) - lo.X, double(hi.Y) - lo.Y, double(hi.Z) - lo.Z});
  // The tolerance grows with the cube of the extent, as volume does: a mesh 10 across must fall
  // below -0.000001 to be turned.
  if (EnclosedVolume(mesh) < -1e-9 * size * size * size) {
    for (XFace& f : mesh.faces) Reverse(f);
    for (XFace& f : mesh.normalFaces) Reverse(f);
    for (Point3& n : mesh.normals) n = Negated(n);
  }
  MendStrayNormals(mesh);
}

}  // namespace selkirn
