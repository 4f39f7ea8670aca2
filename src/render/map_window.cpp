// The map source window Form7: the picture, the source box dragged over it
// with the XOR pen or typed, and the buttons that store the box in the node
// CurrentNode names.
#include "files/file_menu.h"
#include "editing/typed_numbers.h"
#include "help/help_windows.h"
#include "model/messages.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "platform/state_reset.h"
#include "platform/text.h"
#include "render/map_paste_rect.h"
#include "render/map_picture.h"
#include "render/map_values.h"
#include "views/dialog_layout.h"
#include "views/view_state.h"

namespace selkirn {

Form7Window Form7;

namespace {

// The box as dragged: corner 1 and the far corner.
float MapBoxDragX1 = 0, MapBoxDragY1 = 0, MapBoxDragX2 = 0, MapBoxDragY2 = 0;
// True while a box stands drawn on the picture: the XOR pen erases only
// what is there, so a first drag or 再指定 leaves no stray box.
bool MapBoxShown = false;
SELKIRN_STATE(MapBoxDragX1, MapBoxDragY1, MapBoxDragX2, MapBoxDragY2, MapBoxShown);

constexpr int16_t kModeDragBox = 21;  // the main window's column pick; here it drags the box

// Drawn and erased in the one colour, so no outline is left behind.
const platform::Color kBoxRed = platform::RGB(255, 0, 0);

void DrawOutline(platform::PictureBox& p, float x1, float y1, float x2, float y2) {
  p.DrawMode = platform::DrawXorPen;
  p.Box(x1, y1, x2, y2, kBoxRed, false);
}
void DrawCorner1(platform::PictureBox& p, float x, float y) { p.Box(x - 3.5f, y - 3.5f, x + 3.5f, y + 3.5f, kBoxRed, true); }
void DrawCorner2(platform::PictureBox& p, float x, float y) { p.Box(x - 2.5f, y - 2.5f, x + 2.5f, y + 2.5f, kBoxRed, true); }
void DrawBox(platform::PictureBox& p, float x1, float y1, float x2, float y2) {
  DrawOutline(p, x1, y1, x2, y2);
  DrawCorner1(p, x1, y1);
  DrawCorner2(p, x2, y2);
  MapBoxShown = true;
}
void EraseDragBox(platform::PictureBox& p) {
  if (MapBoxShown) DrawBox(p, MapBoxDragX1, MapBoxDragY1, MapBoxDragX2, MapBoxDragY2);
  MapBoxShown = false;
}

void CopyBoxToDrag() { MapBoxDragX1 = MapBoxX1, MapBoxDragY1 = MapBoxY1, MapBoxDragX2 = MapBoxX2, MapBoxDragY2 = MapBoxY2; }

void ShowBoxIn(Form7Window& form) {
  form.Text1.SetText(platform::SingleToText(MapBoxX1));
  form.Text2.SetText(platform::SingleToText(MapBoxY1));
  form.Text3.SetText(platform::SingleToText(MapBoxX2));
  form.Text4.SetText(platform::SingleToText(MapBoxY2));
}

// The current box into the node CurrentNode names: SourceStart, SourceEnd,
// SourceRangeSet 1 and MapFlag 1. False without a node (an element row is
// refused with a message).
bool StoreBoxInNode() {
  CurrentRow = CurrentNode;
  const int32_t node = ToIndex(CurrentNode);
  if (!MapSettingsFit(node)) return false;
  PointTable(node, kMapFlagSlot).Y = 1;
  PointTable(node, kMapSettingsSlot).X = 1;  // SourceRangeSet
  PointTable(node, kSourceStartSlot).X = MapBoxX1, PointTable(node, kSourceStartSlot).Y = MapBoxY1;
  PointTable(node, kSourceEndSlot).X = MapBoxX2, PointTable(node, kSourceEndSlot).Y = MapBoxY2;
  return true;
}

void SetBoxMeasures() {
  MapBoxWidth = MapBoxX2 - MapBoxX1;
  MapBoxHeight = MapBoxY2 - MapBoxY1;
  MapBoxCentreX = MapBoxX1 + MapBoxWidth / 2;
  MapBoxCentreY = MapBoxY1 + MapBoxHeight / 2;
}

// 範囲指定 and 範囲初期化: the box shown, drawn and taken as the drag copy.
void StartBox(Form7Window& form, float x1, float y1, float x2, float y2) {
  CurrentRow = CurrentNode;
  EditMode = kModeDragBox;
  MapBoxX1 = x1, MapBoxY1 = y1, MapBoxX2 = x2, MapBoxY2 = y2;
  ShowBoxIn(form);
  DrawBox(form.Picture1, MapBoxX1, MapBoxY1, MapBoxX2, MapBoxY2);
  CopyBoxToDrag();
}

void ChooseBoxFromNode(Form7Window& form) {
  const int32_t node = ToIndex(CurrentNode);
  // An element row's slots are its points, never a stored box.
  if (RowHoldsNodeParameters(node) && PointTable(node, kMapSettingsSlot).X == 1) {
    const Point3 &from = PointTable(node, kSourceStartSlot), &to = PointTable(node, kSourceEndSlot);
    StartBox(form, from.X, from.Y, to.X, to.Y);
  } else {
    StartBox(form, 20, 20, 80, 60);
  }
}

// The box set in MapBox* taken in place of the one drawn: stored into the
// node and drawn, and kept by a later release of the mouse rather than the
// old box brought back.
void TakeSetBox(Form7Window& form) {
  StoreBoxInNode();
  DrawBox(form.Picture1, MapBoxX1, MapBoxY1, MapBoxX2, MapBoxY2);
  CopyBoxToDrag();
}

// A typed corner too large is refused before the drawn box is erased.
void TypedBox(Form7Window& form) {
  const auto typed = TypedValues({&form.Text1, &form.Text2, &form.Text3, &form.Text4});
  if (!typed) return;
  const auto& v = *typed;
  EraseDragBox(form.Picture1);
  MapBoxX1 = float(v[0]), MapBoxY1 = float(v[1]);
  MapBoxX2 = float(v[2]), MapBoxY2 = float(v[3]);
  TakeSetBox(form);
}

// The whole picture taken as the box, as 再指定 takes a typed one.
void WholePictureBox(Form7Window& form) {
  EraseDragBox(form.Picture1);
  MapBoxX1 = MapBoxDefault[0], MapBoxY1 = MapBoxDefault[1], MapBoxX2 = MapBoxDefault[2], MapBoxY2 = MapBoxDefault[3];
  ShowBoxIn(form);
  TakeSetBox(form);
}

void DragBox(Form7Window& form, float x, float y) {
  platform::PictureBox& p = form.Picture1;
  if (PickedHandle == 1) {  // the whole box follows corner 1
    EraseDragBox(p);
    MapBoxDragX2 = x - MapBoxDragX1 + MapBoxDragX2, MapBoxDragY2 = y - MapBoxDragY1 + MapBoxDragY2;
    DrawBox(p, x, y, MapBoxDragX2, MapBoxDragY2);
    MapBoxDragX1 = x, MapBoxDragY1 = y;
  } else if (PickedHandle == 2) {  // corner 2 sizes it
    if (MapBoxShown) {
      DrawOutline(p, MapBoxX1, MapBoxY1, MapBoxDragX2, MapBoxDragY2);
      DrawCorner2(p, MapBoxDragX2, MapBoxDragY2);
    }
    DrawOutline(p, MapBoxX1, MapBoxY1, x, y);
    DrawCorner2(p, x, y);
    MapBoxShown = true;
    MapBoxDragX2 = x, MapBoxDragY2 = y;
  }
}

}  // namespace

void WireMapWindow(Form7Window& form) {
  form.Command1.Click = [] { LoadMapPictureCommand(); };
  form.Command2.Click = [&form] { ChooseBoxFromNode(form); };
  form.Command6.Click = [&form] { WholePictureBox(form); };
  form.Command4.Click = [] {
    if (StoreBoxInNode()) SetBoxMeasures();
  };
  form.Command8.Click = [&form] { StartBox(form, 2, 2, 20, 20); };
  form.Command7.Click = [&form] { TypedBox(form); };
  form.Command5.Click = [] { ShowMappingHelp(); };
  form.Command3.Click = [&form] {
    EditMode = 0;
    form.Picture1.Cls();
    MapBoxShown = false;
    platform::MsgBox("okk");
    form.Hide();
  };
  form.Picture1.MouseDown = [&form](int16_t button, int16_t, float x, float y) {
    if (button != 2) {
      DragState = 4;
      PickMapBoxCorner(x, y, PickedHandle);
      return;
    }
    // The right button stores the box, as 範囲確定 does (only into a node).
    if (!StoreBoxInNode()) return;
    SetBoxMeasures();
    ShowBoxIn(form);
  };
  form.Picture1.MouseMove = [&form](int16_t, int16_t, float x, float y) {
    if (EditMode == kModeDragBox && DragState == 4) DragBox(form, x, y);
  };
  form.Picture1.MouseUp = [](int16_t, int16_t, float, float) {
    DragState = 0;
    MapBoxX1 = MapBoxDragX1, MapBoxY1 = MapBoxDragY1, MapBoxX2 = MapBoxDragX2, MapBoxY2 = MapBoxDragY2;
  };
}

Form7Window::Form7Window() : Form("Form7") {
  Design("マップ図", 9600, 7200);
  const struct {
    platform::CommandButton* button;
    const char* caption;
  } buttons[] = {{&Command1, "画像読込"}, {&Command2, "範囲指定"},   {&Command6, "全範囲指定"},
                 {&Command4, "範囲確定"}, {&Command8, "範囲初期化"}, {&Command7, "再指定"},
                 {&Command5, "Help"},     {&Command3, "END"}};
  for (int i = 0; i < 8; ++i) PlaceControl(*buttons[i].button, buttons[i].caption, 120 + 1170 * float(i), 120, 1095, 375);
  PlaceControl(Label1, "現在指定", 120, 600, 1095, 255);
  PlaceControl(Label2, "原点X,Y値", 120, 900, 1095, 255);
  PlaceControl(Text1, "", 1260, 840, 735, 270);
  PlaceControl(Text2, "", 2040, 840, 735, 270);
  PlaceControl(Label3, "範囲XY値", 2880, 900, 855, 255);
  PlaceControl(Text3, "", 3780, 840, 735, 270);
  PlaceControl(Text4, "", 4560, 840, 735, 270);
  PlaceControl(Label4, "読み込み", 5520, 600, 855, 255);
  PlaceControl(Label5, "画像ｻｲｽﾞ", 6420, 600, 1095, 255);
  PlaceControl(Label6, "原点XY値", 5520, 900, 855, 255);
  PlaceControl(Text5, "", 6420, 840, 615, 270);
  PlaceControl(Text6, "", 7080, 840, 615, 270);
  PlaceControl(Label7, "範囲XY値", 7800, 900, 855, 255);
  PlaceControl(Text7, "", 8640, 840, 615, 270);
  PlaceControl(Text8, "", 9300, 840, 615, 270);
  const char* texts[] = {"0", "0", "10", "10", "0", "0", "10", "10"};
  platform::TextBox* boxes[] = {&Text1, &Text2, &Text3, &Text4, &Text5, &Text6, &Text7, &Text8};
  for (int i = 0; i < 8; ++i) boxes[i]->SetText(texts[i]);
  Picture1.Place(120, 1320, 6000, 6000);
  Picture1.AutoSize = true;
  Picture1.AutoRedraw = true;
  WireMapWindow(*this);
  EndDesign();
}

void Form7Window::OnLoad() { MapBoxX1 = 20, MapBoxY1 = 20, MapBoxX2 = 80, MapBoxY2 = 60; }

}  // namespace selkirn
