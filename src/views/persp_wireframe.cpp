// The perspective view's full repaint: every shown row drawn as a wireframe
// through the camera, clone instances as their masters; and the red
// highlight of one row or solid over it.
//
// Each point is placed by its row, turned by the object rotation, taken
// into the camera (the depth axis reversed), kept only in front of the
// picture plane (a line crossing it is cut there), projected with the
// centre of projection at depth -ProjectionDistance and zoomed about the
// picture's centre by ProjectionZoom. Lines are blue, dots take the row's
// colour. Bezier solids and outlines are drawn through their member rows
// and knots until their curve drawers are in place.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/state.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "views/form1.h"
#include "views/persp.h"
#include "views/persp_rotation.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

// The largest range one call draws.
constexpr int32_t kMaxRangeRows = 300;
constexpr int kNodeRotationSlot = 5;

struct CameraPoint {
  float x = 0, y = 0, z = 0;
  bool Visible() const { return z > 0; }
};

// A rotation as a matrix, p' = M p, worked out once per call instead of a
// sine and a cosine per point and axis.
struct Turn {
  double m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  // About axis 0 (X), 1 (Y) or 2 (Z) by the given degrees, as the point
  // rotations turn: the pair after the axis in cyclic order.
  static Turn About(int axis, double degrees) {
    Turn t;
    const double r = degrees * 0.017453292519943295, c = std::cos(r), s = std::sin(r);
    const int u = (axis + 1) % 3, v = (axis + 2) % 3;
    t.m[u][u] = c, t.m[u][v] = -s;
    t.m[v][u] = s, t.m[v][v] = c;
    return t;
  }
  // This turn after `first`.
  Turn After(const Turn& first) const {
    Turn t;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) t.m[i][j] = m[i][0] * first.m[0][j] + m[i][1] * first.m[1][j] + m[i][2] * first.m[2][j];
    return t;
  }
  void Apply(double& x, double& y, double& z) const {
    const double a = x, b = y, c = z;
    x = m[0][0] * a + m[0][1] * b + m[0][2] * c;
    y = m[1][0] * a + m[1][1] * b + m[1][2] * c;
    z = m[2][0] * a + m[2][1] * b + m[2][2] * c;
  }
};

// One call's view of the camera and the picture.
class PerspProjection {
 public:
  explicit PerspProjection(const Point3& rotation)
      : picture_(Form1.Picture4),
        cx_(float(picture_.ScaleWidth() / 2)),
        cy_(float(picture_.ScaleHeight() / 2)),
        f_(ProjectionDistance),
        k_(ProjectionZoom),
        // The object turns about Z, then X, then Y; the camera about X, Y
        // and Z by the negated view angles.
        object_(Turn::About(1, rotation.Y).After(Turn::About(0, rotation.X)).After(Turn::About(2, rotation.Z))),
        camera_(Turn::About(2, -ViewAngleZ).After(Turn::About(1, -ViewAngleY)).After(Turn::About(0, -ViewAngleX))) {}

  // A point of a row placed by `offset` (already scaled), into the camera.
  CameraPoint ToCamera(const Point3& p, const Point3& offset) const {
    double x = WorldScale * p.X + offset.X, y = WorldScale * p.Y + offset.Y, z = WorldScale * p.Z + offset.Z;
    object_.Apply(x, y, z);
    x -= WorldScale * EyeX;
    y -= WorldScale * EyeY;
    z = WorldScale * EyeZ - z;
    camera_.Apply(x, y, z);
    return {float(x), float(y), float(z)};
  }

  // The picture pixel of a point at or in front of the picture plane.
  ScreenPoint Project(const CameraPoint& q) const {
    const double d = f_ + q.z;
    const float X = float(cx_ + f_ * q.x / d), Y = float(cy_ - f_ * q.y / d);
    return {float(cx_ + k_ * (X - cx_)), float(cy_ - k_ * (cy_ - Y))};
  }

  platform::PictureBox& Picture() const { return picture_; }

 private:
  platform::PictureBox& picture_;
  float cx_, cy_;
  double f_, k_;
  Turn object_, camera_;
};

// The points of a chain kept by the depth rule, crossings of the picture
// plane included, in the order of the chain.
void Retain(const std::vector<CameraPoint>& q, bool closed, std::vector<CameraPoint>& kept) {
  kept.clear();
  const size_t m = q.size();
  const size_t segments = closed ? m : (m == 0 ? 0 : m - 1);
  for (size_t s = 0; s < segments; ++s) {
    const CameraPoint& a = q[s];
    const CameraPoint& b = q[(s + 1) % m];
    if (a.Visible()) kept.push_back(a);
    if (a.Visible() != b.Visible()) {
      const float t = a.z / (a.z - b.z);
      kept.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, 0});
    }
  }
  if (!closed && m > 0 && q[m - 1].Visible()) kept.push_back(q[m - 1]);
}

