// The perspective view's full repaint: every shown row drawn as a wireframe
// through the camera (views/persp_projection.h), clone instances as their
// masters; and the red highlight of one row or solid over it. Lines are
// blue, dots take the row's colour. Bezier solids and outlines are drawn
// through their member rows and knots until their curve drawers are in
// place.
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/state.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "views/form1.h"
#include "views/persp.h"
#include "views/persp_projection.h"
#include "views/persp_rotation.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

// The largest range one call draws.
constexpr int32_t kMaxRangeRows = 300;
constexpr int kNodeRotationSlot = 5;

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
    std::vector<CameraPoint> row;
    for (int32_t j = 1; j <= m; ++j) row.push_back(projection.ToCamera(PointTable(r, j), offset));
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
// for the members that follow it, in the highlight too, so that it lies
// over the object. Lines and polygons take their own Position too, so that
// they stand where the other views show them.
void DrawRange(const PerspProjection& projection, const RangeStyle& style) {
  const int32_t first = std::max<int32_t>(PerspRangeFirst, 1);
  const int32_t last = std::min({int32_t(PerspRangeLast), ToIndex(RowCount), kLastRow, first + kMaxRangeRows - 1});
  Point3 offset{RowOffsetX, RowOffsetY, RowOffsetZ};
  for (int32_t r = first; r <= last; ++r) {
    const ElementRecord& e = ElementTable(r);
    const int16_t type = e.ElementType;
    const int kind = ToIndex(MemberKindOf(r));
    if (type == TypeElement || type == TypeSolid || type == TypeBezierSolid ||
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

// Rows first..last, which the range then names.
void DrawRows(int32_t first, int32_t last, const PerspProjection& projection, const RangeStyle& style) {
  PerspRangeFirst = int16_t(first);
  PerspRangeLast = int16_t(std::min(last, int32_t(INT16_MAX)));
  DrawRange(projection, style);
}

Point3 ObjectRotation() { return {ObjectRotationX, ObjectRotationY, ObjectRotationZ}; }

bool IsShown(const ElementRecord& e) { return e.DisplayState == DisplayShown || e.DisplayState == DisplayReference; }

// One row of the walk; returns the last row it drew (a solid's last member).
// The repaint's drawer turns every row by the object rotation alone.
int32_t DrawWalkRow(int32_t r, const PerspProjection& projection) {
  const ElementRecord& e = ElementTable(r);
  if (!IsShown(e)) return r;
  if (e.ElementType == TypeSolid || e.ElementType == TypeBezierSolid || e.ElementType == TypeMapFace) {
    const int32_t last = std::min(r + std::max(ToIndex(ChildCountOf(r)), 0), ToIndex(RowCount));
    DrawRows(r, last, projection, RangeStyle{});
    return e.ElementType == TypeMapFace ? r : last;
  }
  if (e.ElementType == TypeElement) DrawRows(r, r, projection, RangeStyle{});
  return r;
}

// A clone instance drawn as its master, or as the rows of a group or
// map-face master's subtree, at the instance's place and display state;
// every row gets its own values back.
void DrawCloneInstance(int32_t instance, const PerspProjection& projection) {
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
    const int32_t drawn = DrawWalkRow(r, projection);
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
  const PerspProjection projection(ObjectRotation());
  const int32_t last = std::min(ToIndex(RowCount), kLastRow);
  for (int32_t r = 2; r <= last; ++r) {
    if (ElementTable(r).CloneMark == kCloneInstance) {
      DrawCloneInstance(r, projection);
      continue;
    }
    r = DrawWalkRow(r, projection);
  }
}

void HighlightElementPersp(double rowValue) {
  const int32_t row = ToIndex(rowValue);
  Form1.Picture4.DrawMode = platform::DrawCopyPen;
  if (!IsModelRow(row)) return;
  const RangeStyle red{true, platform::RGB(255, 0, 0)};
  const int16_t type = ElementTable(row).ElementType;
  // The highlight turns a solid by its node's rotation as well.
  if (type == TypeSolid || type == TypeBezierSolid || type == TypeMapFace) {
    const int32_t last = std::min(row + std::max(ToIndex(ChildCountOf(row)), 0), ToIndex(RowCount));
    const Point3 turn = NodeRotationOf(row), base = ObjectRotation();
    DrawRows(row, last, PerspProjection({base.X + turn.X, base.Y + turn.Y, base.Z + turn.Z}), red);
    return;
  }
  if (type == TypeElement) DrawRows(row, row, PerspProjection(ObjectRotation()), red);
}

}  // namespace selkirn
