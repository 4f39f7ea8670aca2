// The settings window of new Bezier spheres and cylinders.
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
  Command1.Click = [this] {
    StorePrimitiveSettings();
    Hide();
  };
  Command2.Click = [this] { Hide(); };
  EndDesign();
}

// The typed values within their limits, without a message; a box without a
// number counts as 0. The height divisions follow from the height alone:
// what Text3 holds is not kept.
void Form14Window::StorePrimitiveSettings() {
  const double divisions = platform::Val(Text1.Text());
  PrimitiveDivisions = divisions >= 48 ? 48 : divisions <= 4 ? 4 : platform::CInt(divisions);
  const double height = platform::Val(Text2.Text());
  CylinderHeight = height >= 2000 ? 2000.0f : height <= 12 ? 12.0f : float(height);
  CylinderHeightDivisions = CylinderHeight < 20 ? 2 : CylinderHeight <= 100 ? 4 : 6;
}

void Form14Window::OnLoad() {
  Text1.SetText(platform::IntegerToText(PrimitiveDivisions));
  Text2.SetText(platform::SingleToText(CylinderHeight));
  Text3.SetText(platform::IntegerToText(CylinderHeightDivisions));
}

}  // namespace selkirn
