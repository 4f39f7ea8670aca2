#include "views/document_defaults.h"

#include "creation/creation_state.h"
#include "editing/undo_history.h"
#include "geometry/rotation.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/text.h"
#include "render/form4.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"
#include "views/view_mapping.h"

namespace selkirn {

void InitDocumentDefaults() {
  RenderWidth = 917;
  RenderHeight = 517;
  RowCount = 1;
  TreeRowCount = 1;
  RowCountVar = 1;
  ElementTable(1).TreeLevel = 1;  // the root's level, as the tree holds it and the files write it
  SingleViewLayout = 0;
  SelectionView = 1;
  CloneCount = 0;
  SolidCounterCopy = 0;
  CurrentPointCount = 0;
  ProjectionDistance = 300;
  LineInputState1 = LineInputState2 = 0;
  LineInProgress = 0;
  CreationFlag2 = 0;
  InputState = 1;
  XFileCounter = 0;
  ClearUndoHistory();  // its row numbers belong to the document that goes

  CameraAngle1 = -40, CameraAngle2 = 1, CameraAngle3 = 0;
  CameraAngleCopy1 = -40, CameraAngleCopy2 = 1, CameraAngleCopy3 = 0;
  ViewAngleX = 40, ViewAngleY = -1, ViewAngleZ = 0;
  EyeX = 0, EyeY = 120, EyeZ = 160;
  ConeWidth = 140;
  ConeHeight = 100;
  ConePicHeight = Form1.Picture3.ScaleHeight();
  RenderPicHeight = Form4.Picture1.ScaleHeight();  // loads the render window
  RenderScale = static_cast<float>(RenderPicHeight / ConeHeight);
  ProjectionZoom = ConePicHeight / ConeHeight;

  const double f = ProjectionDistance, w = ConeWidth, h = ConeHeight;
  ViewCone(1) = {0, 0, 0};
  ViewCone(2) = {0, 0, static_cast<float>(-f / 2)};
  ViewCone(3) = {0, 0, static_cast<float>(-f)};
  ViewCone(4) = {static_cast<float>(-w / 2 + 0.1), static_cast<float>(h / 2), static_cast<float>(-f)};
  ViewCone(5) = {static_cast<float>(w / 2), static_cast<float>(h / 2), static_cast<float>(-f)};
  ViewCone(6) = {static_cast<float>(w / 2), static_cast<float>(-h / 2), static_cast<float>(-f)};
  ViewCone(7) = {static_cast<float>(-w / 2), static_cast<float>(-h / 2), static_cast<float>(-f)};

  Point3 look = ViewCone(3);
  // Along the view's axis, as the camera symbol turns it.
  RotatePointZYX(look.X, look.Y, look.Z, CameraAngle1, CameraAngle2, CameraAngle3);
  LookAtX = look.X + EyeX;
  LookAtY = look.Y + EyeY;
  LookAtZ = look.Z + EyeZ;

  ConeEditState1 = ConeEditState2 = 3;
  ConeView = 1;
  ConeSymbolScale = 1;
  ViewZoom = 1;
  // The pan boxes below read 0: the views must not keep an earlier pan.
  ViewPanX = ViewPanY = ViewPanZ = 0;
  ActiveView = 1;
  PickedHandle = 0;
  LightSettings(1) = 200 * ViewZoom;
  LightSettings(2) = 5000 * ViewZoom;
  LightSettings(3) = 5000 * ViewZoom;
  LightSettings(4) = int16_t(1);
  LightSettings(5) = int16_t(1);
  LightSettings(6) = int16_t(1);
  LightSettings(7) = int16_t(5);
  LightSettings(8) = int16_t(0);
  LightSettings(9) = int16_t(0);

  PrimitiveInProgress = 0;
  TemplateActive = 1;
  CurrentNode = 1;
  PrimitiveDivisions = 12;
  CylinderHeight = 60;

  // A new document's first point stands at the origin, as its boxes 現座標
  // say: no coordinate of the last document's clicks carries over.
  LineLastPointX = LineLastPointY = LineLastPointZ = 0;
  CursorModelX = CursorModelY = CursorModelZ = 0;
  SelectedRow = SelectedPoint = 0;  // as 現在選行 and 現在選点 below say
  // The click crosses stand at the origin as well: the redraw that follows
  // draws each at its cursor place, and a press in one view moves the others
  // along the axes they share, so none keeps a place of the last document.
  struct ViewCross {
    const ViewDescriptor& view;
    float& clickX;
    float& clickY;
  };
  for (const ViewCross& c : {ViewCross{TopView(), ClickCrossXTop, ClickCrossYTop},
                             ViewCross{FrontView(), ClickCrossXFront, ClickCrossYFront},
                             ViewCross{SideView(), ClickCrossXSide, ClickCrossYSide}}) {
    SetViewCentre(c.view);
    c.view.cursorX = c.clickX = PixelOfModel(c.view, true, 0);
    c.view.cursorY = c.clickY = PixelOfModel(c.view, false, 0);
  }
  for (platform::TextBox* box : {&Form1.Text1, &Form1.Text2, &Form1.Text3, &Form1.Text4, &Form1.Text5,
                                 &Form1.Text6, &Form1.Text9, &Form1.Text10, &Form1.Text14, &Form1.Text15,
                                 &Form1.Text16})
    box->SetText("0");
  Form1.Text12.SetText("1");
  ShowStatus("");
  Form1.Text8.SetText(platform::IntegerToText(ActiveView));

  DefaultRenderMethod = 1;
  InheritOn = 0;
  TreeViewForm.Text6.SetText("しない");  // loads the tree window, which builds the tree
  // No node of the last document stays named: the tree shows the root,
  // CurrentNode, which the next tree command takes.
  TreeViewForm.ShowClickedNode();
  TreeViewForm.Text3.SetText(platform::DoubleToText(RowCountVar));
  DataVersion = 2;
}

}  // namespace selkirn
