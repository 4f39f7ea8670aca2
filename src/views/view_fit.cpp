#include "views/view_fit.h"

#include <algorithm>
#include <cmath>

#include "camera/view_cone.h"
#include "camera/view_cone_edit.h"
#include "editing/typed_numbers.h"
#include "geometry/angles.h"
#include "model/bounds.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "views/form1.h"
#include "views/form3.h"
#include "views/persp.h"
#include "views/redraw.h"
#include "views/redraw_steps.h"
#include "views/view_colours.h"
#include "views/view_mapping.h"
#include "views/view_state.h"

namespace selkirn {

void DrawConeOfView(int16_t view) {
  // In the form this view last drew it in, the symbol on the views: drawn
  // again it is taken away, not doubled.
  if (view >= 1 && view <= 3) DrawViewConeOf(OrthoView(view), ConeViewTargetFixed(view, false));
}

void FitViewsToExtent() {
  float dx = ExtentMaxX - ExtentMinX, dy = ExtentMaxY - ExtentMinY, dz = ExtentMaxZ - ExtentMinZ;
  if (dx == 0) dx = 1;
  if (dy == 0) dy = 1;
  if (dz == 0) dz = 1;
  // Only a strictly larger extent replaces the earlier one: X wins a tie over Y, Y over Z.
  float largest = dx;
  float zoom = Form1.Picture2.ScaleWidth() / dx;
  if (dy > largest) {
    largest = dy;
    zoom = Form1.Picture2.ScaleHeight() / dy;
  }
  if (dz > largest) zoom = Form1.Picture1.ScaleHeight() / dz;
  // A tiny or inverted extent must not give a zoom the views cannot draw with.
  if (!(zoom >= kMinViewZoom)) zoom = kMinViewZoom;
  if (zoom > kMaxViewZoom) zoom = kMaxViewZoom;
  ViewZoom = zoom;
  ViewPanX = zoom * -(ExtentMaxX + ExtentMinX) / 2;
  ViewPanY = zoom * -(ExtentMaxY + ExtentMinY) / 2;
  ViewPanZ = zoom * -(ExtentMaxZ + ExtentMinZ) / 2;
}

void FitWholeModel() {
  const int32_t last = LastDrawnRow();
  auto isInstance = [](int32_t row) { return ElementTable(row).CloneMark == kCloneInstance; };
  for (int32_t r = 1; r <= last; ++r)
    if (ElementTable(r).ElementType <= TypeMember && !isInstance(r)) UpdateElementBounds(r);
  int32_t r = 0;
  do {
    ++r;
    if (IsSolidNode(ElementTable(r).ElementType) && !isInstance(r)) {
      const int32_t members = SolidMemberCount(r);
      UpdateNodeBoundsFromChildren(r, members);
      r += members;
    }
  } while (r < last);
  // A clone instance is drawn as its master at its own position: it
  // measures as the master does, not by the points it keeps.
  for (int32_t i = 2; i <= last; ++i) {
    if (!isInstance(i)) continue;
    const int32_t master = CloneMasterOf(i, RowOneLink::Refuse);
    if (master == 0) continue;
    ElementTable(i).BoundsMax = ElementTable(master).BoundsMax;
    ElementTable(i).BoundsMin = ElementTable(master).BoundsMin;
  }
  double first = 1;
  ComputeModelExtents(first);
  FitViewsToExtent();
  RedrawOrthoViews();
}

void FitExtentAndCamera() {
  ComputeViewConeBounds();
  ExtentMaxX = std::max(ExtentMaxX, ConeExtentMaxX);
  ExtentMaxY = std::max(ExtentMaxY, ConeExtentMaxY);
  ExtentMaxZ = std::max(ExtentMaxZ, ConeExtentMaxZ);
  ExtentMinX = std::min(ExtentMinX, ConeExtentMinX);
  ExtentMinY = std::min(ExtentMinY, ConeExtentMinY);
  ExtentMinZ = std::min(ExtentMinZ, ConeExtentMinZ);
  FitViewsToExtent();
  ConeSymbolScale = ViewZoom;
  RedrawFourViews();
  if (EditMode == ModeEditCamera) {
    DrawViewConeEyeFixedTop();
    DrawViewConeEyeFixedFront();
    DrawViewConeEyeFixedSide();
  }
}

void CentreViewsOnOrigin() {
  ViewPanY = 0;
  ViewPanX = 0;
  ViewPanZ = 0;
  RedrawOrthoViews();
}

void MakeCameraUpright() {
  if (EditMode == ModeEditCamera) DrawConeOfView(ConeView);
  // The view turns X, then Y, then Z: with both of the first two angles
  // turned, roll 0 leans the vertical. So the roll is solved for the view's
  // direction as it stands (the eye and the look-at point stay); straight
  // up or down it is 0.
  double roll = 0;
  EvalUprightViewRoll(ViewAngleX, ViewAngleY, roll);
  SetCameraRoll(OrthoView(ConeView), float(roll));
  if (EditMode == ModeEditCamera) DrawConeOfView(ConeView);
  RedrawPerspView();
}

void ApplyTypedViewPosition() {
  // A pan too far for the model is told, and the window stays up.
  if (!TypedNumbersFit({&Form3.Text1, &Form3.Text2, &Form3.Text3})) return;
  // A pan stays a number: a box that does not read as one leaves its pan.
  auto read = [](const platform::TextBox& box, float& pan) {
    if (!IsTypedNumber(box.Text())) return;
    const double v = TypedVal(box.Text());
    if (TypedNumberFits(v)) pan = float(v);
  };
  read(Form3.Text1, ViewPanX);
  read(Form3.Text2, ViewPanY);
  read(Form3.Text3, ViewPanZ);
  RedrawFrontView();
  RedrawTopView();
  RedrawSideView();
  Form3.Hide();
}

void RedrawExtentBox() {
  for (int i = 0; i < 3; ++i) SetViewCentre(*AllViews()[i]);
  Form1.Picture1.DrawMode = platform::DrawXorPen;
  Form1.Picture3.DrawMode = platform::DrawXorPen;
  Form1.Picture2.DrawMode = platform::DrawXorPen;
  const int32_t current = ToIndex(CurrentRow);
  SetRowOffset(IsTableRow(current) ? ElementTable(current).Position : Point3{});
  if (ActiveView < 1 || ActiveView > 3) return;
  const ViewDescriptor& v = ViewOf(OrthoView(ActiveView));
  const ViewMapper map(v);
  const ScreenPoint a = map({ExtentMinX, ExtentMinY, ExtentMinZ});
  const ScreenPoint b = map({ExtentMaxX, ExtentMaxY, ExtentMaxZ});
  platform::PictureBox& picture = v.Picture();
  picture.DrawMode = platform::DrawCopyPen;
  picture.Box(a.X, a.Y, b.X, b.Y, kHighlightColour, false);
  DragState = 0;
  InputState = 0;
}

}  // namespace selkirn
