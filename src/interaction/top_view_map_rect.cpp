// The texture-map rectangle of the current node (mode 20): a left press
// picks corner 1 (moves the rectangle) or corner 2 (resizes it), a drag
// moves the picked corner, the release commits the corners, and a right
// press stores the rectangle into the node and Form15.
//
// Everything is red, drawn with the XOR pen; corner 1 carries a filled
// square of half size 3.5, corner 2 one of 2.4. The rectangle and corners
// are the top view's (render/map_paste_rect.h).
#include "interaction/top_view_blocks.h"
#include "model/tables.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "render/form15.h"
#include "render/map_paste_rect.h"

namespace selkirn {
namespace {

constexpr platform::Color kRed = platform::RGB(255, 0, 0);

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
  const PasteRectPixels& r = PasteRectPixelsTop;
  DrawRedBox(e, r.X1, r.Y1, r.X2, r.Y2);
  DrawHandle(e, r.X1, r.Y1, 3.5f);
  DrawHandle(e, r.X2, r.Y2, 2.4f);
}

}  // namespace

void MapRectPickCorner(ViewEditState&, float x, float y) { PickPasteRectCornerTop(x, y, PickedHandle); }

void MapRectDrag(ViewEditState& e, float x, float y) {
  PasteRectPixels& r = PasteRectPixelsTop;
  if (PickedHandle == 1) {  // the whole rectangle follows corner 1
    DrawPasteRect(e);
    r.X2 += x - r.X1;
    r.Y2 += y - r.Y1;
    r.X1 = x;
    r.Y1 = y;
    DrawPasteRect(e);
  } else if (PickedHandle == 2) {  // corner 1 stays
    DrawRedBox(e, PasteCorner1XTop, PasteCorner1YTop, r.X2, r.Y2);
    DrawHandle(e, r.X2, r.Y2, 2.4f);
    DrawRedBox(e, PasteCorner1XTop, PasteCorner1YTop, x, y);
    DrawHandle(e, x, y, 2.4f);
    r.X2 = x;
    r.Y2 = y;
  }
}

void MapRectRelease(ViewEditState&) {
  DragState = 0;
  const PasteRectPixels& r = PasteRectPixelsTop;
  PasteCorner1XTop = r.X1;
  PasteCorner1YTop = r.Y1;
  PasteCorner2XTop = r.X2;
  PasteCorner2YTop = r.Y2;
}

void MapRectStore(ViewEditState& e) {
  EditMode = 0;
  ActiveView = 1;
  const int32_t node = ToIndex(CurrentNode);  // its MapView is written with the rest below
  DrawPasteRect(e);  // erases it

  const int32_t row = ToIndex(CurrentRow);
  SetRowOffset(IsTableRow(row) ? ElementTable(row).Position : Point3{});
  const PasteRectPixels& r = PasteRectPixelsTop;
  PasteMinX = (r.X1 - ViewCentreXTop - ViewPanX - RowOffsetX) / ViewZoom;
  PasteMinZ = (r.Y1 - ViewCentreYTop - ViewPanZ - RowOffsetZ) / ViewZoom;
  PasteMaxX = (r.X2 - ViewCentreXTop - ViewPanX - RowOffsetX) / ViewZoom;
  PasteMaxZ = (r.Y2 - ViewCentreYTop - ViewPanZ - RowOffsetZ) / ViewZoom;
  PickedHandle = 0;
  DragState = 0;
  CurrentRow = CurrentNode;

  if (IsTableRow(node)) {
    PointTable(node, kPasteSettingsSlot).Y = 1;
    PointTable(node, kPasteSettingsSlot).Z = float(ActiveView);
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
  PasteWidth = PasteMaxX - PasteMinX;
  PasteHeight = PasteMaxZ - PasteMinZ;
  if (PasteWidth == 0) PasteWidth = 1;
  MapScaleH = MapBoxWidth / PasteWidth;
  if (PasteHeight == 0) PasteHeight = 1;
  MapScaleV = MapBoxHeight / PasteHeight;
  PasteCentreX = PasteMinX + (PasteMaxX - PasteMinX) / 2;
  PasteCentreZ = PasteMinZ + (PasteMaxZ - PasteMinZ) / 2;
  platform::MsgBox("上面（画面１）でﾏｯﾌﾟ位置指定しました");
}

}  // namespace selkirn
