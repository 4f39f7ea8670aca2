/*
 * Lets the user type an X, Y and Z offset and stores it as the Position of the row CurrentNode
 * names. The constructor places the controls and wires the buttons; OK runs StorePlacement, which
 * hides the window before the changed model is shown.
 */
#include "tree/form35.h"

#include <algorithm>
#include <cfloat>

#include "editing/typed_numbers.h"
#include "model/tables.h"
#include "platform/text.h"
#include "views/dialog_layout.h"
#include "views/redraw.h"

namespace selkirn {

Form35Window Form35;

Form35Window::Form35Window() : Form("Form35") {
  Design("配置位置", 2550, 2505);
  PlaceControl(Label1, "配置位置（親からの移動距離）", 120, 120, 2295, 255);
  PlaceLabelledBoxes({{&Label2, "X移動分", &Text1, 120, 480},
                      {&Label3, "Y移動分", &Text2, 120, 840},
                      {&Label4, "Z移動分", &Text3, 120, 1200}},
                     975, 1020);
  for (platform::TextBox* box : {&Text1, &Text2, &Text3}) box->SetText("0");
  PlaceControl(Command1, "OK", 120, 1620, 1035, 375);
  PlaceControl(Command2, "キャンセル", 1320, 1620, 1035, 375);
  Command1.Click = [this] { StorePlacement(); };
  Command2.Click = [this] { Hide(); };
  EndDesign();
}

// The row is the one selected now, which need not be the clone just made.
void Form35Window::StorePlacement() {
  // The values come in list order, so v[0] is X, v[1] Y and v[2] Z.
  const auto typed = TypedValues({&Text1, &Text2, &Text3});
  if (!typed) return;  // nothing placed, the window stays open
  const auto& v = *typed;
  const int32_t row = ToIndex(CurrentNode);
  // A selection that is no model row stores nothing, yet the window still closes.
  if (IsModelRow(row)) ElementTable(row).Position = {float(v[0]), float(v[1]), float(v[2])};
  Hide();
  ShowChangedModel();
}

}  // namespace selkirn
