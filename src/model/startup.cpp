/*
 * Sets the global variables to their starting values, in two layers. StartProgram shows the main
 * window, whose loading runs InitDocumentDefaults for the document, the camera and the text boxes;
 * it then marks the view centres and sets the program-wide values over that. Several variables are
 * set in both, so for those the later assignment in StartProgram holds at start-up. Sizes are read
 * from the forms' pictures, which ties parts of the order to the loading of the windows.
 */
#include "model/startup.h"

#include "editing/undo_history.h"
#include "geometry/rotation.h"
#include "help/unshown_windows.h"
#include "model/tables.h"
#include "platform/files.h"
#include "platform/text.h"
#include "render/form4.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"

namespace selkirn {

namespace {

// One view picture's centre and the variables that start at it.
struct ViewStart {
  // The picture is held by reference and the variables by pointer, so MarkViewCentre writes
  // straight into the globals of the view it is given.
  platform::PictureBox& picture;
  float* clickX; float* clickY;
  float* centreX; float* centreY;  // nullptr for the perspective view
  float* cursorX; float* cursorY;
};

void MarkViewCentre(const ViewStart& v) {
  // A picture 400 wide and 300 high has its centre at 200, 150; with a half size of 12 the cross
  // runs from 188 to 212 across and from 138 to 162 down.
  const float cx = v.picture.ScaleWidth() / 2;
  const float cy = v.picture.ScaleHeight() / 2;
  *v.clickX = cx;
  *v.clickY = cy;
  // The perspective view has no centre variables. Both pointers are null together there, so
  // testing one is enough.
  if (v.centreX) {
    *v.centreX = cx;
    *v.centreY = cy;
  }
  *v.cursorX = cx;
  *v.cursorY = cy;
  // With the XOR pen, drawing the same cross a second time restores the pixels beneath it, so a
  // cross can be taken away without redrawing the view. The mode stays set on the picture
  // afterwards.
  v.picture.DrawMode = platform::DrawXorPen;
  const platform::Color green = platform::RGB(0, 255, 0);
  v.picture.Line(cx - CrossHalfSize, cy, cx + CrossHalfSize, cy, green);
  v.picture.Line(cx, cy - CrossHalfSize, cx, cy + CrossHalfSize, green);
}

// The order is top, left, width, height, not the left-first order common elsewhere.
ViewRect PlaceOf(const platform::PictureBox& p) { return {p.Top(), p.Left(), p.Width(), p.Height()}; }

}  // namespace

void StartProgram() {
  // The fixed data folders of the program; a folder that cannot be made is
  // reported by the command that needs it.
  platform::EnsureDataFolders();

  // Has to stay ahead of the assignments below. Run later, InitDocumentDefaults would put
  // SolidCounterCopy back to 0, and the first solid would get number 1.
  Form1.Show();  // loading runs InitDocumentDefaults
  KeepUnshownWindows();
  // Set before the loop over the views, since MarkViewCentre reads it for the length of the cross
  // arms.
  CrossHalfSize = 12;
  const ViewStart views[] = {
      {Form1.Picture1, &ClickCrossXTop, &ClickCrossYTop, &ViewCentreXTop, &ViewCentreYTop, &CursorXTop, &CursorYTop},
      {Form1.Picture2, &ClickCrossXFront, &ClickCrossYFront, &ViewCentreXFront, &ViewCentreYFront, &CursorXFront, &CursorYFront},
      {Form1.Picture3, &ClickCrossXSide, &ClickCrossYSide, &ViewCentreXSide, &ViewCentreYSide, &CursorXSide, &CursorYSide},
      {Form1.Picture4, &ClickCrossXPersp, &ClickCrossYPersp, nullptr, nullptr, &CursorXPersp, &CursorYPersp},
  };
  for (const ViewStart& v : views) MarkViewCentre(v);

  CursorModelX = CursorModelY = CursorModelZ = 0;
  TreeWindowShown = 1;
  ViewZoom = 1;
  ViewPanX = ViewPanY = ViewPanZ = 0;
  SelectedRow = 0;
  // A model starts with one row, the root, which the solid makers refuse as a node.
  RowCount = 1;
  TreeRowCount = 1;
  CloneSlotCounter = 0;
  SolidCounter = 1;
  SolidCounterCopy = 1;  // so the first solid of a run is number 2
  LastUsedGridRow = 0;
  NewLastGridRow = 0;
  WorldScale = 1;
  HandleHalfSize = 3;
  PickedHandle = 0;
  PrimitiveDivisions = 12;
  CylinderHeight = 60;
  CylinderHeightDivisions = 4;
  MapPasteMethod = 1;
  DepthTestOn = 1;
  ControlLineDisplay = 0;
  UndoLimit = 20;
  UndoNewest = 0;
  UndoPosition = 0;
  HandleColourR = 0, HandleColourG = 255, HandleColourB = 255;
  PerspLineColourR = 32, PerspLineColourG = 136, PerspLineColourB = 32;
  SolidColourR = 180, SolidColourG = 180, SolidColourB = 180;
  ObjectCopyMode = 0;
  CentreLinesOn = 0;
  GridOn = 0;
  FaceDivisionsU = FaceDivisionsV = 5;
  CloneGridLastRow = CloneGridNewLastRow = 0;
  DepthReadFlag = 0;
  BezierCurveCoefficient = 0.1f;
  BezierStep = 0.2f;
  Form1.Text17.SetText("0");
  Form1.Text18.SetText("0");
  Form1.Text24.SetText("0");

  ViewLayout(1) = PlaceOf(Form1.Picture1);
  ViewLayout(2) = PlaceOf(Form1.Picture2);
  ViewLayout(3) = PlaceOf(Form1.Picture3);
  ViewLayout(4) = PlaceOf(Form1.Picture4);
  // Starts at the first picture's corner and spans the first and fourth pictures together, less a
  // fixed amount: widths of 400 each give 780, heights of 300 each give 460.
  EnlargedRect = {Form1.Picture1.Top(), Form1.Picture1.Left(),
                  Form1.Picture4.Width() + Form1.Picture1.Width() - 20,
                  Form1.Picture4.Height() + Form1.Picture1.Height() - 140};
  DepthClearWidth = 917;
  DepthClearHeight = 517;
  // The two factors are reciprocals, 1.25 * 0.8 = 1, so a change to one needs the matching change
  // to the other to keep that.
  HandleFactorAfter = 1.25f;
  HandleFactorBefore = 0.8f;
}

void InitDocumentDefaults() {
  RenderWidth = 917;
  RenderHeight = 517;
  RowCount = 1;
  TreeRowCount = 1;
  RowCountVar = 1;
  SingleViewLayout = 0;
  SelectionView = 1;
  CloneCount = 0;
  // Numbers are counted on from this copy, so after this function alone the next solid is number
  // 1; StartProgram raises it to 1 afterwards.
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
  // The picture heights must be known before the two scales below, which are pixels per unit of
  // ConeHeight: a picture 500 high gives 500 / 100 = 5.
  ConePicHeight = Form1.Picture3.ScaleHeight();
  RenderPicHeight = Form4.Picture1.ScaleHeight();  // loads the render window
  RenderScale = static_cast<float>(RenderPicHeight / ConeHeight);
  ProjectionZoom = ConePicHeight / ConeHeight;

  // Copied to double so that the halves below are not cut to whole numbers, whatever type the
  // variables have.
  const double f = ProjectionDistance, w = ConeWidth, h = ConeHeight;
  // Points 1 to 3 run down the axis at z 0, -150 and -300. Points 4 to 7 go round the far
  // rectangle at z -300, with x near -70 or 70 and y at 50 or -50. Distance, width and height must
  // be set before this.
  ViewCone(1) = {0, 0, 0};
  ViewCone(2) = {0, 0, static_cast<float>(-f / 2)};
  ViewCone(3) = {0, 0, static_cast<float>(-f)};
  ViewCone(4) = {static_cast<float>(-w / 2 + 0.1), static_cast<float>(h / 2), static_cast<float>(-f)};
  ViewCone(5) = {static_cast<float>(w / 2), static_cast<float>(h / 2), static_cast<float>(-f)};
  ViewCone(6) = {static_cast<float>(w / 2), static_cast<float>(-h / 2), static_cast<float>(-f)};
  ViewCone(7) = {static_cast<float>(-w / 2), static_cast<float>(-h / 2), static_cast<float>(-f)};

  // A copy is turned, so ViewCone(3) keeps its unturned place. The axis end (0, 0, -300) is
  // rotated by the camera angles and then moved by the eye position, which gives the point looked
  // at; angles and eye must therefore be set first.
  Point3 look = ViewCone(3);
  RotatePointXYZ(look.X, look.Y, look.Z, CameraAngle1, CameraAngle2, CameraAngle3);
  LookAtX = look.X + EyeX;
  LookAtY = look.Y + EyeY;
  LookAtZ = look.Z + EyeZ;

  ConeEditState1 = ConeEditState2 = 3;
  ConeView = 1;
  ConeSymbolScale = 1;
  ViewZoom = 1;
  ActiveView = 1;
  PickedHandle = 0;
  // Reads the ViewZoom set just above; at zoom 1 the three values are 200, 5000 and 5000.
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
  // Row 1 is the root, the one row a new document has.
  CurrentNode = 1;
  PrimitiveDivisions = 12;
  CylinderHeight = 60;

  for (platform::TextBox* box : {&Form1.Text1, &Form1.Text2, &Form1.Text3, &Form1.Text4, &Form1.Text5,
                                 &Form1.Text6, &Form1.Text9, &Form1.Text10, &Form1.Text14, &Form1.Text15,
                                 &Form1.Text16})
    box->SetText("0");
  Form1.Text12.SetText("1");
  ShowStatus("");
  // Shows the view number set above, so ActiveView must already have its value here.
  Form1.Text8.SetText(platform::IntegerToText(ActiveView));

  DefaultRenderMethod = 1;
  InheritOn = 0;
  TreeViewForm.Text6.SetText("しない");  // loads the tree window, which builds the tree
  DataVersion = 2;
}

}  // namespace selkirn
