// The element palette Form36 "要素作成修正": creation buttons on the left,
// selection and element edits on the right, "中止" below. Its "修正" and
// Form37's "横線修正" are one line-point edit, kept here.
#include "bezier_edit/form14.h"
#include "creation/creation_commands.h"
#include "creation/creation_state.h"
#include "creation/line_creation.h"
#include "editing/form12.h"
#include "editing/edit_commands.h"
#include "interaction/palette_commands.h"
#include "interaction/palettes.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "views/form1.h"
#include "views/mode_arming.h"
#include "views/persp.h"
#include "views/redraw.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

// "調査" arms the line pick even while intermediate control lines are editable.
void StartPlainLineSelect() {
  ClearArmedModeMarks();
  EditMode = ModeSelectLine;
  ShowStatus("マウスドラッグで選択された横線を選ぶ（ドラッグ枠内選定）");
  DragState = 0;
}

}  // namespace

void ElementPaletteWindow::WireButtons() {
  Command1.Click = [] { ArmCreation(ModeCreatePolyline); };
  Command2.Click = [] { ArmCreation(ModeCreatePolygon); };
  Command3.Click = [] { CloseLineInProgress(LineCloser::ElementPalette); };
  Command4.Click = [] { ArmCreation(ModeCreateCircle); };
  Command5.Click = [] { ArmCreation(ModeCreateSquare); };
  Command6.Click = [] { ArmCreation(ModeCreateSphere); };
  Command7.Click = [] { ArmCreation(ModeCreateCylinder); };
  Command8.Click = [] { Form14.Show(); };
  Command9.Click = [] { StartPlainLineSelect(); };
  Command10.Click = [] { StartElementPointEdit(); };
  Command11.Click = [] { StartElementMove(); };
  Command12.Click = [] { StartElementScale(); };
  Command13.Click = [] { StartElementRotate(); };
  Command14.Click = [] { StartElementCopy(); };
  Command15.Click = [] { MoveSelectedElementToOrigin(); };
  Command16.Click = [] { Form12.Show(); };
  Command17.Click = [] { CancelCreation(); };
}

}  // namespace selkirn
