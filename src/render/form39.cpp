// The per-node render method window: the four options and OK / ｷｬﾝｾﾙ.
#include "render/form39.h"

#include "model/tables.h"
#include "platform/state_reset.h"
#include "views/dialog_layout.h"

namespace selkirn {

Form39Window Form39;
float ChosenRenderMethod = 1;  // 1面毎, the option shown selected
SELKIRN_STATE(ChosenRenderMethod);

namespace {

// The three methods that tessellate by rows or columns use 5 by 5 faces.
void Choose(float method, bool fineFaces) {
  ChosenRenderMethod = method;
  if (fineFaces) FaceDivisionsU = FaceDivisionsV = 5;
}

}  // namespace

Form39Window::Form39Window() : Form("Form39") {
  Design("ﾚﾝﾀﾞﾘﾝｸﾞ指定", 3300, 2700);
  PlaceControl(Label1, "ベジェ曲面ﾚﾝﾀﾞﾘﾝｸﾞ個別指定", 120, 120, 2895, 255);
  const struct {
    platform::OptionButton* option;
    const char* caption;
    float method;
  } options[] = {{&Option1, "1面毎", 1}, {&Option2, "1行毎", 4}, {&Option3, "1列毎", 2}, {&Option4, "全面一括", 3}};
  float top = 480;
  for (const auto& o : options) {
    PlaceControl(*o.option, o.caption, 240, top, 1815, 255);
    top += 330;
  }
  Option1.SetValue(true);  // shown selected, and ChosenRenderMethod starts at it
  for (const auto& o : options)
    o.option->Click = [method = o.method] { Choose(method, method != 1); };
  PlaceControl(Command1, "OK", 240, 1860, 1215, 375);
  PlaceControl(Command2, "ｷｬﾝｾﾙ", 1680, 1860, 1215, 375);
  Command1.Click = [this] {
    const int32_t row = ToIndex(CurrentNode);
    if (IsModelRow(row)) ElementTable(row).RenderMethod = ChosenRenderMethod;
    Hide();
  };
  Command2.Click = [this] { Hide(); };
  EndDesign();
}

}  // namespace selkirn