void DrawChain(const PerspProjection& projection, const std::vector<CameraPoint>& chain, bool closed,
               platform::Color colour) {
  static std::vector<CameraPoint> kept;  // one drawing at a time
  Retain(chain, closed, kept);
  if (kept.empty()) return;
  platform::PictureBox& picture = projection.Picture();
  const size_t lines = closed ? kept.size() : kept.size() - 1;
  for (size_t i = 0; i < lines; ++i) {
    const ScreenPoint a = projection.Project(kept[i]), b = projection.Project(kept[(i + 1) % kept.size()]);
    picture.Line(a.X, a.Y, b.X, b.Y, colour);
  }
}

platform::Color ColourOf(const Colour3& c) {
  auto channel = [](float v) { return int(std::clamp(std::nearbyint(double(v)), 0.0, 255.0)); };
  return platform::RGB(channel(c.R), channel(c.G), channel(c.B));
}

// How one call draws its range.
struct RangeStyle {
  bool colouredTwin = false;  // the highlight's rules
  platform::Color line = platform::RGB(0, 0, 255);
};

const std::vector<CameraPoint>& RowInCamera(const PerspProjection& projection, int32_t r, const Point3& offset) {
  static std::vector<CameraPoint> points;  // one drawing at a time
  points.clear();
  for (int32_t j = 1; j <= PointSlotsOf(r); ++j) points.push_back(projection.ToCamera(PointTable(r, j), offset));
  return points;
}

// A solid's members as rings or rows, with the column lines through point j
// of each member; the first member's kind and point count hold for all.
void DrawMemberGrid(const PerspProjection& projection, int32_t node, int32_t last, const Point3& offset,
                    const RangeStyle& style) {
  const int32_t members = std::min(std::max(ToIndex(ChildCountOf(node)), 0), last - node);
  if (members < 1) return;
  const int kind = ToIndex(MemberKindOf(node + 1));
  if (kind != KindOpenLine && kind != KindClosedPolygon) return;
  const int32_t m = PointSlotsOf(node + 1);
  std::vector<std::vector<CameraPoint>> rows;
  for (int32_t r = node + 1; r <= node + members; ++r) {
    const Point3 own = style.colouredTwin ? Point3{WorldScale * ElementTable(r).Position.X,
                                                   WorldScale * ElementTable(r).Position.Y,
                                                   WorldScale * ElementTable(r).Position.Z}
                                          : offset;
    std::vector<CameraPoint> row;
    for (int32_t j = 1; j <= m; ++j) row.push_back(projection.ToCamera(PointTable(r, j), own));
    DrawChain(projection, row, kind == KindClosedPolygon, style.line);
    rows.push_back(std::move(row));
  }
  for (int32_t j = 0; j < m; ++j) {
    std::vector<CameraPoint> column;
    for (const auto& row : rows) column.push_back(row[size_t(j)]);
    DrawChain(projection, column, false, style.line);
  }
}

// Rows PerspRangeFirst..PerspRangeLast (at most 300) as the range drawer
// draws them; a row's offset is its own for elements and nodes, the node's
// for the members that follow it (the coloured twin: always its own). Lines
// and polygons take their own Position too, so that they stand where the
// other views show them.
void DrawRange(const Point3& rotation, const RangeStyle& style) {
  const int32_t first = std::max<int32_t>(PerspRangeFirst, 1);
  const int32_t last = std::min({int32_t(PerspRangeLast), ToIndex(RowCount), kLastRow, first + kMaxRangeRows - 1});
  const PerspProjection projection(rotation);
  Point3 offset{RowOffsetX, RowOffsetY, RowOffsetZ};
  for (int32_t r = first; r <= last; ++r) {
    const ElementRecord& e = ElementTable(r);
    const int16_t type = e.ElementType;
    const int kind = ToIndex(MemberKindOf(r));
    if (style.colouredTwin || type == TypeElement || type == TypeSolid || type == TypeBezierSolid ||
        type == TypeMapFace || type == TypeMapFaceBezier) {
      offset = {WorldScale * e.Position.X, WorldScale * e.Position.Y, WorldScale * e.Position.Z};
      RowOffsetX = offset.X, RowOffsetY = offset.Y, RowOffsetZ = offset.Z;
    }
    if (type == TypeElement) {
      if (kind == KindPointSet) {
        for (const CameraPoint& q : RowInCamera(projection, r, offset))
          if (q.Visible()) {
            const ScreenPoint s = projection.Project(q);
            projection.Picture().PSet(s.X, s.Y, ColourOf(e.Colour));
          }
      } else if (kind == KindOpenLine || kind == KindClosedPolygon ||
                 (kind == KindBezierOutline && !style.colouredTwin)) {
        DrawChain(projection, RowInCamera(projection, r, offset), kind != KindOpenLine, style.line);
      }
    } else if (type == TypeSolid || type == TypeBezierSolid || (style.colouredTwin && type == TypeMapFace)) {
      DrawMemberGrid(projection, r, last, offset, style);
    }
  }
}

