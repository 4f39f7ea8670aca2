// Stand-in of the node content window: the picture and its paging.
#include <algorithm>

#include "help/form9.h"
#include "model/node_pages.h"
#include "model/tables.h"
#include "platform/state_reset.h"
#include "views/dialog_layout.h"

namespace selkirn {

Form9Window Form9;
int16_t NodeContentPage = 0;
SELKIRN_STATE(NodeContentPage);

Form9Window::Form9Window() : Form("Form9") {
  Design("ノード内容表示", 0, 0, 3885, 8250);
  PlaceControl(Command1, "閉じる", 120, 120, 735, 255);
  PlaceControl(Command2, "次頁", 960, 120, 615, 255);
  PlaceControl(Command3, "前頁", 1680, 120, 735, 255);
  PlaceControl(Picture1, "", 120, 480, 3615, 7695);
  Command1.Click = [this] { Hide(); };
  Command2.Click = [this] { StepPage(+1); };
  Command3.Click = [this] { StepPage(-1); };
  EndDesign();
}

void Form9Window::StepPage(int delta) {
  // Clearing comes first because PrintNodeContent prints on from the current position.
  Picture1.Cls();
  // The sum is an int, matching the int bounds that clamp needs. From the start value 0 either
  // step gives 1; from 4, a step of +1 gives 5, held to 4, and page 4 is printed again.
  NodeContentPage = static_cast<int16_t>(std::clamp(NodeContentPage + delta, 1, 4));
  PrintNodeContent(CurrentNode, NodeContentPage);
}

}  // namespace selkirn
