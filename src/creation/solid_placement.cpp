// Spheres and cylinders placed from their coarse template in the
// orthographic views: one press and one drag procedure, by the view's template
// members and axes.
#include "creation/solid_placement.h"

#include "bezier_edit/sphere_cylinder.h"
#include "creation/creation_rows.h"
#include "creation/creation_state.h"
#include "model/bounds.h"
#include "model/tables.h"
#include "views/form1.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn {

namespace {

// Tests below name one value and leave the rest to the other branch, so a third solid would be
// handled as one of these two until each test is extended.
enum class Solid : int8_t { Sphere, Cylinder };

// What the views differ in: their template members, the pictures whose
// height sizes the sphere's and the cylinder's template, whether the first
// press sets the cylinder's height (from the cylinder's picture), and the
// template code a centre drag of the cylinder sets.
struct PlacementView {
  OrthoView view;
  void (*buildSphere)(float r);
  void (*buildCylinder)(float r, float h);
  void (*drawSphere)();
  void (*drawCylinder)();
  void (*pick)(float x, float y, int16_t& handle);
  platform::PictureBox& (*sphereSizer)();
  platform::PictureBox& (*cylinderSizer)();
  bool setsCylinderHeight;
  int16_t cylinderCentreCode;
};

const PlacementView& PlacementOf(OrthoView view) {
  // Cylinders placed here take their radius from the front picture and leave CylinderHeight as it
  // stands; spheres are sized by the top picture.
  static const PlacementView top{OrthoView::Top,
                                 BuildSphereTemplateCoarseTop,
                                 BuildCylinderTemplateCoarseTop,
                                 DrawSphereTemplateCoarseTop,
                                 DrawCylinderTemplateHandlesTop,
                                 [](float x, float y, int16_t& h) { PickTemplateHandleCoarseTop(x, 0, y, h); },
                                 TopPicture,
                                 FrontPicture,
                                 false,
                                 1};
  static const PlacementView front{OrthoView::Front,
                                   BuildSphereTemplateCoarseFront,
                                   BuildCylinderTemplateCoarseFront,
                                   DrawSphereTemplateCoarseFront,
                                   DrawCylinderTemplateHandlesFront,
                                   [](float x, float y, int16_t& h) { PickTemplateHandleCoarseFront(x, y, 0, h); },
                                   FrontPicture,
                                   FrontPicture,
                                   true,
                                   2};
  // The pick lambda passes pixel y second and pixel x last, the order this view's member takes;
  // swapped arguments would still compile.
  static const PlacementView side{OrthoView::Side,
                                  BuildSphereTemplateCoarseSide,
                                  BuildCylinderTemplateCoarseSide,
                                  DrawSphereTemplateCoarseSide,
                                  DrawCylinderTemplateHandlesSide,
                                  [](float x, float y, int16_t& h) { PickTemplateHandleCoarseSide(0, y, x, h); },
                                  SidePicture,
                                  SidePicture,
                                  true,
                                  3};
  switch (view) {
    case OrthoView::Front: return front;
    case OrthoView::Side: return side;
    default: return top;
  }
}

// The sizes go to the build member alone. The draw member takes none and works from shared state,
// so build has to come first.
void BuildAndDraw(const PlacementView& p, Solid s) {
  if (s == Solid::Sphere) {
    p.buildSphere(TemplateRadius);
    p.drawSphere();
  } else {
    p.buildCylinder(TemplateRadius, CylinderHeight);
    p.drawCylinder();
  }
}

// Drawing the same figure again in XOR mode restores the pixels under it, so this must run before
// the centre, radius or template code changes; afterwards it would leave the old figure standing
// and add a stray one.
void Erase(const PlacementView& p, Solid s) {
  ViewOf(p.view).Picture().DrawMode = platform::DrawXorPen;
  if (s == Solid::Sphere) p.drawSphere();
  else p.drawCylinder();
}

// The cursor on the view's two axes, 0 on the third.
Point3 CursorInPlane(OrthoView view) {
  const ViewDescriptor& v = ViewOf(view);
  Point3 p{};
  AxisOf(p, v.axisX) = CursorModel(v.axisX);
  AxisOf(p, v.axisY) = CursorModel(v.axisY);
  return p;
}

// A make refused for want of room (with its message) changes nothing: the
// mode and the template stay for another try.
void MakeSolid(const PlacementView& p, Solid s) {
  // Taken before the make call, while RowCount still covers just the existing rows: with 12 rows
  // the new solid starts at row 13. Position, bounds and extents below all use this index.
  const int32_t r = ToIndex(RowCount) + 1;
  const int16_t code = int16_t(p.view);
  const bool made = s == Solid::Sphere ? MakeBezierSphereArcs(code) : MakeBezierCylinder(code);
  if (!made) return;
  EditMode = 0;
  // The solid stands where its template was shown.
  ElementTable(r).Position = PrimitiveTemplate(0, 0);
  UpdateMemberAndNodeBounds(r, ToIndex(ChildCountOf(r)));
  CopyRowBoundsToExtents(r);
  EndCreation();
}

void Press(OrthoView view, Solid s, int16_t button, float x, float y) {
  const PlacementView& p = PlacementOf(view);
  // The tests run in sequence, not as alternatives: the first left press places the template, sets
  // PrimitiveInProgress and goes on to the pick below, so a drag can follow without a second
  // press. A right press before a template is placed does nothing.
  if (button == 1 && PrimitiveInProgress == 0) {
    PrimitiveTemplate(0, 0) = CursorInPlane(view);
    const platform::PictureBox& sizer = s == Solid::Sphere ? p.sphereSizer() : p.cylinderSizer();
    // The zoom plays no part: a picture height of 400 gives radius 100 and, for a cylinder in the
    // front or side view, a height of 320.
    TemplateRadius = sizer.ScaleHeight() / 4;
    if (s == Solid::Cylinder && p.setsCylinderHeight) CylinderHeight = p.cylinderSizer().ScaleHeight() * 0.8f;
    TemplateActive = 1;
    ViewOf(view).Picture().DrawMode = platform::DrawXorPen;
    BuildAndDraw(p, s);
    PrimitiveInProgress = 1;
  }
  if (button == 1 && PrimitiveInProgress == 1) p.pick(x, y, TemplateHandle);
  if (button == 2 && PrimitiveInProgress == 1) MakeSolid(p, s);
}

// Handle 7 sizes the template along the view's across axis, handle 4 up
// the picture.
void Drag(OrthoView view, Solid s) {
  const PlacementView& p = PlacementOf(view);
  const ViewDescriptor& v = ViewOf(view);
  const Point3& centre = PrimitiveTemplate(0, 0);
  switch (TemplateHandle) {
    case 0:
      Erase(p, s);
      // Replaces the whole point, so the coordinate along the view's depth becomes 0 again.
      PrimitiveTemplate(0, 0) = CursorInPlane(view);
      // Press sets 1 in every view; moving a cylinder's centre puts the view's own code in its
      // place, after Erase has drawn under the old one.
      if (s == Solid::Cylinder) TemplateActive = p.cylinderCentreCode;
      break;
    case 7:
      Erase(p, s);
      // signX makes the radius grow towards the right of the screen. With signX -1, a centre at 50
      // and the cursor at -20 give -1 * (-70) = 70.
      TemplateRadius = v.signX * (CursorModel(v.axisX) - AxisOf(centre, v.axisX));
      break;
    case 4:
      Erase(p, s);
      // Pixel y grows downwards, hence the extra minus: with signY -1, a centre at 10 and the
      // cursor at 40 give a radius of 30.
      TemplateRadius = -v.signY * (CursorModel(v.axisY) - AxisOf(centre, v.axisY));
      break;
    default:
      // Nothing was erased for other handles, so this must skip BuildAndDraw: an XOR draw over the
      // standing template would wipe it out.
      return;
  }
  BuildAndDraw(p, s);
}

}  // namespace

