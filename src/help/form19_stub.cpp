// Stand-in of the settings window: the handle factors only.
#include "help/form19.h"

#include <cctype>
#include <string>

#include "model/state.h"
#include "platform/text.h"
#include "views/dialog_layout.h"
#include "views/redraw.h"

namespace selkirn {

Form19Window Form19;

Form19Window::Form19Window() : Form("Form19") {
  Design("設定", 0, 0, 7035, 3135);
  PlaceControl(Text3, "", 4080, 2520, 735, 270);
  Text3.SetText("0.8");
  PlaceControl(Text4, "", 4920, 2520, 735, 270);
  Text4.SetText("1.25");
  PlaceControl(Command1, "OK", 5760, 2160, 1095, 375);
  PlaceControl(Command2, "ｷｬﾝｾﾙ", 5760, 2640, 1095, 375);
  Command1.Click = [this] { Apply(); };
  Command2.Click = [this] { Hide(); };
  EndDesign();
}

// A factor is read as the box's leading number; text that does not start
// with a number keeps the factor as it was.
static void ReadFactor(const platform::TextBox& box, float& factor) {
  const std::string text = platform::Trim(box.Text());
  size_t i = text.size() > 0 && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  if (i < text.size() && text[i] == '.') ++i;
  if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return;
  factor = static_cast<float>(platform::Val(text));
}

void Form19Window::Apply() {
  ReadFactor(Text3, HandleFactorAfter);
  ReadFactor(Text4, HandleFactorBefore);
  Hide();
  RedrawOrthoViews();
}

}  // namespace selkirn
