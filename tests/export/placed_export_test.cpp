// Rows placed away from the origin export where the views draw them: a
// polygon at its own Position, a grid solid's rings at their solid's.
#include <functional>

#include "export/x_export.h"
#include "export_fixture.h"

namespace selkirn::testexport {
namespace {

using PlacedExport = ExportTest;

struct PlacedCase {
  const char* what;
  std::function<int32_t()> add;   // the row to export; its Position places it
  bool (*exporter)(double row, std::optional<Point3> at);
};

std::vector<Point3> OpenRing(float y) { return {{0, y, 0}, {1, y, 0}, {2, y, 1}, {3, y, 1}}; }

// The same row exported at the origin and with its Position set: the
// vertices (the centroid of a fan among them) move by exactly the Position,
// z mirrored like the rest; every other line (faces, materials, normals,
// texture coordinates) stays as it is at the origin.
TEST_F(PlacedExport, APlacedRowMovesOnlyItsVertices) {
  const PlacedCase cases[] = {
      {"a square polygon", [] { return AddPolygon({{0, 0, 10}, {10, 0, 10}, {10, 0, 20}, {0, 0, 20}}); },
       ExportPolygonToXFile},
      {"a pentagon polygon", [] { return AddPolygon({{0, 0, 0}, {2, 0, 0}, {3, 0, 2}, {1, 0, 3}, {-1, 0, 2}}); },
       ExportPolygonToXFile},
      {"a grid solid of closed rings", [] { return AddGridSolid({Diamond(0), Diamond(1, 2), Diamond(3)}); },
       ExportGridSolidToXFile},
      {"a grid solid of open rings", [] { return AddGridSolid({OpenRing(0), OpenRing(1), OpenRing(3)}, KindOpenLine); },
       ExportGridSolidToXFile},
      {"a grid solid with its picture wrapped round",
       [] {
         const int32_t node = AddGridSolid({Diamond(0), Diamond(1)});
         PointTable(node, 2).Y = 2.4f;  // the cylinder wrap, from the rings' own perimeter and heights
         ElementTable(node).MapFileName = "brick.bmp";
         return node;
       },
       ExportGridSolidToXFile},
  };
  const Point3 at{100, 5, 7.5f};
  for (const PlacedCase& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int32_t r = c.add();
    ASSERT_TRUE(c.exporter(r, std::nullopt));
    ElementTable(r).Position = at;
    ASSERT_TRUE(c.exporter(r, std::nullopt));
    const std::vector<std::string> origin = Block("D9Xfile000001.x"), placed = Block("D9Xfile000002.x");
    ASSERT_EQ(placed.size(), origin.size());
    const std::vector<Point3> from = Vertices(origin), to = Vertices(placed);
    ASSERT_EQ(to.size(), from.size());
    ASSERT_GE(to.size(), 4u);
    for (size_t k = 0; k < to.size(); ++k) {
      EXPECT_NEAR(to[k].X, from[k].X + at.X, 1e-4) << k;
      EXPECT_NEAR(to[k].Y, from[k].Y + at.Y, 1e-4) << k;
      EXPECT_NEAR(to[k].Z, from[k].Z - at.Z, 1e-4) << k;
    }
    for (size_t line = 0; line < placed.size(); ++line) {
      if (line >= 2 && line < 2 + to.size()) continue;  // a vertex
      EXPECT_EQ(placed[line], origin[line]) << line;
    }
  }
}

}  // namespace
}  // namespace selkirn::testexport
