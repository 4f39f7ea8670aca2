#include "help/unshown_windows.h"

#include "views/dialog_layout.h"

namespace selkirn {

Form10Window Form10;
Form17Window Form17;
Form5Window Form5;

Form10Window::Form10Window() : Form("Form10") {
  Design("Form10", 4800, 3600);
  EndDesign();
}

Form17Window::Form17Window() : Form("Form17") {
  Design("Form17", 1695, 2280);
  platform::TextBox* boxes[] = {&Text1, &Text2, &Text3, &Text4, &Text5};
  for (int i = 0; i < 5; ++i) PlaceControl(*boxes[i], "", 120, 120 + 360 * float(i), 1215, 270);
  EndDesign();
}

Form5Window::Form5Window() : Form("Form5") {
  Design("Form5", 10695, 8775);
  Picture1.Place(120, 120, 10335, 8055);
  EndDesign();
}

// The call brings this file, and with it the three windows, into the
// program; it touches none of them, so none loads.
void KeepUnshownWindows() {}

}  // namespace selkirn
