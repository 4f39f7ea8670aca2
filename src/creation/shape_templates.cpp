// The square and circle templates and their commits.
//
// Index of this file:
//   [SECTION] Template shapes
//   [SECTION] Drawing and picking
//   [SECTION] Family members per view
//   [SECTION] Circle generator
//   [SECTION] Press, drag and commit
#include "creation/shape_templates.h"

#include <cmath>

#include "creation/creation_rows.h"
#include "creation/creation_state.h"
#include "creation/template_plane.h"
#include "geometry/rotation.h"
#include "model/row_ops.h"
#include "model/tables.h"
#include "views/element_drawing.h"
#include "views/form1.h"

namespace selkirn {

//-----------------------------------------------------------------------------
// [SECTION] Template shapes
//-----------------------------------------------------------------------------

namespace {

constexpr platform::Color kOutlineColour = platform::RGB(0, 255, 0);
constexpr float kPickTolerance = 3.2f;

// Offsets of a template in units of its half size along (h, u).
struct UnitOffset {
  double h, u;
};

// The square: seven distinct points, point 8 closes the outline.
constexpr UnitOffset kSquare[] = {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {-1, -1}, {-1, 0}};
// The circle: twelve points at 30 degrees, clockwise on the screen from the left.
constexpr double kC = 0.866025, kS = 0.5;
constexpr UnitOffset kCircle[] = {{-1, 0}, {-kC, kS}, {-kS, kC}, {0, 1},   {kS, kC},   {kC, kS},
                                  {1, 0},  {kC, -kS}, {kS, -kC}, {0, -1}, {-kS, -kC}, {-kC, -kS}};

enum class Shape : int8_t { Square, Circle };

struct ShapeInfo {
  const UnitOffset* offsets;
  int offsetCount;   // offsets written into ShapeTemplate
  int segmentCount;  // outline segments; the circle's last closes back to point 1
  int pointCount;    // distinct points (the committed row's count in front and side)
  int16_t hHandle;   // the handle that sizes along h, and along u
  int16_t uHandle;
};

const ShapeInfo& InfoOf(Shape s) {
  static const ShapeInfo square{kSquare, 8, 7, 7, 5, 3};
  static const ShapeInfo circle{kCircle, 12, 12, 12, 7, 4};
  return s == Shape::Square ? square : circle;
}

// The square draws in every view while TemplateActive is 1; the circle only
// in the view whose code TemplateActive holds.
bool Live(Shape s, const TemplatePlane& plane) {
  return TemplateActive == (s == Shape::Square ? 1 : plane.Code());
}

//-----------------------------------------------------------------------------
// [SECTION] Drawing and picking
//-----------------------------------------------------------------------------

ScreenPoint PointScreen(const TemplatePlane& plane, int i) {
  const Point3 c = ShapeTemplate(0);
  const Point3 o = i == 0 ? Point3{} : ShapeTemplate(i);
  const Point3 p{c.X + o.X, c.Y + o.Y, c.Z + o.Z};
  return TemplateScreen(plane.Descriptor(), p);
}

void DrawBoxes(Shape s, const TemplatePlane& plane) {
  const ShapeInfo& info = InfoOf(s);
  platform::PictureBox& picture = plane.Picture();
  DrawHandleBox(picture, PointScreen(plane, 0), true);
  DrawHandleBox(picture, PointScreen(plane, info.uHandle), false);
  DrawHandleBox(picture, PointScreen(plane, info.hHandle), false);
}

void DrawOutline(Shape s, const TemplatePlane& plane) {
  const ShapeInfo& info = InfoOf(s);
  platform::PictureBox& picture = plane.Picture();
  for (int i = 1; i <= info.segmentCount; ++i) {
    const int next = i == info.offsetCount ? 1 : i + 1;
    const ScreenPoint a = PointScreen(plane, i), b = PointScreen(plane, next);
    picture.Line(a.X, a.Y, b.X, b.Y, kOutlineColour);
  }
}

void BuildTemplate(Shape s, const TemplatePlane& plane) {
  if (!Live(s, plane)) return;
  const ShapeInfo& info = InfoOf(s);
  for (int i = 1; i <= info.offsetCount; ++i) {
    ShapeTemplate(i) = plane.Offset(TemplateRadius, info.offsets[i - 1].h, info.offsets[i - 1].u);
  }
  DrawBoxes(s, plane);
  DrawOutline(s, plane);
}

void DrawHandles(Shape s, const TemplatePlane& plane) {
  if (Live(s, plane)) DrawBoxes(s, plane);
}

int16_t PickHandle(Shape s, const TemplatePlane& plane, float x, float y) {
  const ViewDescriptor& v = plane.Descriptor();
  SetViewCentre(v);
  v.Picture().DrawMode = platform::DrawXorPen;
  const ShapeInfo& info = InfoOf(s);
  // The centre first, so a tiny template is still moved rather than sized.
  for (int16_t h : {int16_t(0), info.uHandle, info.hHandle}) {
    if (NearScreenPoint(PointScreen(plane, h), x, y, kPickTolerance)) return h;
  }
  return kNoHandle;
}

}  // namespace

//-----------------------------------------------------------------------------
// [SECTION] Family members per view
//-----------------------------------------------------------------------------

void BuildSquareTemplateTop(float) { BuildTemplate(Shape::Square, PlaneOf(OrthoView::Top)); }
void BuildSquareTemplateFront(float) { BuildTemplate(Shape::Square, PlaneOf(OrthoView::Front)); }
void BuildSquareTemplateSide(float) { BuildTemplate(Shape::Square, PlaneOf(OrthoView::Side)); }
void DrawSquareHandlesTop(float) { DrawHandles(Shape::Square, PlaneOf(OrthoView::Top)); }
void DrawSquareHandlesFront(float) { DrawHandles(Shape::Square, PlaneOf(OrthoView::Front)); }
void DrawSquareHandlesSide(float) { DrawHandles(Shape::Square, PlaneOf(OrthoView::Side)); }
void PickSquareHandleTop(float x, float, float y, int16_t& handle) {
  handle = PickHandle(Shape::Square, PlaneOf(OrthoView::Top), x, y);
}
void PickSquareHandleFront(float x, float y, float, int16_t& handle) {
  handle = PickHandle(Shape::Square, PlaneOf(OrthoView::Front), x, y);
}
void PickSquareHandleSide(float, float y, float x, int16_t& handle) {
  handle = PickHandle(Shape::Square, PlaneOf(OrthoView::Side), x, y);
}

void BuildCircleTemplateTop(float) { BuildTemplate(Shape::Circle, PlaneOf(OrthoView::Top)); }
void BuildCircleTemplateFront(float) { BuildTemplate(Shape::Circle, PlaneOf(OrthoView::Front)); }
void BuildCircleTemplateSide(float) { BuildTemplate(Shape::Circle, PlaneOf(OrthoView::Side)); }
void DrawCircleHandlesFront(float) { DrawHandles(Shape::Circle, PlaneOf(OrthoView::Front)); }
void DrawCircleHandlesSide(float) { DrawHandles(Shape::Circle, PlaneOf(OrthoView::Side)); }
void PickCircleHandleTop(float x, float, float y, int16_t& handle) {
  handle = PickHandle(Shape::Circle, PlaneOf(OrthoView::Top), x, y);
}
void PickCircleHandleFront(float x, float, float y, int16_t& handle) {
  handle = PickHandle(Shape::Circle, PlaneOf(OrthoView::Front), x, y);
}
void PickCircleHandleSide(float, float y, float x, int16_t& handle) {
  handle = PickHandle(Shape::Circle, PlaneOf(OrthoView::Side), x, y);
}

//-----------------------------------------------------------------------------
// [SECTION] Circle generator
//-----------------------------------------------------------------------------

void GenerateCircleRow(int16_t mode, float radius, int16_t n, int32_t row) {
  if (mode != 1 || n < 1 || n > kLastPointSlot || !IsTableRow(row)) return;
  const double d = 360.0 / n;
  PointCountOf(row) = n;
  PointTable(row, 1) = {-radius, 0, 0};
  // The running angle is kept in a single as the model rotation would hold
  // it, but locally: the perspective's rotation stays as the user left it.
  float angleY = 0;
  for (int i = 2; i <= n; ++i) {
    angleY = static_cast<float>(angleY - d);
    Point3 p = PointTable(row, 1);
    RotatePointZXY(p.X, p.Y, p.Z, 0.0, -static_cast<double>(angleY), 0.0);
    PointTable(row, i) = p;
  }
}

//-----------------------------------------------------------------------------
// [SECTION] Press, drag and commit
//-----------------------------------------------------------------------------

namespace {

void ErasedAndRedrawn(Shape s, const TemplatePlane& plane, void (*change)(Shape, const TemplatePlane&)) {
  plane.Picture().DrawMode = platform::DrawXorPen;
  BuildTemplate(s, plane);
  change(s, plane);
  BuildTemplate(s, plane);
}

void TemplateDrag(Shape s, const TemplatePlane& plane) {
  const ShapeInfo& info = InfoOf(s);
  if (TemplateHandle == 0) {
    ErasedAndRedrawn(s, plane, [](Shape, const TemplatePlane& p) { ShapeTemplate(0) = p.CursorPoint(); });
  } else if (TemplateHandle == info.hHandle) {
    ErasedAndRedrawn(s, plane,
                     [](Shape, const TemplatePlane& p) { TemplateRadius = p.CursorAlongH(ShapeTemplate(0)); });
  } else if (TemplateHandle == info.uHandle) {
    ErasedAndRedrawn(s, plane,
                     [](Shape, const TemplatePlane& p) { TemplateRadius = p.CursorAlongU(ShapeTemplate(0)); });
  }
}

// The new row: a closed polygon at the template's centre, so that it lies
// where its outline was shown.
int32_t AppendShapeRow(Shape s, float pointCount) {
  const int32_t r = AppendCreatedRow();
  if (r == 0) return 0;
  InputState = 1;
  EditMode = 0;
  const bool square = s == Shape::Square;
  WriteNewElementRow(r, square ? "squue" : "circle", square ? kKindSquare : kKindCircle, KindClosedPolygon,
                     pointCount, ShapeTemplate(0));
  return r;
}

void CommitTemplate(Shape s, const TemplatePlane& plane) {
  if (s == Shape::Circle && plane.view == OrthoView::Top) {
    const int32_t r = AppendShapeRow(s, static_cast<float>(PrimitiveDivisions));
    if (r == 0) return;
    // Erase the template where it is live; the generated circle lies in the
    // top view's plane whichever view the template was made in.
    if (TemplateActive >= 1 && TemplateActive <= 3) {
      const TemplatePlane& live = PlaneOf(static_cast<OrthoView>(TemplateActive));
      live.Picture().DrawMode = platform::DrawXorPen;
      BuildTemplate(s, live);
    }
    TemplateActive = 1;
    GenerateCircleRow(TemplateActive, TemplateRadius, PrimitiveDivisions, r);
    Form1.Picture1.DrawMode = platform::DrawXorPen;
    DrawElementOutlineTop(r);
    FinishCreatedRow(r);
    return;
  }
  const ShapeInfo& info = InfoOf(s);
  const int32_t r = AppendShapeRow(s, static_cast<float>(info.pointCount));
  if (r == 0) return;
  for (int i = 1; i <= info.pointCount; ++i) PointTable(r, i) = ShapeTemplate(i);
  DrawHandles(s, plane);  // the outline stays as the picture of the new row
  FinishCreatedRow(r);
}

void TemplatePress(Shape s, const TemplatePlane& plane, int16_t button, float x, float y) {
  if (button == 1 && PrimitiveInProgress == 0) {
    ShapeTemplate(0) = plane.CursorPoint();
    // The square takes the front view's height in every view, the circle its own view's.
    const platform::PictureBox& sizer = s == Shape::Square ? Form1.Picture2 : plane.Picture();
    TemplateRadius = sizer.ScaleHeight() / 4;
    TemplateActive = s == Shape::Square ? 1 : plane.Code();
    plane.Picture().DrawMode = platform::DrawXorPen;
    BuildTemplate(s, plane);
    PrimitiveInProgress = 1;
  }
  if (button == 1 && PrimitiveInProgress == 1) {
    TemplateHandle = PickHandle(s, plane, x, y);
  }
  if (button == 2 && PrimitiveInProgress == 1) CommitTemplate(s, plane);
}

}  // namespace

void SquarePress(OrthoView view, int16_t button, float x, float y) {
  TemplatePress(Shape::Square, PlaneOf(view), button, x, y);
}
void SquareDrag(OrthoView view) { TemplateDrag(Shape::Square, PlaneOf(view)); }
void CirclePress(OrthoView view, int16_t button, float x, float y) {
  TemplatePress(Shape::Circle, PlaneOf(view), button, x, y);
}
void CircleDrag(OrthoView view) { TemplateDrag(Shape::Circle, PlaneOf(view)); }

void SquarePressTop(int16_t button, float x, float y) { SquarePress(OrthoView::Top, button, x, y); }
void SquareDragTop() { SquareDrag(OrthoView::Top); }
void CirclePressTop(int16_t button, float x, float y) { CirclePress(OrthoView::Top, button, x, y); }
void CircleDragTop() { CircleDrag(OrthoView::Top); }

}  // namespace selkirn
