// Stand-in of the frame joiner window: its base name box, filled at load
// from the tree window, and an OK whose join does nothing yet.
#include "export/form40.h"

#include "tree/tree_view_form.h"
#include "views/dialog_layout.h"

namespace selkirn {

Form40Window Form40;

Form40Window::Form40Window() : Form("Form40") {
  Design("Form40", 0, 0, 4800, 1800);
  PlaceControl(Text1, "", 120, 120, 2655, 270);
  PlaceControl(Command1, "OK", 120, 600, 1215, 375);
  Command1.Click = [] { JoinXFileFrames(); };
  EndDesign();
}

void Form40Window::OnLoad() { Text1.SetText(TreeViewForm.Text7.Text()); }

void JoinXFileFrames() {}

}  // namespace selkirn
