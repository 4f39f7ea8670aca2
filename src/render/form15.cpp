// The map paste settings window.
#include "render/form15.h"

#include "editing/typed_numbers.h"
#include "model/messages.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "views/dialog_layout.h"

namespace selkirn {

// Defined at namespace scope, so the constructor lays out the controls and sets the handlers
// during static initialisation.
Form15Window Form15;

namespace {

std::string Number(float v) { return platform::SingleToText(v); }
int32_t Node() { return ToIndex(CurrentNode); }

// Gives the button for methods 1 to 5, so method 3 picks options[2]; any other value gives null,
// which the caller has to test.
platform::OptionButton* OptionOf(Form15Window& f, int32_t method) {
  platform::OptionButton* options[] = {&f.Option1, &f.Option2, &f.Option3, &f.Option4, &f.Option5};
  return method >= 1 && method <= 5 ? options[method - 1] : nullptr;
}

}  // namespace

Form15Window::Form15Window() : Form("Form15") {
  Design("マップ設定", 6240, 4320);
  PlaceControl(Label1, "現在対象のノード番号名称", 120, 180, 2295, 255);
  PlaceControl(Text12, "", 2520, 120, 735, 270);
  PlaceControl(Text13, "", 3360, 120, 2655, 270);
  PlaceControl(Label2, "貼付画面", 120, 540, 1215, 255);
  PlaceControl(Text1, "", 1440, 480, 735, 270);
  PlaceControl(Label3, "元図選択範囲", 120, 900, 1215, 255);
  PlaceControl(Label4, "原点ＸＹ", 240, 1200, 1095, 255);
  PlaceControl(Text2, "", 1440, 1140, 855, 270);
  PlaceControl(Text3, "", 2400, 1140, 855, 270);
  PlaceControl(Label5, "頂点ＸＹ", 3360, 1200, 735, 255);
  PlaceControl(Text4, "", 4200, 1140, 855, 270);
  PlaceControl(Text5, "", 5160, 1140, 855, 270);
  PlaceControl(Label6, "物体選択範囲", 120, 1560, 1215, 255);
  PlaceControl(Label7, "原点ＸＹＺ", 240, 1860, 1095, 255);
  PlaceControl(Label8, "頂点ＸＹＺ", 240, 2220, 1095, 255);
  platform::TextBox* range[] = {&Text6, &Text7, &Text8, &Text9, &Text10, &Text11};
  // i % 3 picks the column and the integer division i / 3 the row. For i = 4, which is Text10,
  // this gives 1440 + 960 = 2400 across and 1800 + 360 = 2160 down.
  for (int i = 0; i < 6; ++i) PlaceControl(*range[i], "", 1440 + 960 * float(i % 3), 1800 + 360 * float(i / 3), 855, 270);
  PlaceControl(Label9, "マップ元図", 120, 2640, 1215, 255);
  PlaceControl(Text14, "", 1440, 2580, 4575, 270);
  platform::TextBox* all[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7,
                              &Text8, &Text9, &Text10, &Text11, &Text12, &Text13, &Text14};
  // The boxes start with their own names as text, which ShowForCurrentNode replaces once a node
  // with parameters is shown.
  for (int i = 0; i < 14; ++i) all[i]->SetText("Text" + std::to_string(i + 1));
  PlaceControl(Frame1, "貼付方法", 120, 3000, 4095, 1095);
  const struct {
    platform::OptionButton* option;
    const char* caption;
  } options[] = {{&Option1, "平面貼付"}, {&Option2, "柱体ラップ"}, {&Option3, "角体ラップ"},
                 {&Option4, "球体ラップ"}, {&Option5, "平面２貼付"}, {&Option6, "Option6"}};
  for (int i = 0; i < 6; ++i) {
    options[i].option->SetContainer(&Frame1);
    PlaceControl(*options[i].option, options[i].caption, 240 + 1320 * float(i / 3), 300 + 240 * float(i % 3), 1215, 240);
    // The method number is captured by value, since i is gone by the time of a click. The choice
    // reaches MapPasteMethod at once, but the node's row only on OK.
    options[i].option->Click = [method = int16_t(i + 1)] { MapPasteMethod = method; };
  }
  Option1.SetValue(true);
  PlaceControl(Command1, "ＯＫ", 4440, 3060, 1215, 375);
  PlaceControl(Command2, "キャンセル", 4440, 3600, 1215, 375);
  Command1.Click = [this] {
    // Read at the click, so the values go to the node that is current then.
    const int32_t node = Node();
    if (MapSettingsRefused(node)) return;  // nothing stored, the window stays open
    // The order of this list fixes the box numbers passed to read below, so a box inserted in the
    // middle would shift those after it.
    const auto typed =
        TypedValues({&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text11});
    if (!typed) return;  // nothing stored, the window stays open
    // Turns the number in a box's name into an index: read(6) takes element 5, the value of Text6.
    const auto read = [&typed](int box) { return float((*typed)[size_t(box - 1)]); };
    if (RowHoldsNodeParameters(node)) {
      // Only Z of this slot, and X and Y of the next two, are assigned, so their other components
      // keep what they held.
      PointTable(node, kMapSettingsSlot).Z = read(1);
      PointTable(node, kSourceStartSlot).X = read(2), PointTable(node, kSourceStartSlot).Y = read(3);
      PointTable(node, kSourceEndSlot).X = read(4), PointTable(node, kSourceEndSlot).Y = read(5);
      PointTable(node, kMapMinSlot) = {read(6), read(7), read(8)};
      PointTable(node, kMapMaxSlot) = {read(9), read(10), read(11)};
      ElementTable(node).MapFileName = Text14.Text();
      // The method is kept as a float component and comes back through ToIndex when the window is
      // next shown.
      PointTable(node, kMapFlagSlot).Y = MapPasteMethod;
    }
    platform::MsgBox("Num");
    platform::MsgBox(platform::DoubleToText(CurrentNode));
    platform::MsgBox("opt");
    platform::MsgBox(IsModelRow(node) ? Number(PointTable(node, kMapFlagSlot).Y) : "0");
    Hide();
  };
  Command2.Click = [this] { Hide(); };
  EndDesign();
}

void Form15Window::OnLoad() { platform::MsgBox(platform::DoubleToText(CurrentNode)); }

void Form15Window::ShowForCurrentNode() {
  Show();
  const int32_t node = Node();
  // An element row's slots are its points: nothing of them is shown as map
  // values or taken as the paste method.
  if (!RowHoldsNodeParameters(node)) return;
  const int32_t method = ToIndex(PointTable(node, kMapFlagSlot).Y);
  // A stored value outside 1 to 6, such as 0, leaves the method chosen before in force.
  if (method >= 1 && method <= 6) MapPasteMethod = int16_t(method);
  if (platform::OptionButton* o = OptionOf(*this, method)) o->SetValue(true);
  Text12.SetText(platform::DoubleToText(CurrentNode));
  Text13.SetText(TreeList(node).Text);
  Text1.SetText(Number(PointTable(node, kMapSettingsSlot).Z));
  Text2.SetText(Number(PointTable(node, kSourceStartSlot).X));
  Text3.SetText(Number(PointTable(node, kSourceStartSlot).Y));
  Text4.SetText(Number(PointTable(node, kSourceEndSlot).X));
  Text5.SetText(Number(PointTable(node, kSourceEndSlot).Y));
  // Text6 to Text8 take the low corner and Text9 to Text11 the high one, the same order in which
  // OK stores them.
  const Point3 lo = PointTable(node, kMapMinSlot), hi = PointTable(node, kMapMaxSlot);
  Text6.SetText(Number(lo.X)), Text7.SetText(Number(lo.Y)), Text8.SetText(Number(lo.Z));
  Text9.SetText(Number(hi.X)), Text10.SetText(Number(hi.Y)), Text11.SetText(Number(hi.Z));
  Text14.SetText(ElementTable(node).MapFileName.str());
}

}  // namespace selkirn
