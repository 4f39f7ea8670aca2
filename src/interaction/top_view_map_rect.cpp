// The texture-map rectangle of the current node (mode 20): a left press
// picks corner 1 (moves the rectangle) or corner 2 (resizes it), a drag
// moves the picked corner, the release commits the corners, and a right
// press stores the rectangle into the node and Form15.
//
// Everything is red, drawn with the XOR pen; corner 1 carries a filled
// square of half size 3.5, corner 2 one of 2.4. Each view keeps its own
// rectangle and corners (render/map_paste_rect.h); the model range takes
// the two axes the view shows.
#include "interaction/top_view_blocks.h"
#include "model/messages.h"
#include "model/state.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "render/form15.h"
#include "render/map_paste_rect.h"

namespace selkirn {
namespace {

constexpr platform::Color kRed = platform::RGB(255, 0, 0);

PasteCorners RectOf(const ViewEditState& e) { return CornersOf(e.view.id); }

void DrawRedBox(ViewEditState& e, float x1, float y1, float x2, float y2) {
  platform::PictureBox& picture = e.view.Picture();
  picture.DrawMode = platform::DrawXorPen;
  picture.Box(x1, y1, x2, y2, kRed, false);
}

void DrawHandle(ViewEditState& e, float x, float y, float h) {
  platform::PictureBox& picture = e.view.Picture();
  picture.DrawMode = platform::DrawXorPen;
  picture.Box(x - h, y - h, x + h, y + h, kRed, true);
}

// The whole rectangle at the live corners.
void DrawPasteRect(ViewEditState& e) {
  const PasteRectPixels& r = RectOf(e).live;
  DrawRedBox(e, r.X1, r.Y1, r.X2, r.Y2);
  DrawHandle(e, r.X1, r.Y1, 3.5f);
  DrawHandle(e, r.X2, r.Y2, 2.4f);
}

float& PasteMinOn(int8_t a) { return a == 0 ? PasteMinX : a == 1 ? PasteMinY : PasteMinZ; }
float& PasteMaxOn(int8_t a) { return a == 0 ? PasteMaxX : a == 1 ? PasteMaxY : PasteMaxZ; }
float& PasteCentreOn(int8_t a) { return a == 0 ? PasteCentreX : a == 1 ? PasteCentreY : PasteCentreZ; }
float RowOffsetOn(int8_t a) { return a == 0 ? RowOffsetX : a == 1 ? RowOffsetY : RowOffsetZ; }

// The model value, relative to the row offset, of a pixel on one of the
// view's axes: top x = cx + pan + offset + zoom X, front y = cy - (pan +
// offset + zoom Y).
float PasteModel(float pixel, float centre, float sign, int8_t axis) {
  return (sign * pixel - sign * centre - ViewPanOn(axis) - RowOffsetOn(axis)) / ViewZoom;
}

// What the store says, by the view it was placed in.
const char* StoredMessage(OrthoView view) {
  switch (view) {
    case OrthoView::Top: return "上面（画面１）でﾏｯﾌﾟ位置指定しました";
    case OrthoView::Front: return "正面（画面２）でﾏｯﾌﾟ位置指定しました";
    case OrthoView::Side: return "側面（画面３）でﾏｯﾌﾟ位置指定しました";
  }
  return nullptr;
}

}  // namespace

void MapRectPickCorner(ViewEditState& e, float x, float y) {
  switch (e.view.id) {
    case OrthoView::Top: PickPasteRectCornerTop(x, y, PickedHandle); break;
    case OrthoView::Front: PickPasteRectCornerFront(x, y, PickedHandle); break;
    case OrthoView::Side: PickPasteRectCornerSide(x, y, PickedHandle); break;
  }
}

void MapRectDrag(ViewEditState& e, float x, float y) {
  const PasteCorners rect = RectOf(e);
  PasteRectPixels& r = rect.live;
  if (PickedHandle == 1) {  // the whole rectangle follows corner 1
    DrawPasteRect(e);
    r.X2 += x - r.X1;
    r.Y2 += y - r.Y1;
    r.X1 = x;
    r.Y1 = y;
    DrawPasteRect(e);
  } else if (PickedHandle == 2) {  // corner 1 stays
    DrawRedBox(e, rect.x1, rect.y1, r.X2, r.Y2);
    DrawHandle(e, r.X2, r.Y2, 2.4f);
    DrawRedBox(e, rect.x1, rect.y1, x, y);
    DrawHandle(e, x, y, 2.4f);
    r.X2 = x;
    r.Y2 = y;
  }
}

void MapRectRelease(ViewEditState& e) {
  DragState = 0;
  const PasteCorners rect = RectOf(e);
  const PasteRectPixels& r = rect.live;
  rect.x1 = r.X1;
  rect.y1 = r.Y1;
  rect.x2 = r.X2;
  rect.y2 = r.Y2;
}

// Only the view the rectangle was shown in stores it: another view holds
// no rectangle of its own to erase or to read.
void MapRectStore(ViewEditState& e) {
  const ViewDescriptor& v = e.view;
  if (ActiveView != int16_t(v.id)) return;
  EditMode = 0;
  const int32_t node = ToIndex(CurrentNode);  // its MapView is written with the rest below
  DrawPasteRect(e);  // erases it
  // Chosen in the tree since 貼付位置: an element row keeps its points.
  if (MapSettingsRefused(node)) {
    PickedHandle = 0;
    DragState = 0;
    return;
  }

  const int32_t row = ToIndex(CurrentRow);
  SetRowOffset(IsTableRow(row) ? ElementTable(row).Position : Point3{});
  const PasteRectPixels& r = RectOf(e).live;
  PasteMinOn(v.axisX) = PasteModel(r.X1, v.centreX, v.signX, v.axisX);
  PasteMinOn(v.axisY) = PasteModel(r.Y1, v.centreY, v.signY, v.axisY);
  PasteMaxOn(v.axisX) = PasteModel(r.X2, v.centreX, v.signX, v.axisX);
  PasteMaxOn(v.axisY) = PasteModel(r.Y2, v.centreY, v.signY, v.axisY);
  PickedHandle = 0;
  DragState = 0;
  CurrentRow = CurrentNode;

  if (RowHoldsNodeParameters(node)) {
    PointTable(node, kMapSettingsSlot).Y = 1;
    PointTable(node, kMapSettingsSlot).Z = float(ActiveView);
    PointTable(node, kMapMinSlot) = {PasteMinX, PasteMinY, PasteMinZ};
    PointTable(node, kMapMaxSlot) = {PasteMaxX, PasteMaxY, PasteMaxZ};
  }
  using platform::SingleToText;
  Form15.Text1.SetText(platform::IntegerToText(ActiveView));
  Form15.Text6.SetText(SingleToText(PasteMinX));
  Form15.Text7.SetText(SingleToText(PasteMinY));
  Form15.Text8.SetText(SingleToText(PasteMinZ));
  Form15.Text9.SetText(SingleToText(PasteMaxX));
  Form15.Text10.SetText(SingleToText(PasteMaxY));
  Form15.Text11.SetText(SingleToText(PasteMaxZ));

  // A zero extent would divide by zero; the corners keep their true values.
  PasteWidth = PasteMaxOn(v.axisX) - PasteMinOn(v.axisX);
  PasteHeight = PasteMaxOn(v.axisY) - PasteMinOn(v.axisY);
  if (PasteWidth == 0) PasteWidth = 1;
  MapScaleH = MapBoxWidth / PasteWidth;
  if (PasteHeight == 0) PasteHeight = 1;
  MapScaleV = MapBoxHeight / PasteHeight;
  for (int8_t a : {v.axisX, v.axisY}) PasteCentreOn(a) = PasteMinOn(a) + (PasteMaxOn(a) - PasteMinOn(a)) / 2;
  if (const char* text = StoredMessage(v.id)) platform::MsgBox(text);
}

}  // namespace selkirn
