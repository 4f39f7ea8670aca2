#include "creation/creation_commands.h"

#include "creation/creation_state.h"
#include "creation/line_creation.h"
#include "creation/sweeps.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/text.h"
#include "views/form1.h"
#include "views/mode_arming.h"
#include "views/redraw.h"
#include "views/view_state.h"

namespace selkirn {

namespace {

void ShowNameCounter() { Form1.Text7.SetText(platform::SingleToText(ElementNameCounter)); }

// The template modes: a line still open is closed first, as "Ｏｋ" would.
void ArmTemplate(const char* status, int16_t mode) {
  FinishPendingLine();
  ShowStatus(status);
  EditMode = mode;
  PrimitiveInProgress = 0;
}

void CreateMenuClick(int16_t index) {
  constexpr int16_t kModes[] = {ModeCreatePolyline, ModeCreatePolygon, ModeCreateCircle,
                                ModeCreateSquare,   ModeCreateSphere,  ModeCreateCylinder};
  if (index >= 1 && index <= 6) ArmCreation(kModes[index - 1]);
}

}  // namespace

// What the step before drew with the XOR pen (a template never committed,
// the boxes of an edit armed and left) would stay on the views, and a
// template of the new mode drawn over it would cancel out where the two
// meet; so a creation command starts on views drawn from the model. The
// line still open is closed first, and the mode's state is set after the
// redraw, which leaves its own in the shared point count.
void ArmCreation(int16_t mode) {
  FinishPendingLine();
  if (!EndArmedCameraMode()) RedrawFourViews();  // the camera's end draws them
  switch (mode) {
    case ModeCreatePolyline:
    case ModeCreatePolygon:
      ArmLineCreation(mode);
      ShowStatus(mode == ModeCreatePolyline ? "連続線を作成する" : "閉じた線（ポリゴン）を作成する");
      ShowNameCounter();
      return;
    case ModeCreateCircle: return ArmTemplate("円を作成する", mode);
    case ModeCreateSquare: return ArmTemplate("正方形を作成する", mode);
    case ModeCreateSphere:
      ArmTemplate("球体を作成する", mode);
      DragState = 0;
      InputState = 0;
      return;
    case ModeCreateCylinder: return ArmTemplate("円柱を作成する", mode);
    default: return;
  }
}

void WireCreationCommands() {
  Form1.Command36.Click = [] { ArmCreation(ModeCreatePolyline); };
  Form1.Command40.Click = [] { ArmCreation(ModeCreatePolygon); };
  Form1.Command43.Click = [] { CloseLineInProgress(); };
  Form1.Command49.Click = [] { CancelCreation(); };
  Form1.Command33.Click = [] {
    ElementNameCounter = 0;
    Form1.Text7.SetText("0");
  };
  Form1.Command44.Click = [] { ArmCreation(ModeCreateCircle); };
  Form1.Command45.Click = [] { ArmCreation(ModeCreateSquare); };
  Form1.Command47.Click = [] { ArmCreation(ModeCreateSphere); };
  Form1.Command48.Click = [] { ArmCreation(ModeCreateCylinder); };
  Form1.Command99.Click = [] { SweepAlongSelectedLine(); };
  Form1.mnuSakuseiIt.Click = [](int16_t index) { CreateMenuClick(index); };
}

}  // namespace selkirn
