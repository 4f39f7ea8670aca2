// The redraws of a fixed mixed model keep their pictures: a checksum of the
// three orthographic pictures and of the perspective picture, recorded from
// the straightforward drawing code, must not move when the drawing is made
// faster.
#include <cstdint>

#include "views/form1.h"
#include "views/ortho_redraw.h"
#include "views/view_mapping.h"
#include "views/persp.h"
#include "view_fixture.h"

namespace selkirn::testviews {
namespace {

// FNV-1a over the pixels of the pictures, in order.
uint64_t Checksum(std::initializer_list<const platform::PictureBox*> pictures) {
  uint64_t h = 1469598103934665603ull;
  for (const platform::PictureBox* p : pictures)
    for (uint32_t px : p->Pixels())
      for (int b = 0; b < 4; ++b) h = (h ^ ((px >> (8 * b)) & 0xFF)) * 1099511628211ull;
  return h;
}

// A small deterministic generator, so the model is the same on every run.
struct Lcg {
  uint32_t s = 12345;
  uint32_t Next() { return s = s * 1664525u + 1013904223u; }
  float Uniform(float lo, float hi) { return lo + (hi - lo) * float(Next() >> 8) / float(1 << 24); }
};

// 600 rows of every element kind (without Bezier outlines when `plain`), shown, reference and hidden, with points
// near the centre, across the pictures' edges and far outside them (every 50th row as far as `far`).
void BuildMixedModel(bool plain = false, float far = 1e6f) {
  Lcg g;
  const float kinds[] = {KindPointSet, KindOpenLine, KindClosedPolygon, float(plain ? KindOpenLine : KindBezierOutline)};
  const int16_t states[] = {DisplayShown, DisplayShown, DisplayReference, DisplayHidden};
  for (int i = 0; i < 600; ++i) {
    const float spread = i % 50 == 0 ? far : i % 7 == 0 ? 400.0f : 120.0f;
    const int n = 1 + int(g.Next() % 40);
    std::vector<Point3> points;
    for (int k = 0; k < n; ++k)
      points.push_back({g.Uniform(-spread, spread), g.Uniform(-spread, spread), g.Uniform(-spread, spread)});
    const int32_t r = int32_t(RowCount) + 1;
    RowCount = float(r);
    ElementRecord& e = ElementTable(r);
    e = ElementRecord{};
    e.ElementType = TypeElement;
    e.TreeLevel = 2;
    e.DisplayState = states[g.Next() % 4];
    e.Position = {g.Uniform(-60, 60), g.Uniform(-60, 60), g.Uniform(-60, 60)};
    MemberKindOf(r) = kinds[g.Next() % 4];
    PointCountOf(r) = float(n);
    for (int k = 0; k < n; ++k) PointTable(r, k + 1) = points[size_t(k)];
  }
}

struct ChecksumCase {
  float zoom, panX, panY, panZ;
  uint64_t ortho, persp;
};

TEST_F(ViewTest, TheRedrawsOfAFixedModelKeepTheirPictures) {
  BuildMixedModel();
  CursorXTop = 50, CursorYTop = 60, CursorXFront = 100, CursorYFront = 10, CursorXSide = 300, CursorYSide = 200;
  const ChecksumCase cases[] = {
      {1.0f, 0, 0, 0, 14614160683882811702ull, 5727341395674331134ull},
      {2.75f, 13.5f, -7.25f, 40.0f, 17244760721377051734ull, 5727341395674331134ull},
      {0.3f, -100, 50, 0.5f, 17570134610280746966ull, 5727341395674331134ull},
  };
  for (const ChecksumCase& c : cases) {
    SCOPED_TRACE(c.zoom);
    ViewZoom = c.zoom;
    ViewPanX = c.panX, ViewPanY = c.panY, ViewPanZ = c.panZ;
    RedrawOrthoViews();
    EXPECT_GT(CountNonWhite(Form1.Picture1), 1000);
    EXPECT_EQ(Checksum({&Form1.Picture1, &Form1.Picture2, &Form1.Picture3}), c.ortho);
    RedrawPerspView();
    EXPECT_GT(CountNonWhite(Form1.Picture4), 1000);  // the model is in view
    EXPECT_EQ(Checksum({&Form1.Picture4}), c.persp);
  }
}

// What a redraw of the three views leaves: pictures, pens and shared state.
std::vector<double> AfterRedraw() {
  std::vector<double> out{RowOffsetX, RowOffsetY, RowOffsetZ, CurrentPointCount, CursorModelX, CursorModelY, CursorModelZ};
  for (int k = 0; k < 3; ++k) {
    const ViewDescriptor& v = *AllViews()[k];
    const platform::PictureBox& p = v.Picture();
    out.insert(out.end(), {v.fromX, v.fromY, v.toX, v.toY, v.crossX, v.crossY, v.centreX, p.CurrentX, p.CurrentY,
                           double(p.DrawMode), double(Checksum({&p}))});
  }
  return out;
}

// Plain element rows are drawn three views at once: the same pictures and
// state as the views drawn one by one, whichever row comes last.
TEST_F(ViewTest, TheThreeViewsAtOnceLeaveWhatTheyLeaveOneByOne) {
  BuildMixedModel(true);
  CursorXTop = 50, CursorYTop = 60, CursorXFront = 100, CursorYFront = 10, CursorXSide = 300, CursorYSide = 200;
  const std::pair<float, float> lastRows[] = {
      {KindClosedPolygon, 5}, {KindOpenLine, 1}, {KindPointSet, 0}, {KindPointSet, 3}, {KindBezierOutline, 4}};
  for (auto [kind, points] : lastRows) {
    SCOPED_TRACE(kind);
    const int32_t r = AddElement(kind, {{1, 2, 3}, {40, -5, 9}, {-30, 20, 1}, {7, 7, 7}, {0, 90, -9}}, {3, 4, 5});
    PointCountOf(r) = points;
    AddElement(KindClosedPolygon, {{1, 1, 1}, {50, 50, 50}}, {}, DisplayHidden);
    RedrawOrthoViews();
    const std::vector<double> together = AfterRedraw();
    EXPECT_GT(CountNonWhite(Form1.Picture2), 1000);
    RowOffsetX = RowOffsetY = RowOffsetZ = CurrentPointCount = CursorModelX = CursorModelY = CursorModelZ = -7;
    for (int k = 0; k < 3; ++k) RedrawOrthoView(*AllViews()[k]);
    EXPECT_EQ(AfterRedraw(), together);
  }
}

// What the perspective redraw leaves: its picture, its pen and the range and
// placement of the last row it drew.
std::vector<double> AfterPerspRedraw() {
  const platform::PictureBox& p = Form1.Picture4;
  return {RowOffsetX, RowOffsetY, RowOffsetZ, double(PerspRangeFirst), double(PerspRangeLast), p.CurrentX, p.CurrentY,
          double(p.DrawMode)};
}

// Plain element rows, whichever row comes last (a drawn row, a hidden one,
// one with too few points to draw): the perspective picture and the state
// the redraw leaves stay as they were.
TEST_F(ViewTest, ThePerspectiveOfPlainRowsKeepsItsPictureAndState) {
  BuildMixedModel(true, 3000);  // the far rows reach behind the eye
  EyeX = 100, EyeY = 300, EyeZ = 900;
  const float kinds[] = {KindPointSet, KindOpenLine, KindClosedPolygon};
  const int16_t states[] = {DisplayShown, DisplayReference, DisplayShown, DisplayHidden, DisplayShown};
  for (int32_t r = 1; r <= int32_t(RowCount); ++r) {  // dots of many colours among the lines
    MemberKindOf(r) = kinds[r % 3];
    ElementTable(r).DisplayState = states[r % 5];
    ElementTable(r).Colour = {float(r * 37 % 256), float(r * 101 % 256), float(r * 13 % 256)};
  }
  struct LastRow {
    float kind, points;
    int16_t state;
    std::vector<double> after;
  };
  // The picture is the same for every last row: they lie where earlier rows have drawn already.
  constexpr uint64_t kPicture = 3030787063121502597ull;
  const LastRow cases[] = {
      {KindClosedPolygon, 5, DisplayShown, {3, 4, 5, 602, 602, 129.1051025390625, -93.054069519042969, 13}},
      {KindOpenLine, 1, DisplayShown, {3, 4, 5, 603, 603, 129.1051025390625, -93.054069519042969, 13}},
      {KindPointSet, 3, DisplayReference, {3, 4, 5, 604, 604, 108.68802642822266, -104.53211975097656, 13}},
      {KindClosedPolygon, 4, DisplayHidden, {3, 4, 5, 604, 604, 108.68802642822266, -104.53211975097656, 13}},
  };
  for (const LastRow& c : cases) {
    SCOPED_TRACE(c.kind);
    const int32_t r = AddElement(c.kind, {{1, 2, 3}, {40, -5, 9}, {-30, 20, 1}, {7, 7, 7}, {0, 90, -9}}, {3, 4, 5});
    PointCountOf(r) = c.points;
    ElementTable(r).DisplayState = c.state;
    RowOffsetX = RowOffsetY = RowOffsetZ = -7;
    PerspRangeFirst = PerspRangeLast = -7;
    RedrawPerspView();
    EXPECT_GT(CountNonWhite(Form1.Picture4), 1000);
    const std::vector<double> after = AfterPerspRedraw();
    EXPECT_EQ(Checksum({&Form1.Picture4}), kPicture);
    EXPECT_EQ(after, c.after);
  }
}

}  // namespace
}  // namespace selkirn::testviews
