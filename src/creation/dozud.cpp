#include "creation/dozud.h"

#include "views/dialog_layout.h"

namespace selkirn {

DozudWindow Dozud;

DozudWindow::DozudWindow() : Form("Dozud") {
  Design("座標入力", platform::OuterWidthFor(2460), platform::OuterHeightFor(1860, false));
  SetBorderStyle(1);  // fixed single
  MinButton = MaxButton = false;
  const struct {
    platform::Label* label;
    const char* caption;
    platform::TextBox* box;
    float top;
  } rows[] = {{&Label1, "X", &Text1, 120}, {&Label2, "Y", &Text2, 480}, {&Label3, "Z", &Text3, 840}};
  for (const auto& r : rows) {
    PlaceControl(*r.label, r.caption, 120, r.top, 375, 255);
    PlaceControl(*r.box, "", 600, r.top, 1695, 285);
    r.box->SetText("0");
  }
  // The keyboard entry of line points behind these buttons is unreachable:
  // nothing shows this window.
  PlaceControl(Command1, "指定", 120, 1320, 615, 375);
  PlaceControl(Command2, "決定", 840, 1320, 615, 375);
  PlaceControl(Command3, "終了", 1560, 1320, 615, 375);
  EndDesign();
}

}  // namespace selkirn
