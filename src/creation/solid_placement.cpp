// Spheres and cylinders placed from their coarse template in the top view.
#include "creation/solid_placement.h"

#include "bezier_edit/sphere_cylinder.h"
#include "creation/creation_rows.h"
#include "creation/creation_state.h"
#include "model/bounds.h"
#include "model/tables.h"
#include "views/form1.h"
#include "views/persp.h"
#include "views/redraw.h"
#include "views/view_state.h"

namespace selkirn {

namespace {

enum class Solid : int8_t { Sphere, Cylinder };

void BuildAndDraw(Solid s) {
  if (s == Solid::Sphere) {
    BuildSphereTemplateCoarseTop(TemplateRadius);
    DrawSphereTemplateCoarseTop();
  } else {
    BuildCylinderTemplateCoarseTop(TemplateRadius, CylinderHeight);
    DrawCylinderTemplateHandlesTop();
  }
}

void Erase(Solid s) {
  Form1.Picture1.DrawMode = platform::DrawXorPen;
  if (s == Solid::Sphere) {
    DrawSphereTemplateCoarseTop();
  } else {
    DrawCylinderTemplateHandlesTop();
  }
}

Point3 CursorOnFloor() { return {CursorModelX, 0, CursorModelZ}; }

// A make refused for want of room (with its message) changes nothing: the
// mode and the template stay for another try.
void MakeSolid(Solid s) {
  const int32_t r = ToIndex(RowCount) + 1;
  const bool made = s == Solid::Sphere ? MakeBezierSphereArcs(1) : MakeBezierCylinder(1);
  if (!made) return;
  EditMode = 0;
  // The solid stands where its template was shown.
  ElementTable(r).Position = PrimitiveTemplate(0, 0);
  RedrawFrontView();
  RedrawTopView();
  RedrawSideView();
  RedrawPerspView();
  UpdateMemberAndNodeBounds(r, ToIndex(ChildCountOf(r)));
  CopyRowBoundsToExtents(r);
  EndCreation();
}

void PressTop(Solid s, int16_t button, float x, float y) {
  if (button == 1 && PrimitiveInProgress == 0) {
    PrimitiveTemplate(0, 0) = CursorOnFloor();
    const platform::PictureBox& sizer = s == Solid::Sphere ? Form1.Picture1 : Form1.Picture2;
    TemplateRadius = sizer.ScaleHeight() / 4;
    TemplateActive = 1;
    Form1.Picture1.DrawMode = platform::DrawXorPen;
    BuildAndDraw(s);
    PrimitiveInProgress = 1;
  }
  if (button == 1 && PrimitiveInProgress == 1) PickTemplateHandleCoarseTop(x, 0, y, TemplateHandle);
  if (button == 2 && PrimitiveInProgress == 1) MakeSolid(s);
}

void DragTop(Solid s) {
  switch (TemplateHandle) {
    case 0:
      Erase(s);
      PrimitiveTemplate(0, 0) = CursorOnFloor();
      if (s == Solid::Cylinder) TemplateActive = 1;
      break;
    case 7:
      Erase(s);
      TemplateRadius = CursorModelX - PrimitiveTemplate(0, 0).X;
      break;
    case 4:
      Erase(s);
      TemplateRadius = PrimitiveTemplate(0, 0).Z - CursorModelZ;
      break;
    default:
      return;
  }
  BuildAndDraw(s);
}

}  // namespace

void SpherePressTop(int16_t button, float x, float y) { PressTop(Solid::Sphere, button, x, y); }
void CylinderPressTop(int16_t button, float x, float y) { PressTop(Solid::Cylinder, button, x, y); }
void SphereDragTop() { DragTop(Solid::Sphere); }
void CylinderDragTop() { DragTop(Solid::Cylinder); }

}  // namespace selkirn
