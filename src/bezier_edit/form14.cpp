// The settings window of new Bezier spheres and cylinders.
#include "bezier_edit/form14.h"

#include "editing/typed_numbers.h"
#include "model/tables.h"
#include "platform/text.h"
#include "views/dialog_layout.h"

namespace selkirn {

Form14Window Form14;

Form14Window::Form14Window() : Form("Form14") {
  // The buttons stand below the given height: that size is the inside.
  Design("球及び円柱", platform::OuterWidthFor(3030), platform::OuterHeightFor(2175, false));
  PlaceControl(Label1, "球及び円柱分割数", 240, 240, 1455, 255);
  PlaceControl(Text1, "", 1800, 240, 975, 270);
  PlaceControl(Label2, "円柱高さ", 240, 840, 1455, 255);
  PlaceControl(Text2, "", 1800, 720, 975, 270);
  PlaceControl(Label3, "高さ分割数", 240, 1200, 1455, 255);
  PlaceControl(Text3, "", 1800, 1080, 975, 270);
  PlaceControl(Command1, "OK", 240, 1680, 1215, 375);
  PlaceControl(Command2, "キャンセル", 1560, 1680, 1215, 375);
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
  const double divisions = TypedVal(Text1.Text());
  PrimitiveDivisions = divisions >= 48 ? 48 : divisions <= 4 ? 4 : platform::CInt(divisions);
  const double height = TypedVal(Text2.Text());
  CylinderHeight = height >= 2000 ? 2000.0f : height <= 12 ? 12.0f : float(height);
  CylinderHeightDivisions = CylinderHeight < 20 ? 2 : CylinderHeight <= 100 ? 4 : 6;
}

void Form14Window::OnLoad() {
  Text1.SetText(platform::IntegerToText(PrimitiveDivisions));
  Text2.SetText(platform::SingleToText(CylinderHeight));
  Text3.SetText(platform::IntegerToText(CylinderHeightDivisions));
}

}  // namespace selkirn
