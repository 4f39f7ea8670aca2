#include "program/startup.h"

#include "editing/undo_history.h"
#include "files/saved_model.h"
#include "help/unshown_windows.h"
#include "interaction/picked_row.h"
#include "model/tables.h"
#include "model/window_hooks.h"
#include "platform/files.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "platform/window_places.h"
#include "tree/node_tree_control.h"
#include "tree/tree_view_form.h"
#include "views/form1.h"
#include "views/persp.h"
#include "views/redraw.h"

namespace selkirn {

namespace {

// One view picture's centre and the variables that start at it.
struct ViewStart {
  platform::PictureBox& picture;
  float* clickX; float* clickY;
  float* centreX; float* centreY;  // nullptr for the perspective view
  float* cursorX; float* cursorY;
};

void MarkViewCentre(const ViewStart& v) {
  const float cx = v.picture.ScaleWidth() / 2;
  const float cy = v.picture.ScaleHeight() / 2;
  *v.clickX = cx;
  *v.clickY = cy;
  if (v.centreX) {
    *v.centreX = cx;
    *v.centreY = cy;
  }
  *v.cursorX = cx;
  *v.cursorY = cy;
  v.picture.DrawMode = platform::DrawXorPen;
  const platform::Color green = platform::RGB(0, 255, 0);
  v.picture.Line(cx - CrossHalfSize, cy, cx + CrossHalfSize, cy, green);
  v.picture.Line(cx, cy - CrossHalfSize, cx, cy + CrossHalfSize, green);
}

ViewRect PlaceOf(const platform::PictureBox& p) { return {p.Top(), p.Left(), p.Width(), p.Height()}; }

// The model's calls into the windows (model/window_hooks.h).
void ConnectModelToWindows() {
  // What the model's commands changed shows in every view. While the
  // rotation display runs, the perspective keeps its own picture of every
  // row, which the plain redraw would paint over.
  RedrawViewsHook = [] {
    RedrawOrthoViews();
    RedrawPerspViewIfRotating();
    if (EditMode != ModeRotatePerspective) RedrawPerspView();
    ShowTreeRowCount();
  };
  FillNodeTreeHook = FillNodeTreeControl;
  TreeNodeOfRowHook = TreeNodeOfRow;
  ShowSolidNumberHook = [](SolidNumberBox box, float number) {
    platform::TextBox& text = box == SolidNumberBox::Counter ? TreeViewForm.Text4 : TreeViewForm.Text5;
    text.SetText(platform::SingleToText(number));
  };
}

}  // namespace

void StartProgram() {
  ConnectModelToWindows();
  // Each user action is one undo step: its changes are taken when it ends,
  // and the tree then shows selected the node the action left current.
  platform::SetUserActionHooks(&BeginUndoStep, [] {
    EndUndoStep();
    ShowCurrentNodeInTree();
    ShowPickedMarkAgain();
  });
  // The fixed data folders of the program; a folder that cannot be made is
  // reported by the command that needs it.
  platform::EnsureDataFolders();

  Form1.Show();  // loading runs InitDocumentDefaults
  // The other windows open beside the main window's menus and buttons, or
  // over its views when there is no room beside it.
  platform::SetMainWindow(&Form1, {&Form1.Picture1, &Form1.Picture2, &Form1.Picture3, &Form1.Picture4});
  KeepUnshownWindows();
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
  EnlargedRect = {Form1.Picture1.Top(), Form1.Picture1.Left(),
                  Form1.Picture4.Width() + Form1.Picture1.Width() - 20,
                  Form1.Picture4.Height() + Form1.Picture1.Height() - 140};
  DepthClearWidth = 917;
  DepthClearHeight = 517;
  HandleFactorAfter = 1.25f;
  HandleFactorBefore = 0.8f;
  NoteModelSaved();  // the empty document a run starts with
  ClearUndoHistory();  // the copy the history compares with: the start-up's counters
}

}  // namespace selkirn