void SpherePressTop(int16_t button, float x, float y) { Press(OrthoView::Top, Solid::Sphere, button, x, y); }
void CylinderPressTop(int16_t button, float x, float y) { Press(OrthoView::Top, Solid::Cylinder, button, x, y); }
void SphereDragTop() { Drag(OrthoView::Top, Solid::Sphere); }
void CylinderDragTop() { Drag(OrthoView::Top, Solid::Cylinder); }
void SpherePressFront(int16_t button, float x, float y) { Press(OrthoView::Front, Solid::Sphere, button, x, y); }
void CylinderPressFront(int16_t button, float x, float y) { Press(OrthoView::Front, Solid::Cylinder, button, x, y); }
void SphereDragFront() { Drag(OrthoView::Front, Solid::Sphere); }
void CylinderDragFront() { Drag(OrthoView::Front, Solid::Cylinder); }
void SpherePressSide(int16_t button, float x, float y) { Press(OrthoView::Side, Solid::Sphere, button, x, y); }
void CylinderPressSide(int16_t button, float x, float y) { Press(OrthoView::Side, Solid::Cylinder, button, x, y); }
void SphereDragSide() { Drag(OrthoView::Side, Solid::Sphere); }
void CylinderDragSide() { Drag(OrthoView::Side, Solid::Cylinder); }
void SphereDrag(OrthoView view) { Drag(view, Solid::Sphere); }
void CylinderDrag(OrthoView view) { Drag(view, Solid::Cylinder); }

}  // namespace selkirn
