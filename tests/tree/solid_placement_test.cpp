// A solid, surface or solid of revolution made from rows stands where the
// views drew those rows: rings drawn with 円形 away from the origin, made a
// solid by 立体化 or Be立体化, made again when a ring is cut and put back,
// and released again by 解除; a polygon made a surface by ベジェ面化; a
// profile turned by 回転体 about the axis at the centre of the views; a
// ring carried out of a moved solid, or a row carried into one, by
// 連続移動, 子含複写/子含貼付 and 複写/貼付.
#include <cmath>
#include <cstring>

#include "model/row_placement.h"
#include "tree_fixture.h"
#include "user_clicks.h"
#include "editing/form13.h"
#include "interaction/palettes.h"
#include "views/form1.h"

namespace selkirn::testtree {
namespace {

// Every point of a row where the views draw it.
using DrawnRow = std::vector<Point3>;

DrawnRow DrawnPoints(int32_t row, int32_t count) {
  const Point3 at = DrawnPositionOf(row);
  DrawnRow points;
  for (int32_t k = 1; k <= count; ++k) {
    const Point3 p = PointTable(row, k);
    points.push_back({p.X + at.X, p.Y + at.Y, p.Z + at.Z});
  }
  return points;
}

void ExpectNear(const Point3& a, const Point3& b, const char* what) {
  EXPECT_NEAR(a.X, b.X, 1e-3) << what;
  EXPECT_NEAR(a.Y, b.Y, 1e-3) << what;
  EXPECT_NEAR(a.Z, b.Z, 1e-3) << what;
}

class SolidPlacement : public TreeWindowTest {
 protected:
  void SetUp() override {
    TreeWindowTest::SetUp();
    testing_support::CentreViewsAtOrigin();
  }

  // A circle drawn with 円形 in the top view about the model point (x, z):
  // the row stands at the circle's centre. Returns the row.
  static int32_t DrawCircleInTop(float x, float z) {
    platform::PictureBox& top = Form1.Picture1;
    const float px = top.ScaleWidth() / 2 + x, py = top.ScaleHeight() / 2 + z;
    Click(Form1.Command44);  // 円形
    testing_support::Press(top, platform::LeftButton, px, py);
    testing_support::Press(top, platform::RightButton, px, py);
    return ToIndex(RowCount);
  }

  // A node of five circles drawn in the top view at the given places (the
  // last place for the circles past the list), each lifted to a height of
  // its own as a lamp's rings are, and put under the node. Returns the node
  // row.
  static int32_t LampOfCircles(const std::vector<Point3>& places) {
    const int32_t node = AddRow("Node", 2, TypeGroup);
    for (size_t i = 0; i < 5; ++i) {
      const Point3 at = places[std::min(i, places.size() - 1)];
      const int32_t r = DrawCircleInTop(at.X, at.Z);
      EXPECT_NEAR(ElementTable(r).Position.X, at.X, 1e-4);  // the circle keeps its place in its Position
      ElementTable(r).Position.Y = at.Y + 12.0f * float(i);
      ElementTable(r).TreeLevel = 3;
    }
    ChildCountOf(node) = 5;
    RebuildNodeTree();
    ClickNode(node);
    pt::ClearBoxes();
    return node;
  }

  static std::vector<DrawnRow> DrawnMembers(int32_t node, int32_t count) {
    std::vector<DrawnRow> rows;
    for (int32_t r = node + 1; r <= node + 5; ++r) rows.push_back(DrawnPoints(r, count));
    return rows;
  }

  static void ExpectDrawnAsBefore(int32_t node, const std::vector<DrawnRow>& before) {
    const std::vector<DrawnRow> after = DrawnMembers(node, int32_t(before[0].size()));
    for (size_t i = 0; i < before.size(); ++i)
      for (size_t k = 0; k < before[i].size(); ++k) ExpectNear(after[i][k], before[i][k], "a ring's point");
  }

