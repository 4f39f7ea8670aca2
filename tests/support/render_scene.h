// A reference scene for the render window, built as the makers and the
// tree leave rows: a closed grid solid, a Bezier sphere, a Bezier cylinder
// rendered per face, a flat triangle and a textured map face behind them,
// seen by a plain camera (eye at (0, 0, 600) looking down -Z, F = 300,
// K = 2). Header-only, so the benchmarks can use it too.
#pragma once
#include <cmath>
#include <string>

#include "bezier_edit/primitive_templates.h"
#include "bezier_edit/sphere_cylinder.h"
#include "creation/creation_state.h"
#include "model/tables.h"
#include "platform/image.h"
#include "views/persp_rotation.h"

namespace selkirn::testing_support {

// A row appended after RowCount with its record cleared.
inline int32_t AppendSceneRow(const char* name, int16_t level, int16_t type, float kind, int points) {
  const int32_t r = ToIndex(RowCount) + 1;
  RowCount = float(r);
  RowCountVar = r;
  ElementTable(r) = ElementRecord{};
  ElementTable(r).Name = name;
  ElementTable(r).TreeLevel = level;
  ElementTable(r).ElementType = type;
  MemberKindOf(r) = kind;
  SolidNumberOf(r) = 0;
  PointCountOf(r) = float(points);
  TreeList(r) = TreeRecord{};  // the tree the makers rebuild reads it
  TreeList(r).Level = level;
  TreeList(r).Text = name;
  return r;
}

// A grid solid of closed rings (radius r, `points` each) from y = -h to h.
inline int32_t AppendGridSolid(Point3 position, Colour3 colour, float r, float h, int rings, int points) {
  const int32_t node = AppendSceneRow("grid", 2, TypeSolid, KindSolidNode, 13);
  ElementTable(node).Position = position;
  ElementTable(node).Colour = colour;
  ChildCountOf(node) = float(rings);
  for (int i = 0; i < rings; ++i) {
    const int32_t m = AppendSceneRow("*ring", 3, TypeMember, KindClosedPolygon, points);
    const float y = -h + 2 * h * float(i) / float(rings - 1);
    const float ringR = r * (0.7f + 0.3f * std::sin(3.14159f * float(i) / float(rings - 1)));
    for (int k = 1; k <= points; ++k) {
      const double a = 2 * 3.14159265358979 * (k - 1) / points;
      PointTable(m, k) = {float(ringR * std::cos(a)), y, float(ringR * std::sin(a))};
    }
  }
  return node;
}

inline int32_t AppendFlatPolygon(std::initializer_list<Point3> points, Colour3 colour) {
  const int32_t row = AppendSceneRow("tri", 2, TypeElement, KindClosedPolygon, int(points.size()));
  ElementTable(row).Colour = colour;
  int k = 0;
  for (const Point3& p : points) PointTable(row, ++k) = p;
  return row;
}

// The map values the map window leaves on a node: the picture `mapName`
// (in the map folder), its source box (1, 1)-(w, h), pasted flat from the
// front view over the model range lo..hi.
inline void PasteMapFromFront(int32_t node, const std::string& mapName, float w, float h, Point3 lo, Point3 hi) {
  ElementTable(node).MapFileName = mapName;
  PointTable(node, kMapFlagSlot).Y = 1;      // plane paste
  PointTable(node, kMapSettingsSlot).X = 1;  // SourceRangeSet
  PointTable(node, kMapSettingsSlot).Z = 2;  // MapView: front
  PointTable(node, kSourceStartSlot) = {1, 1, 0};
  PointTable(node, kSourceEndSlot) = {w, h, 0};
  PointTable(node, kMapMinSlot) = lo;
  PointTable(node, kMapMaxSlot) = hi;
}

// A map face node with its polygon, textured from the front view by the
// picture `mapName` (in the map folder) over the whole polygon.
inline int32_t AppendMapFace(std::initializer_list<Point3> points, const std::string& mapName, float w, float h) {
  const int32_t node = AppendSceneRow("map", 2, TypeMapFace, 0, 13);
  ChildCountOf(node) = 1;
  Point3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
  for (const Point3& p : points) {
    lo = {std::min(lo.X, p.X), std::min(lo.Y, p.Y), std::min(lo.Z, p.Z)};
    hi = {std::max(hi.X, p.X), std::max(hi.Y, p.Y), std::max(hi.Z, p.Z)};
  }
  PasteMapFromFront(node, mapName, w, h, lo, hi);
  const int32_t face = AppendSceneRow("*face", 3, TypeElement, KindClosedPolygon, int(points.size()));
  int k = 0;
  for (const Point3& p : points) PointTable(face, ++k) = p;
  return node;
}

// A w by h checker picture of 16-pixel squares, saved as a 24-bit BMP.
inline void SaveCheckerPicture(const std::string& path, int w, int h) {
  platform::Image image{w, h, std::vector<uint32_t>(size_t(w) * size_t(h))};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      image.Pixels[size_t(y) * size_t(w) + size_t(x)] = ((x / 16 + y / 16) % 2) ? 0xF0E0C0u : 0x305080u;
  platform::SavePicture(image, path);
}

inline void UsePlainRenderCamera() {
  EyeX = 0, EyeY = 0, EyeZ = 600;
  ViewAngleX = ViewAngleY = ViewAngleZ = 0;
  ObjectRotationX = ObjectRotationY = ObjectRotationZ = 0;
  ProjectionDistance = 300, ProjectionZoom = 2, RenderScale = 1, WorldScale = 1;
  DepthTestOn = 1;
  LightSettings(1) = 300.0, LightSettings(2) = 500.0, LightSettings(3) = 1000.0;
  LightSettings(4) = 1.0, LightSettings(5) = 1.0, LightSettings(6) = 1.0;
  LightSettings(7) = 0.0, LightSettings(8) = 0.0, LightSettings(9) = 0.0;
}

// The whole scene after the program's start.
inline void BuildRenderScene() {
  UsePlainRenderCamera();
  SaveCheckerPicture("C:\\Selkirn\\GXDAT\\mapfile\\check.bmp", 128, 96);
  AppendMapFace({{-420, -260, -250}, {420, -260, -250}, {420, 260, -250}, {-420, 260, -250}}, "check.bmp", 127, 95);
  AppendFlatPolygon({{-380, 180, -100}, {-180, 180, -100}, {-280, 60, -100}}, {230, 210, 90});
  AppendGridSolid({-230, 0, 0}, {70, 190, 100}, 70, 90, 7, 16);

  PrimitiveDivisions = 12;
  TemplateRadius = 80;
  PrimitiveTemplate(0, 0) = {0, 0, 0};
  BuildSphereTemplate(OrthoView::Front, 80);
  const int32_t sphere = ToIndex(RowCount) + 1;
  MakeBezierSphereArcs(2);
  ElementTable(sphere).Colour = {210, 90, 70};

  TemplateRadius = 60;
  CylinderHeight = 150;
  PrimitiveTemplate(0, 0) = {0, 0, 0};
  BuildCylinderTemplate(OrthoView::Top, 60, 150);
  const int32_t cylinder = ToIndex(RowCount) + 1;
  MakeBezierCylinder(1);
  MemberKindOf(cylinder) = KindBezierSolidNode;  // a plain Bezier solid, rendered per face
  ElementTable(cylinder).RenderMethod = 1;
  ElementTable(cylinder).Position = {230, -60, 0};
  ElementTable(cylinder).Colour = {90, 130, 230};
}

}  // namespace selkirn::testing_support
