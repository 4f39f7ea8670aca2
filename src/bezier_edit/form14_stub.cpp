// Stand-in until the Bezier primitives are built: the settings window
// shows the values; storing them is not here yet.
#include "bezier_edit/form14.h"

#include "model/tables.h"
#include "platform/text.h"
#include "views/dialog_layout.h"

namespace selkirn {

Form14Window Form14;

Form14Window::Form14Window() : Form("Form14") {
  Design("球及び円柱", 0, 0, platform::OuterWidthFor(2400), platform::OuterHeightFor(1680, false));
  PlaceControl(Text1, "", 120, 120, 2160, 270);
  PlaceControl(Text2, "", 120, 480, 2160, 270);
  PlaceControl(Text3, "", 120, 840, 2160, 270);
  PlaceControl(Command1, "OK", 120, 1200, 975, 375);
  PlaceControl(Command2, "キャンセル", 1200, 1200, 1080, 375);
  Command1.Click = Command2.Click = [this] { Hide(); };
  EndDesign();
}

void Form14Window::OnLoad() {
  Text1.SetText(platform::IntegerToText(PrimitiveDivisions));
  Text2.SetText(platform::SingleToText(CylinderHeight));
  Text3.SetText(platform::IntegerToText(CylinderHeightDivisions));
}

}  // namespace selkirn