  // The middle of the node's box where the views draw it.
  static Point3 DrawnBoxMiddle(int32_t node) {
    const ElementRecord& e = ElementTable(node);
    return {e.Position.X + (e.BoundsMin.X + e.BoundsMax.X) / 2, e.Position.Y + (e.BoundsMin.Y + e.BoundsMax.Y) / 2,
            e.Position.Z + (e.BoundsMin.Z + e.BoundsMax.Z) / 2};
  }
};

const Point3 kLampPlace{70, 0, 69.5f};

// Both makers, with the rings at one place and at two: the solid stands at
// the first ring's place, and no ring moves in the views.
TEST_F(SolidPlacement, TheSolidStandsWhereItsRingsWereDrawn) {
  const struct {
    const char* what;
    bool bezier;
    std::vector<Point3> places;
  } cases[] = {
      {"立体化 of rings at one place", false, {kLampPlace}},
      {"Be立体化 of rings at one place", true, {kLampPlace}},
      {"Be立体化 of rings at two places", true, {kLampPlace, kLampPlace, {-30, 4, 20}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const int32_t node = LampOfCircles(c.places);
    const int32_t points = ToIndex(PointCountOf(node + 1));
    const std::vector<DrawnRow> before = DrawnMembers(node, points);
    Click(c.bezier ? TreeViewForm.Command14 : TreeViewForm.Command13);
    ASSERT_TRUE(Messages().empty());
    const ElementRecord& solid = ElementTable(node);
    ASSERT_EQ(solid.ElementType, c.bezier ? TypeBezierSolid : TypeSolid);
    ExpectNear(solid.Position, kLampPlace, "the solid's place");
    ExpectDrawnAsBefore(node, before);
    for (int32_t r = node + 1; r <= node + 5; ++r) ExpectNear(ElementTable(r).Position, kLampPlace, "a ring's place");
    // The box, which the fit and the object edits read, is about the rings.
    if (c.places.size() == 1) {
      const Point3 middle = DrawnBoxMiddle(node);
      EXPECT_NEAR(middle.X, kLampPlace.X, 1e-3);
      EXPECT_NEAR(middle.Z, kLampPlace.Z, 1e-3);
      EXPECT_NEAR(middle.Y, 24, 1e-3);
    }
    if (c.bezier) {  // the net's knots lie on the rings where they are drawn
      const SolidRecord& net = SolidTable(ToIndex(SolidNumberOf(node)));
      const Point3 knot = ControlGrid(ToIndex(net.FirstGridRow), 1);
      ExpectNear({knot.X + solid.Position.X, knot.Y + solid.Position.Y, knot.Z + solid.Position.Z}, before[0][0],
                 "the first knot");
    }
  }
}

// One step back takes the whole make back: each ring at its own place
// with its own points again.
TEST_F(SolidPlacement, OneStepBackGivesTheRingsTheirPlaces) {
  const int32_t node = LampOfCircles({kLampPlace, kLampPlace, {-30, 4, 20}});
  std::vector<ElementRecord> rows;
  std::vector<Point3> points;
  for (int32_t r = node + 1; r <= node + 5; ++r) {
    rows.push_back(ElementTable(r));
    for (int32_t k = 1; k <= ToIndex(PointCountOf(r)); ++k) points.push_back(PointTable(r, k));
  }
  Click(TreeViewForm.Command14);
  ASSERT_EQ(ElementTable(node).ElementType, TypeBezierSolid);
  Click(Form1.Command42);  // Redo: one step back
  EXPECT_EQ(ElementTable(node).ElementType, TypeGroup);
  size_t i = 0;
  for (int32_t r = node + 1; r <= node + 5; ++r) {
    EXPECT_TRUE(SamePoint(ElementTable(r).Position, rows[size_t(r - node - 1)].Position)) << r;
    EXPECT_EQ(ElementTable(r).ElementType, TypeElement);
    for (int32_t k = 1; k <= ToIndex(PointCountOf(r)); ++k, ++i) EXPECT_TRUE(SamePoint(PointTable(r, k), points[i]));
  }
  EXPECT_EQ(i, points.size());
}

// Rings at the origin make the solid they always made: not a bit of a point
// or a place changes but the closing copy of each ring.
TEST_F(SolidPlacement, RingsAtTheOriginKeepEveryBit) {
  const int32_t node = testing_support::AppendRingNode(5, 10);
  const int32_t points = ToIndex(PointCountOf(node + 1));
  std::vector<Point3> stored;
  for (int32_t r = node + 1; r <= node + 3; ++r)
    for (int32_t k = 1; k <= points; ++k) stored.push_back(PointTable(r, k));
  ClickNode(node);
  Click(TreeViewForm.Command14);
  ASSERT_EQ(ElementTable(node).ElementType, TypeBezierSolid);
  const Point3 origin{};
  EXPECT_EQ(std::memcmp(&ElementTable(node).Position, &origin, sizeof origin), 0);
  size_t i = 0;
  for (int32_t r = node + 1; r <= node + 3; ++r) {
    EXPECT_EQ(std::memcmp(&ElementTable(r).Position, &origin, sizeof origin), 0);
    for (int32_t k = 1; k <= points; ++k, ++i) EXPECT_EQ(std::memcmp(&PointTable(r, k), &stored[i], sizeof origin), 0);
  }
}

// 解除 gives back rows that stand where the solid stood: where it was
// made, or at the origin after 配置復帰 moved it there.
TEST_F(SolidPlacement, ReleasedRingsStayWhereTheSolidWasDrawn) {
  for (const bool reset : {false, true}) {
    SCOPED_TRACE(reset ? "after 配置復帰" : "where it was made");
    const int32_t node = LampOfCircles({kLampPlace});
    const int32_t points = ToIndex(PointCountOf(node + 1));
    Click(TreeViewForm.Command14);
    if (reset) {
      ClickNode(node);
      Click(Form1.Command72);  // 配置復帰 of the solid selected in the tree
    }
    const std::vector<DrawnRow> shown = DrawnMembers(node, points + 1);
    TreeViewForm.Show();
    ClickNode(node);
    Click(TreeViewForm.Command21);
    ASSERT_TRUE(Messages().empty());
    ASSERT_EQ(ElementTable(node + 1).ElementType, TypeElement);
    ExpectDrawnAsBefore(node, shown);
    ExpectNear(ElementTable(node + 1).Position, reset ? Point3{} : kLampPlace, "a released ring's place");
  }
}

// A Bezier solid made again when a ring is cut out of it and put back
// stays where it stood.
TEST_F(SolidPlacement, ASolidMadeAgainAfterACutStaysInPlace) {
  const int32_t node = LampOfCircles({kLampPlace});
  const int32_t points = ToIndex(PointCountOf(node + 1));
  Click(TreeViewForm.Command14);
  const std::vector<DrawnRow> shown = DrawnMembers(node, points + 1);
  Click(TreeViewForm.Command2);  // 連続移動
  ClickNode(node + 5);           // cuts the last ring: the solid is made of four
  ASSERT_EQ(ChildCountOf(node), 4);
  ExpectNear(ElementTable(node).Position, kLampPlace, "the solid of four");
  Click(TreeViewForm.Command3);  // 中止 puts the ring back: the solid of five again
  ASSERT_EQ(ChildCountOf(node), 5);
  ASSERT_EQ(ElementTable(node).ElementType, TypeBezierSolid);
  ExpectNear(ElementTable(node).Position, kLampPlace, "the solid of five");
  ExpectDrawnAsBefore(node, shown);
}

// ベジェ面化 keeps the polygon's place: the surface is drawn where the
// circle was.
TEST_F(SolidPlacement, ASurfaceStandsWhereItsPolygonWasDrawn) {
  const int32_t row = DrawCircleInTop(kLampPlace.X, kLampPlace.Z);
  RebuildNodeTree();
  const DrawnRow before = DrawnPoints(row, ToIndex(PointCountOf(row)));
  ClickNode(row);
  pt::ClearBoxes();
  Click(TreeViewForm.Command28);
  ASSERT_EQ(ElementTable(row).KindCode.str(), "PB");
  ExpectNear(ElementTable(row).Position, kLampPlace, "the surface's place");
  const DrawnRow after = DrawnPoints(row, int32_t(before.size()));
  for (size_t k = 0; k < before.size(); ++k) ExpectNear(after[k], before[k], "an outline point");
}

// 回転体 turns the profile where it is drawn about the axis at the views'
// centre: a circle drawn left of the centre in the front view becomes a
// ring solid about the axis, and one drawn across the centre is refused.
TEST_F(SolidPlacement, ARevolvedProfileTurnsWhereItIsDrawn) {
  platform::PictureBox& front = Form1.Picture2;
  const float cx = front.ScaleWidth() / 2, cy = front.ScaleHeight() / 2;
  PrimitiveDivisions = 8;
  struct Case {
    const char* what;
    float x;
    bool made;
  };
  for (const Case& c : {Case{"left of the axis", -100, true}, Case{"across the axis", 5, false}}) {
    SCOPED_TRACE(c.what);
    Click(Form1.Command44);  // 円形 in the front view
    testing_support::Press(front, platform::LeftButton, cx + c.x, cy - 30);
    testing_support::Press(front, platform::RightButton, cx + c.x, cy - 30);
    const int32_t profile = ToIndex(RowCount);
    ASSERT_EQ(MemberKindOf(profile), KindClosedPolygon);
    ASSERT_EQ(ElementTable(profile).Position.X, c.x);  // the circle keeps its place in its Position
    const int32_t m = ToIndex(PointCountOf(profile));
    const DrawnRow drawn = DrawnPoints(profile, m);
    RebuildNodeTree();
    ClickNode(profile);
    pt::ClearBoxes();
    const float rows = RowCount;
    Click(TreeViewForm.Command19);
    if (!c.made) {
      EXPECT_EQ(Messages(), (std::vector<std::string>{"閉線で表示位置不適格に付き終了",
                                                      "画面２で全点をセンターより左に置いてください。"}));
      EXPECT_EQ(RowCount, rows);
      continue;
    }
    const int32_t node = profile + 1;
    ASSERT_EQ(RowCount, node + m);
    const Point3 place = DrawnPositionOf(node + 1);
    for (int32_t k = 1; k <= m; ++k) {
      // Each ring goes round the axis through its profile point as drawn.
      const Point3 p = drawn[size_t(k - 1)];
      const float radius = std::hypot(p.X, p.Z);
      for (int32_t j = 1; j <= 8; ++j) {
        const Point3 q = PointTable(node + k, j);
        EXPECT_NEAR(std::hypot(q.X + place.X, q.Z + place.Z), radius, 1e-3) << k << "," << j;
        EXPECT_NEAR(q.Y + place.Y, p.Y, 1e-3);
      }
    }
  }
}

// The three ways the tree window takes a row and puts it after another.
enum class Carry { Cut, CopyWithChildren, CopyPaste };

struct CarryCase {
  const char* what;
  Carry how;
};
const CarryCase kCarries[] = {
    {"連続移動", Carry::Cut},
    {"子含複写 and 子含貼付", Carry::CopyWithChildren},
    {"複写/貼付", Carry::CopyPaste},
};

// Takes the row `from` and puts it after the row `to` (a row without
// children) as the tree window's command does. Returns the row it lands in.
int32_t CarryRow(Carry how, int32_t from, int32_t to) {
  TreeViewForm.Show();
  pt::Click(TreeViewForm.Option2);  // after the target, beside it
  const int32_t target = how == Carry::Cut && to > from ? to - 1 : to;  // the cut takes a row out first
  switch (how) {
    case Carry::Cut:
      pt::Click(TreeViewForm.Command2);  // 連続移動
      pt::ClickNode(TreeViewForm.TreeView1, int16_t(from));
      pt::ClickNode(TreeViewForm.TreeView1, int16_t(target));
      pt::Click(TreeViewForm.Command3);  // 中止
      break;
    case Carry::CopyWithChildren:
      pt::ClickNode(TreeViewForm.TreeView1, int16_t(from));
      pt::Click(TreeViewForm.Command4);  // 子含複写
      pt::ClickNode(TreeViewForm.TreeView1, int16_t(target));
      pt::Click(TreeViewForm.Command5);  // 子含貼付
      break;
    case Carry::CopyPaste:
      pt::Click(TreeViewForm.Command1);  // 複写/貼付
      pt::ClickNode(TreeViewForm.TreeView1, int16_t(from));
      pt::ClickNode(TreeViewForm.TreeView1, int16_t(target));
      pt::Click(TreeViewForm.Command3);
      break;
  }
  return target + 1;
}

// What moves a solid's place after it was made, its rings' stored places
// left as they were.
struct MoveCase {
  const char* what;
  void (*move)(int32_t node);
};
const MoveCase kSolidMoves[] = {
    {"配置復帰", [](int32_t node) {
       CurrentNode = float(node);
       pt::Click(Form1.Command72);
     }},
    {"物体数値変更 位置", [](int32_t node) {
       CurrentNode = float(node);
       Form37.Show();
       pt::Click(Form37.Command5);  // 数値変更
       pt::Type(Form13.Text1, "-20");
       pt::Type(Form13.Text3, "15");
       pt::Click(Form13.Command1);
     }},
};

// A ring taken out of a solid that was moved after it was made, by each
// command, lands as a plain row where the views drew it in the solid.
TEST_F(SolidPlacement, ARingTakenOutOfAMovedSolidStaysWhereItWasDrawn) {
  for (const MoveCase& m : kSolidMoves)
    for (const CarryCase& c : kCarries) {
      SCOPED_TRACE(std::string(m.what) + ", " + c.what);
      SetUp();
      const int32_t node = LampOfCircles({kLampPlace});
      const int32_t other = AddRow("Other", 2, TypeElement, 3);
      RebuildNodeTree();
      Click(TreeViewForm.Command14);  // Be立体化
      m.move(node);
      ASSERT_FALSE(SamePoint(ElementTable(node).Position, kLampPlace));
      const int32_t points = ToIndex(PointCountOf(node + 3));
      const DrawnRow shown = DrawnPoints(node + 3, points);
      const int32_t landed = CarryRow(c.how, node + 3, other);
      ASSERT_TRUE(Messages().empty());
      ASSERT_EQ(ElementTable(landed).ElementType, TypeElement);
      ASSERT_EQ(ToIndex(PointCountOf(landed)), points);
      const DrawnRow after = DrawnPoints(landed, points);
      for (size_t k = 0; k < shown.size(); ++k) ExpectNear(after[k], shown[k], "a point of the ring taken out");
      ExpectNear(ElementTable(landed).Position, ElementTable(node).Position, "the row's place, the solid's");
    }
}

// A plain row pasted among a solid's rings, by each command, joins the
// solid where it was drawn; one step back gives the model as it stood.
TEST_F(SolidPlacement, ARowPastedIntoASolidStaysWhereItWasDrawn) {
  for (const CarryCase& c : kCarries) {
    SCOPED_TRACE(c.what);
    SetUp();
    const int32_t node = LampOfCircles({kLampPlace});
    const int32_t ring = DrawCircleInTop(-30, 20);
    ElementTable(ring).Position.Y = 30;
    RebuildNodeTree();
    Click(TreeViewForm.Command14);  // Be立体化
    const int32_t points = ToIndex(PointCountOf(ring));
    const DrawnRow drawn = DrawnPoints(ring, points);
    const std::string before = testing_support::SavedModelBytes("C:\\rings.txt");
    const int32_t landed = CarryRow(c.how, ring, node + 2);
    ASSERT_TRUE(Messages().empty());
    ASSERT_EQ(ElementTable(landed).ElementType, TypeMember);
    ASSERT_EQ(ChildCountOf(node), 6);
    ExpectNear(ElementTable(landed).Position, kLampPlace, "the joined row's place, the solid's");
    const DrawnRow after = DrawnPoints(landed, points);
    for (size_t k = 0; k < drawn.size(); ++k) ExpectNear(after[k], drawn[k], "a point of the joined row");
    if (c.how != Carry::CopyWithChildren) {  // the net is made again through the joined ring where it is drawn
      const SolidRecord& net = SolidTable(ToIndex(SolidNumberOf(node)));
      const Point3 knot = ControlGrid(ToIndex(net.FirstGridRow) + 3 * (landed - node - 1), 1);
      ExpectNear({knot.X + kLampPlace.X, knot.Y + kLampPlace.Y, knot.Z + kLampPlace.Z}, drawn[0], "its first knot");
    }
    Click(Form1.Command42);  // one step back
    EXPECT_EQ(testing_support::SavedModelBytes("C:\\rings.txt"), before);
  }
}

// Rings at the origin of a solid at the origin, cut out and pasted back in,
// keep every bit of their places and points.
TEST_F(SolidPlacement, RingsAtTheOriginCarriedOutAndBackKeepEveryBit) {
  const int32_t node = testing_support::AppendRingNode(5, 10, 0, 4);  // a ring may leave four
  const int32_t other = AddRow("Other", 2, TypeElement, 3);
  RebuildNodeTree();
  ClickNode(node);
  Click(TreeViewForm.Command14);
  const int32_t points = ToIndex(PointCountOf(node + 2));
  const ElementRecord ring = ElementTable(node + 2);
  std::vector<Point3> stored;
  for (int32_t k = 1; k <= points; ++k) stored.push_back(PointTable(node + 2, k));
  const auto expectBits = [&](int32_t row, const char* what) {
    SCOPED_TRACE(what);
    EXPECT_EQ(std::memcmp(&ElementTable(row).Position, &ring.Position, sizeof(Point3)), 0);
    ASSERT_EQ(ToIndex(PointCountOf(row)), points);
    for (int32_t k = 1; k <= points; ++k)
      EXPECT_EQ(std::memcmp(&PointTable(row, k), &stored[size_t(k - 1)], sizeof(Point3)), 0) << k;
  };
  const int32_t out = CarryRow(Carry::Cut, node + 2, other);
  ASSERT_EQ(ElementTable(out).ElementType, TypeElement);
  expectBits(out, "cut out as a plain row");
  const int32_t back = CarryRow(Carry::Cut, out, node + 1);
  ASSERT_EQ(back, node + 2);
  ASSERT_EQ(ElementTable(back).ElementType, TypeMember);
  expectBits(back, "pasted back in");
}

}  // namespace
}  // namespace selkirn::testtree
