// Stand-in of the map paste settings window: its caption and the boxes
// that the map rectangle modes fill.
#include "render/form15.h"

#include "views/dialog_layout.h"

namespace selkirn {

Form15Window Form15;

Form15Window::Form15Window() : Form("Form15") {
  Design("マップ設定", 0, 0, 4800, 3600);
  PlaceControl(Text1, "", 1200, 120, 615, 270);
  platform::TextBox* range[] = {&Text6, &Text7, &Text8, &Text9, &Text10, &Text11};
  for (int i = 0; i < 6; ++i) PlaceControl(*range[i], "", 1200 + 1080 * float(i % 3), 600 + 360 * float(i / 3), 975, 270);
  EndDesign();
}

}  // namespace selkirn