Point3 NodeRotationOf(int32_t row) { return PointTable(row, kNodeRotationSlot); }

// Draws rows first..last with the object rotation turned by `delta` for
// this call only.
void DrawRangeTurned(int32_t first, int32_t last, const Point3& delta, const RangeStyle& style) {
  const int16_t savedFirst = PerspRangeFirst, savedLast = PerspRangeLast;
  PerspRangeFirst = int16_t(first);
  PerspRangeLast = int16_t(std::min(last, int32_t(INT16_MAX)));
  const Point3 rotation = style.colouredTwin
                              ? Point3{ObjectRotationX + delta.X, ObjectRotationY + delta.Y, ObjectRotationZ + delta.Z}
                              : Point3{ObjectRotationX, ObjectRotationY, ObjectRotationZ};
  DrawRange(rotation, style);
  PerspRangeFirst = savedFirst;
  PerspRangeLast = savedLast;
}

bool IsShown(const ElementRecord& e) { return e.DisplayState == DisplayShown || e.DisplayState == DisplayReference; }

// One row of the walk; returns the last row it drew (a solid's last member).
int32_t DrawWalkRow(int32_t r) {
  const ElementRecord& e = ElementTable(r);
  if (!IsShown(e)) return r;
  if (e.ElementType == TypeSolid || e.ElementType == TypeBezierSolid || e.ElementType == TypeMapFace) {
    const int32_t last = std::min(r + std::max(ToIndex(ChildCountOf(r)), 0), ToIndex(RowCount));
    DrawRangeTurned(r, last, NodeRotationOf(r), RangeStyle{});
    PerspRangeFirst = int16_t(r);
    PerspRangeLast = int16_t(std::min(last, int32_t(INT16_MAX)));
    return e.ElementType == TypeMapFace ? r : last;
  }
  if (e.ElementType == TypeElement) {
    DrawRangeTurned(r, r, {}, RangeStyle{});
    PerspRangeFirst = PerspRangeLast = int16_t(std::min(r, int32_t(INT16_MAX)));
  }
  return r;
}

// A clone instance drawn as its master, or as the rows of a group or
// map-face master's subtree, at the instance's place and display state;
// every row gets its own values back.
void DrawCloneInstance(int32_t instance) {
  const int32_t master = CloneMasterOf(instance, RowOneLink::Refuse);
  if (master == 0) return;
  const ElementRecord& inst = ElementTable(instance);
  const int16_t type = ElementTable(master).ElementType;
  const bool subtree = type == TypeGroup || type == TypeMapFace;
  const int16_t level = ElementTable(master).TreeLevel;
  const int32_t last = ToIndex(RowCount);
  for (int32_t r = master; r <= last; ++r) {
    ElementRecord& row = ElementTable(r);
    const Point3 savedPosition = row.Position;
    const int16_t savedDisplay = row.DisplayState;
    row.Position = inst.Position;
    row.DisplayState = inst.DisplayState;
    const int32_t drawn = DrawWalkRow(r);
    row.Position = savedPosition;
    row.DisplayState = savedDisplay;
    if (!subtree) return;
    r = std::max(r, drawn);
    if (r >= last || ElementTable(r + 1).TreeLevel <= level) return;
  }
}

}  // namespace

void RedrawPerspView() {
  platform::PictureBox& picture = Form1.Picture4;
  picture.DrawMode = platform::DrawCopyPen;
  picture.Cls();
  const int32_t last = std::min(ToIndex(RowCount), kLastRow);
  for (int32_t r = 2; r <= last; ++r) {
    if (ElementTable(r).CloneMark == kCloneInstance) {
      DrawCloneInstance(r);
      continue;
    }
    r = DrawWalkRow(r);
  }
}

void HighlightElementPersp(double rowValue) {
  const int32_t row = ToIndex(rowValue);
  Form1.Picture4.DrawMode = platform::DrawCopyPen;
  if (!IsModelRow(row)) return;
  const RangeStyle red{true, platform::RGB(255, 0, 0)};
  const int16_t type = ElementTable(row).ElementType;
  if (type == TypeSolid || type == TypeBezierSolid || type == TypeMapFace) {
    const int32_t last = std::min(row + std::max(ToIndex(ChildCountOf(row)), 0), ToIndex(RowCount));
    DrawRangeTurned(row, last, NodeRotationOf(row), red);
    return;
  }
  if (type == TypeElement) DrawRangeTurned(row, row, {}, red);
}

}  // namespace selkirn
