/*
 * Builds a small dialog with three labelled number boxes, which start at 0, and two buttons to
 * apply or dismiss them.
 */
#include "views/form3.h"

#include "views/dialog_layout.h"
#include "views/view_fit.h"

namespace selkirn {

Form3Window Form3;

Form3Window::Form3Window() : Form("Form3") {
  Design("表示位置", platform::OuterWidthFor(1980), platform::OuterHeightFor(1680, false));
  const struct {
    platform::Label* label;
    const char* caption;
    platform::TextBox* box;
    float top;
  } rows[] = {{&Label1, "Ｘ位置", &Text1, 120}, {&Label2, "Ｙ位置", &Text2, 480}, {&Label3, "Ｚ位置", &Text3, 840}};
  // Rows are 360 apart and 270 high, which leaves a gap of 90 twips.
  for (const auto& r : rows) {
    PlaceControl(*r.label, r.caption, 120, r.top, 675, 270);
    PlaceControl(*r.box, "", 840, r.top, 855, 270);
    r.box->SetText("0");
  }
  PlaceControl(Command1, "ＯＫ", 0, 1200, 855, 375);
  PlaceControl(Command2, "Cansel", 960, 1200, 855, 375);
  Command1.Click = [] { ApplyTypedViewPosition(); };
  // Only hides the window; the text typed in the boxes is not reset here.
  Command2.Click = [this] { Hide(); };
  EndDesign();
}

}  // namespace selkirn
