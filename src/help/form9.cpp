/*
 * Builds the node content window and pages it through TurnHelpPage, shared with the help windows:
 * a press clears the picture, moves NodeContentPage within 1 to 4 and calls back to
 * PrintSelectedNode, which prints the lines for CurrentNode.
 */
#include "help/form9.h"

#include "help/help_windows.h"
#include "model/node_pages.h"
#include "model/tables.h"
#include "platform/color.h"
#include "platform/state_reset.h"
#include "views/dialog_layout.h"

namespace selkirn {

Form9Window Form9;
int16_t NodeContentPage = 0;
SELKIRN_STATE(NodeContentPage);

namespace {

constexpr int16_t kNodeContentPages = 4;

// Fits the one-argument callback of TurnHelpPage, which has no place for a node.
void PrintSelectedNode(int16_t page) { PrintNodeContent(CurrentNode, page); }

}  // namespace

void PrintNodeContent(double row, double page) {
  for (const std::string& line : NodeContentLines(row, page)) Form9.Picture1.Print(line);
}

Form9Window::Form9Window() : Form("Form9") {
  Design("ノード内容表示", 3885, 8250);
  PlaceControl(Command1, "閉じる", 120, 120, 735, 255);
  PlaceControl(Command2, "次頁", 960, 120, 615, 255);
  PlaceControl(Command3, "前頁", 1680, 120, 735, 255);
  PlaceControl(Picture1, "", 120, 480, 3615, 7695);
  Picture1.SetBackColor(platform::kWhite);
  Command1.Click = [this] { Hide(); };
  // NodeContentPage starts at 0, so the first press of either button shows page 1.
  Command2.Click = [this] { TurnHelpPage(Picture1, NodeContentPage, kNodeContentPages, +1, PrintSelectedNode); };
  Command3.Click = [this] { TurnHelpPage(Picture1, NodeContentPage, kNodeContentPages, -1, PrintSelectedNode); };
  EndDesign();
}

}  // namespace selkirn
