// Stand-in of the Bezier sphere and cylinder of the top view until the
// primitive makers are built: the coarse template, its drawing and pick, and
// makers that append the node and its members with a net through them.
#include <cmath>

#include "bezier_edit/sphere_cylinder.h"
#include "creation/template_plane.h"
#include "geometry/net_arrays.h"
#include "geometry/nets.h"
#include "model/messages.h"
#include "model/row_ops.h"
#include "model/solid_nets.h"
#include "model/solid_rows.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "views/form1.h"

namespace selkirn {

platform::Table2<Point3, kLastTemplateRing + 1, kLastTemplateColumn + 1> PrimitiveTemplate;

namespace {

constexpr int kRings = 7;
constexpr int kRingPoints = 13;
constexpr int kMiddleRing = 4;
constexpr float kHandleTolerance = 1.9f;

// cos and sin of k * 30 degrees with the factors 0.866025 and 0.5.
double Cos30(int k) {
  static const double c[12] = {1, 0.866025, 0.5, 0, -0.5, -0.866025, -1, -0.866025, -0.5, 0, 0.5, 0.866025};
  return c[((k % 12) + 12) % 12];
}
double Sin30(int k) { return Cos30(k - 3); }

// Column j lies at 30 (j - 1) degrees: columns 1, 4, 7, 10 on the -X, -Z,
// +X and +Z sides of the centre.
Point3 AroundY(double radius, int j, double y) {
  return {static_cast<float>(-radius * Cos30(j - 1)), static_cast<float>(y),
          static_cast<float>(-radius * Sin30(j - 1))};
}

ScreenPoint TemplatePointScreen(int i, int j) {
  const Point3 c = PrimitiveTemplate(0, 0);
  const Point3 o = i == 0 && j == 0 ? Point3{} : PrimitiveTemplate(i, j);
  return TemplateScreen(TopView(), {c.X + o.X, c.Y + o.Y, c.Z + o.Z});
}

void DrawTemplateSegment(int i1, int j1, int i2, int j2) {
  const ScreenPoint a = TemplatePointScreen(i1, j1), b = TemplatePointScreen(i2, j2);
  Form1.Picture1.Line(a.X, a.Y, b.X, b.Y, platform::RGB(0, 255, 0));
}

void DrawMiddleRingAndHandles(bool diameters) {
  for (int j = 1; j < kRingPoints; ++j) DrawTemplateSegment(kMiddleRing, j, kMiddleRing, j + 1);
  if (diameters) {
    DrawTemplateSegment(kMiddleRing, 1, kMiddleRing, 7);
    DrawTemplateSegment(kMiddleRing, 4, kMiddleRing, 10);
  }
  DrawHandleBox(Form1.Picture1, TemplatePointScreen(0, 0), true);
  DrawHandleBox(Form1.Picture1, TemplatePointScreen(kMiddleRing, 4), false);
  DrawHandleBox(Form1.Picture1, TemplatePointScreen(kMiddleRing, 7), false);
}

void MirrorRow(int32_t row) {
  const ElementRecord& e = ElementTable(row);
  TreeRecord& t = TreeList(row);
  t.Text = e.Name.str();
  t.KindCode = e.KindCode.str();
  t.Type = e.ElementType;
  t.Shown = e.DisplayState;
  t.Level = e.TreeLevel;
  t.TreeIndex = static_cast<float>(row);
}

bool MakeSolidFromTemplate(const char* nodeName, const char* memberName, float nodeKind, Colour3 colour) {
  constexpr int kNetRows = 3 * kRings - 2;
  if (!RowsFit(kRings + 1) || !NextSolidNumberFits()) return false;
  if (ToIndex(LastUsedGridRow) + kNetRows > kLastGridRow) return Refuse(msg::kGridFull);
  const float s = GiveOutSolidNumber();

  const int32_t node = ToIndex(RowCount) + 1;
  ElementRecord head;
  head.Name = nodeName;
  head.CurveFlag = 1;
  head.TreeLevel = 2;
  head.ElementType = TypeBezierSolid;
  head.KindCode = kKindBezierSolid;
  head.Colour = colour;
  ElementTable(node) = head;
  MirrorRow(node);
  for (int slot = 0; slot <= kNodeParameterSlots; ++slot) PointTable(node, slot) = Point3{};
  MemberKindOf(node) = nodeKind;
  SolidNumberOf(node) = s;
  PointCountOf(node) = kNodeParameterSlots;
  ChildCountOf(node) = kRings;

  for (int i = 1; i <= kRings; ++i) {
    const int32_t r = node + i;
    ElementRecord e;
    e.Name = memberName;
    MarkMemberName(e.Name);
    e.CurveFlag = 1;
    e.TreeLevel = 3;
    e.ElementType = TypeMember;
    e.Colour = colour;
    if (i == kRings) e.BezierFlag = kBezierNetMark;
    ElementTable(r) = e;
    MirrorRow(r);
    MemberKindOf(r) = KindClosedPolygon;
    SolidNumberOf(r) = s;
    PointCountOf(r) = kRingPoints;
    for (int j = 1; j <= kRingPoints; ++j) PointTable(r, j) = PrimitiveTemplate(i, j);
  }
  RowCount = static_cast<float>(node + kRings);
  RowCountVar = RowCount;
  TreeRowCount = static_cast<int16_t>(node + kRings);
  RefreshTreeView();

  LoadNetAnchors(node, kRings, kRingPoints);
  const int rows = BuildAlongMembers(kRingPoints, kRings);
  int columns = 0;
  BuildBezierRowsOpen(kRingPoints, rows, columns);
  NewSolidColumns = static_cast<float>(columns);
  CopyFullNetToAnchors(rows, columns);
  StoreAnchorNetAsSolid(s, rows, columns);
  return true;
}

}  // namespace

void BuildSphereTemplateCoarseTop(float r) {
  for (int i = 1; i <= kRings; ++i) {
    const double ringRadius = r * Sin30(i - 1), y = r * Cos30(i - 1);
    for (int j = 1; j <= kRingPoints; ++j) PrimitiveTemplate(i, j) = AroundY(ringRadius, j, y);
  }
}

void BuildCylinderTemplateCoarseTop(float r, float h) {
  for (int i = 1; i <= kRings; ++i) {
    const double y = h * (i - 1) / 6.0;
    for (int j = 1; j <= kRingPoints; ++j) PrimitiveTemplate(i, j) = AroundY(r, j, y);
  }
}

void DrawSphereTemplateCoarseTop() { DrawMiddleRingAndHandles(true); }
void DrawCylinderTemplateHandlesTop() { DrawMiddleRingAndHandles(false); }

void PickTemplateHandleCoarseTop(float x, float, float y, int16_t& handle) {
  SetViewCentre(TopView());
  Form1.Picture1.DrawMode = platform::DrawXorPen;
  handle = 9;
  for (int16_t h : {int16_t(0), int16_t(4), int16_t(7)}) {
    const ScreenPoint s = TemplatePointScreen(h == 0 ? 0 : kMiddleRing, h);
    if (NearScreenPoint(s, x, y, kHandleTolerance)) {
      handle = h;
      return;
    }
  }
}

bool MakeBezierSphereArcs(int16_t) {
  return MakeSolidFromTemplate("ベジェ球体", "kyuu", KindBezierSphereNode, {180, 180, 180});
}

bool MakeBezierCylinder(int16_t) {
  return MakeSolidFromTemplate("ベジェ円柱", "entyu", KindBezierCylinderNode,
                               {float(SolidColourR), float(SolidColourG), float(SolidColourB)});
}

}  // namespace selkirn
