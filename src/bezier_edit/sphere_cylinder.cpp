// The Bezier sphere and cylinder makers and their arc-built nets.
//
// Index of this file:
// [SECTION] Turning points
// [SECTION] Sphere net
// [SECTION] Cylinder net
// [SECTION] Makers
#include "bezier_edit/sphere_cylinder.h"

#include <algorithm>
#include <cmath>

#include "bezier_edit/bezier_solid_rows.h"
#include "creation/creation_state.h"
#include "geometry/net_arrays.h"
#include "geometry/rotation.h"
#include "model/state.h"

namespace selkirn {

namespace {

//-----------------------------------------------------------------------------
// [SECTION] Turning points
//-----------------------------------------------------------------------------

constexpr double kDegree = 0.017453292519943278;

struct Vec {
  double v[3];
  double& operator[](int a) { return v[a]; }
  double operator[](int a) const { return v[a]; }
};

Vec Along(double s, const Vec& d, double t = 0, const Vec& e = {}) {
  return {{s * d[0] + t * e[0], s * d[1] + t * e[1], s * d[2] + t * e[2]}};
}

// p turned about one model axis (0 X, 1 Y, 2 Z) by `angle` degrees, as the
// point rotation turns it.
Vec Turned(Vec p, int axis, double angle) {
  RotatePointZXY(p[0], p[1], p[2], axis == 0 ? angle : 0.0, axis == 1 ? angle : 0.0, axis == 2 ? angle : 0.0);
  return p;
}

void PutNet(int row, int column, const Vec& p) {
  NetFullX(row, column) = static_cast<float>(p[0]);
  NetFullY(row, column) = static_cast<float>(p[1]);
  NetFullZ(row, column) = static_cast<float>(p[2]);
}
Vec NetPoint(int row, int column) { return {{NetFullX(row, column), NetFullY(row, column), NetFullZ(row, column)}}; }

// Handle factor of a circular arc of `angle` degrees: tan(angle / 3).
double ArcHandleFactor(double angle) {
  const double third = angle * kDegree / 3;
  return std::sin(third) / std::cos(third);
}

//-----------------------------------------------------------------------------
// [SECTION] Sphere net
//-----------------------------------------------------------------------------

// How a view's sphere lies: its first pole along `pole`, the first
// meridian's handles along `handle`; the meridian steps turn about one axis
// and the rings about the polar axis; a ring's radius is read from one
// coordinate of its first point and its first handle leaves along another.
struct SphereLie {
  Vec pole, handle;
  int meridianAxis;
  double meridianSign;
  int radiusAxis;
  double radiusSign;
  int ringHandleAxis;
  double ringHandleSign;
  int ringAxis;
};

const SphereLie& LieOf(OrthoView view) {
  static const SphereLie lies[3] = {
      {{{0, 1, 0}}, {{-1, 0, 0}}, 2, +1, 0, -1, 2, +1, 1},  // top: poles on Y
      {{{0, 0, 1}}, {{-1, 0, 0}}, 1, -1, 0, -1, 1, -1, 2},  // front: poles on Z
      {{{1, 0, 0}}, {{0, 0, 1}}, 1, -1, 2, +1, 1, -1, 0},   // side: poles on X
  };
  return lies[static_cast<int>(view) - 1];
}

// Column 1: the half meridian from pole to pole, knots every `angle`.
void BuildSphereMeridian(const SphereLie& lie, double r, double angle, double t, int rows) {
  const double h = r * t;
  const Vec p1 = Along(r, lie.pole), p2 = Along(r, lie.pole, h, lie.handle), p3 = Along(r, lie.pole, -h, lie.handle);
  PutNet(1, 1, p1);
  PutNet(2, 1, p2);
  PutNet(rows - 1, 1, Along(-r, lie.pole, h, lie.handle));
  PutNet(rows, 1, Along(-r, lie.pole));
  float turn = 0;  // accumulated as the single-precision angle it stands for
  for (int m = 1, row = 2; m <= (rows - 1) / 3 - 1; ++m, row += 3) {
    turn = static_cast<float>(turn + lie.meridianSign * angle);
    PutNet(row + 1, 1, Turned(p3, lie.meridianAxis, turn));
    PutNet(row + 2, 1, Turned(p1, lie.meridianAxis, turn));
    PutNet(row + 3, 1, Turned(p2, lie.meridianAxis, turn));
  }
}

// Row i: the circle of its column-1 point about the polar axis.
void BuildSphereRing(const SphereLie& lie, int i, double angle, double t, int columns) {
  const Vec q1 = NetPoint(i, 1);
  const double hr = lie.radiusSign * q1[lie.radiusAxis] * t;
  Vec q2 = q1, q3 = q1;
  q2[lie.ringHandleAxis] = lie.ringHandleSign * hr;
  q3[lie.ringHandleAxis] = -lie.ringHandleSign * hr;
  PutNet(i, 2, q2);
  PutNet(i, columns - 1, q3);
  float turn = 0;
  for (int j = 1, col = 2; j <= (columns - 1) / 3 - 1; ++j, col += 3) {
    turn = static_cast<float>(turn + angle);
    PutNet(i, col + 1, Turned(q3, lie.ringAxis, turn));
    PutNet(i, col + 2, Turned(q1, lie.ringAxis, turn));
    PutNet(i, col + 3, Turned(q2, lie.ringAxis, turn));
  }
}

}  // namespace

void BuildBezierSphereNet(OrthoView view, double r, double angle, int rows, int columns) {
  const SphereLie& lie = LieOf(view);
  const double t = ArcHandleFactor(angle);
  BuildSphereMeridian(lie, r, angle, t, rows);
  for (int i = 1; i <= rows; ++i) PutNet(i, columns, NetPoint(i, 1));
  for (int c = 2; c < columns; ++c) {
    PutNet(1, c, NetPoint(1, 1));
    PutNet(rows, c, NetPoint(rows, 1));
  }
  for (int i = 2; i < rows; ++i) BuildSphereRing(lie, i, angle, t, columns);
}

void BuildBezierSphereNetTop(double r, double angle, int rows, int columns) {
  BuildBezierSphereNet(OrthoView::Top, r, angle, rows, columns);
}
void BuildBezierSphereNetFront(double r, double angle, int rows, int columns) {
  BuildBezierSphereNet(OrthoView::Front, r, angle, rows, columns);
}
void BuildBezierSphereNetSide(double r, double angle, int rows, int columns) {
  BuildBezierSphereNet(OrthoView::Side, r, angle, rows, columns);
}

//-----------------------------------------------------------------------------
// [SECTION] Cylinder net
//-----------------------------------------------------------------------------

namespace {

// How a view's cylinder lies: its axis, the direction of its first knot
// from the axis and of that knot's first handle.
struct CylinderLie {
  int axis;
  Vec radial, tangent;
};

const CylinderLie& CylinderLieOf(int16_t view) {
  static const CylinderLie lies[3] = {
      {1, {{-1, 0, 0}}, {{0, 0, 1}}},   // top: about Y
      {2, {{-1, 0, 0}}, {{0, -1, 0}}},  // front: about Z
      {0, {{0, 0, 1}}, {{0, -1, 0}}},   // side: about X
  };
  return lies[std::clamp<int16_t>(view, 1, 3) - 1];
}

}  // namespace

// Row 1 at the height h, the knot rows h / m apart down to 0, the handle
// rows at the thirds between: straight sides.
void BuildBezierCylinderNet(int16_t view, double r, double step, double h, int heightDivisions, int& rows,
                            int& columns) {
  const CylinderLie& lie = CylinderLieOf(view);
  const double length = 0.98 * r * ArcHandleFactor(step);
  const int n = static_cast<int>(std::lround(360.0 / step));
  rows = 3 * heightDivisions + 1;
  columns = 3 * n + 1;
  const double d = h / (3.0 * heightDivisions);
  Vec p1 = Along(r, lie.radial);
  p1[lie.axis] = h;
  const Vec p2 = Along(1, p1, length, lie.tangent), p3 = Along(1, p1, -length, lie.tangent);
  PutNet(1, 1, p1);
  PutNet(1, 2, p2);
  PutNet(1, 3 * n, p3);
  PutNet(1, columns, p1);
  float turn = 0;
  for (int i = 1; i <= n - 1; ++i) {
    turn = static_cast<float>(turn + step);
    PutNet(1, 3 * i, Turned(p3, lie.axis, turn));
    PutNet(1, 3 * i + 1, Turned(p1, lie.axis, turn));
    PutNet(1, 3 * i + 2, Turned(p2, lie.axis, turn));
  }
  for (int i = 2; i <= rows; ++i)
    for (int c = 1; c <= columns; ++c) {
      Vec p = NetPoint(1, c);
      p[lie.axis] = h - (i - 1) * d;
      PutNet(i, c, p);
    }
}

//-----------------------------------------------------------------------------
// [SECTION] Makers
//-----------------------------------------------------------------------------

namespace {

constexpr int kMaxDivisions = 48;  // the most the settings window allows

// The node and its seven member rings copied from the template.
float AppendTemplateSolid(const SolidNodeValues& values, const char* memberName) {
  const float s = TakeSolidNumber();
  const int32_t node = AppendSolidNodeRow(values, kTemplateRings, s);
  MarkSolidMemberRows(node + 1, kTemplateRings, memberName, s, kTemplateRingPoints);
  for (int k = 1; k <= kTemplateRings; ++k)
    for (int p = 1; p <= kTemplateRingPoints; ++p) PointTable(node + k, p) = PrimitiveTemplate(k, p);
  CommitAppendedRows(ToIndex(ChildCountOf(node)));
  return s;
}

OrthoView SphereView(int16_t view) {
  return view == 1 ? OrthoView::Top : view == 2 ? OrthoView::Front : OrthoView::Side;
}

}  // namespace

bool MakeBezierSphereArcs(int16_t view) {
  // The meridian needs whole segments from pole to pole: an odd count of
  // divisions is made with one more.
  int n = std::clamp<int>(PrimitiveDivisions, 4, kMaxDivisions);
  if (n % 2 == 1) ++n;
  const double a = 360.0 / n;
  const int rows = n / 2 * 3 + 1, columns = 3 * n + 1;
  if (!AppendedSolidFits(kTemplateRings, rows)) return false;
  if (PrimitiveDivisions < 4) PrimitiveDivisions = 4;
  const float s = AppendTemplateSolid({"ベジェ球体", "ベジェ球体", kKindBezierSolid, KindBezierSphereNode, {180, 180, 180}},
                                      "kyuu");
  BuildBezierSphereNet(SphereView(view), TemplateRadius, a, rows, columns);
  NewSolidRows = static_cast<float>(rows);
  NewSolidColumns = static_cast<float>(columns);
  StoreSolidNet(s, NetFullX, NetFullY, NetFullZ, 5, 5);
  return true;
}

bool MakeBezierCylinder(int16_t view) {
  const int n = std::clamp<int>(PrimitiveDivisions, 4, kMaxDivisions);
  const int m = std::clamp<int>(CylinderHeightDivisions, 1, 6);
  if (!AppendedSolidFits(kTemplateRings, 3 * m + 1)) return false;
  const float s = AppendTemplateSolid({"ベジェ円柱", "ベジェ円柱", kKindBezierSolid, KindBezierCylinderNode, SolidColour()},
                                      "entyu");
  int rows = 0, columns = 0;
  BuildBezierCylinderNet(view, TemplateRadius, 360.0 / n, CylinderHeight, m, rows, columns);
  NewSolidRows = static_cast<float>(rows);
  NewSolidColumns = static_cast<float>(columns);
  StoreSolidNet(s, NetFullX, NetFullY, NetFullZ, 5, 5);
  return true;
}

}  // namespace selkirn
