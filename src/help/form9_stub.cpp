// Stand-in of the node content window: the picture and its paging.
#include <algorithm>

#include "help/form9.h"
#include "model/node_pages.h"
#include "model/tables.h"

namespace selkirn {

Form9Window Form9;
int16_t NodeContentPage = 0;

Form9Window::Form9Window() : Form("Form9") {
  Design("ノード内容表示", 0, 0, 3885, 8250);
  platform::FontSpec font;
  font.Size = 8.25f;
  Command1.Place(120, 120, 735, 255);
  Command1.SetCaption("閉じる");
  Command2.Place(960, 120, 615, 255);
  Command2.SetCaption("次頁");
  Command3.Place(1680, 120, 735, 255);
  Command3.SetCaption("前頁");
  for (platform::CommandButton* b : {&Command1, &Command2, &Command3}) b->SetFont(font);
  Picture1.Place(120, 480, 3615, 7695);
  Picture1.SetFont(font);
  Command1.Click = [this] { Hide(); };
  Command2.Click = [this] { StepPage(+1); };
  Command3.Click = [this] { StepPage(-1); };
  EndDesign();
}

void Form9Window::StepPage(int delta) {
  Picture1.Cls();
  NodeContentPage = static_cast<int16_t>(std::clamp(NodeContentPage + delta, 1, 4));
  PrintNodeContent(CurrentNode, NodeContentPage);
}

}  // namespace selkirn
