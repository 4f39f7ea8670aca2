// Stand-in of the settings window: the handle factors only.
#include "help/form19.h"

#include <cctype>
#include <initializer_list>
#include <string>

#include "model/state.h"
#include "platform/text.h"
#include "views/redraw.h"

namespace selkirn {

Form19Window Form19;

Form19Window::Form19Window() : Form("Form19") {
  Design("設定", 0, 0, 7035, 3135);
  platform::FontSpec font;
  font.Size = 8.25f;
  Text3.Place(4080, 2520, 735, 270);
  Text3.SetText("0.8");
  Text4.Place(4920, 2520, 735, 270);
  Text4.SetText("1.25");
  Command1.Place(5760, 2160, 1095, 375);
  Command1.SetCaption("OK");
  Command2.Place(5760, 2640, 1095, 375);
  Command2.SetCaption("ｷｬﾝｾﾙ");
  for (platform::Control* c : std::initializer_list<platform::Control*>{&Text3, &Text4, &Command1, &Command2})
    c->SetFont(font);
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
  RedrawTopView();
  RedrawFrontView();
  RedrawSideView();
}

}  // namespace selkirn
