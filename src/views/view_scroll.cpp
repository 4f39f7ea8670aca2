/*
 * Looks a scroll button up in a table, changes the pan it names and repaints all three
 * orthographic views, because they share the pans. Overlays follow the plain redraws they lie on,
 * with the grid last. The zoom commands set EditMode for a later drag, and the position command
 * copies the pans into Form3.
 */
#include "views/view_scroll.h"

#include "model/tables.h"
#include "platform/controls.h"
#include "platform/text.h"
#include "render/map_paste_state.h"
#include "views/form1.h"
#include "views/form3.h"
#include "views/mode_arming.h"
#include "views/point_markers.h"
#include "views/ortho_redraw.h"
#include "views/view_fit.h"
#include "views/view_grid.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

// The mapping adds the pan after the zoom, so a press shifts the drawing 10 pixels at any zoom.
constexpr float kScrollStep = 10;

enum class Pan { X, Y, Z };

struct ScrollButton {
  int16_t command;
  Pan pan;
  // Applies to the pan, not the screen: Command28 lowers ViewPanY by 10, and as the front view
  // subtracts Y, its drawing moves down.
  float sign;
  OrthoView bar;  // the view whose bar holds the button
};

// Each button moves its own view's drawing 10 pixels against its caption.
constexpr ScrollButton kButtons[] = {
    {12, Pan::Z, +1, OrthoView::Top},   {13, Pan::Z, -1, OrthoView::Top},
    {18, Pan::X, +1, OrthoView::Top},   {19, Pan::X, -1, OrthoView::Top},
    {28, Pan::Y, -1, OrthoView::Front}, {29, Pan::Y, +1, OrthoView::Front},
    {30, Pan::X, +1, OrthoView::Front}, {31, Pan::X, -1, OrthoView::Front},
    {20, Pan::Y, -1, OrthoView::Side},  {21, Pan::Y, +1, OrthoView::Side},
    {23, Pan::Z, -1, OrthoView::Side},  {24, Pan::Z, +1, OrthoView::Side},
};

float& PanOf(Pan pan) { return pan == Pan::X ? ViewPanX : pan == Pan::Y ? ViewPanY : ViewPanZ; }
platform::TextBox& PanBox(Pan pan) { return pan == Pan::X ? Form1.Text4 : pan == Pan::Y ? Form1.Text5 : Form1.Text6; }

// Markers come after the redraw so that they lie on top of it.
void RedrawWithMarkers(OrthoView view, int32_t row, int32_t point) {
  const ViewDescriptor& v = ViewOf(view);
  RedrawOrthoView(v);
  if (EditMode == ModeEditLinePoints) MarkElementPointsInView(v, row, point);
}

}  // namespace

void ScrollViewButton(int16_t commandNumber) {
  const ScrollButton* button = nullptr;
  for (const ScrollButton& b : kButtons)
    if (b.command == commandNumber) button = &b;
  if (button == nullptr) return;

  // The markers are drawn for the selection as it was at the press.
  const int32_t row = ToIndex(SelectedRow), point = ToIndex(SelectedPoint);
  // A reference, so the addition changes the global itself and the text box below shows the new
  // value: Command12 turns 20 into 30.
  float& pan = PanOf(button->pan);
  pan += button->sign * kScrollStep;

  const OrthoView bar = button->bar;
  RedrawWithMarkers(bar, row, point);
  for (OrthoView other : {OrthoView::Top, OrthoView::Front, OrthoView::Side})
    if (other != bar) RedrawWithMarkers(other, row, point);
  // The pressed bar also chooses the cone's view: a front bar button sets ConeView to 2.
  if (EditMode == ModeEditCamera) {
    ConeView = int16_t(bar);
    DrawConeOfView(ConeView);
  }
  if (ViewPictureLoaded == 1) RedrawExtentBox();
  PanBox(button->pan).SetText(platform::SingleToText(pan));
  // The grid is XORed, so it must follow the redraws; over a grid still on screen it would erase
  // it.
  if (GridOn == 1) DrawViewGrid();
}

void StartZoomInBox() {
  ClearArmedModeMarks();
  ShowStatus("現在表示されている物体を拡大表示する（ドラッグ枠中心の倍率）");
  EditMode = ModeZoomIn;
}

// Clearing DragState and InputState keeps an earlier drag from running on into the zoom box.
void StartZoomOutBox() {
  ClearArmedModeMarks();
  ShowStatus("現在表示されている物体を縮小表示する（ドラッグ枠中心の倍率）");
  EditMode = ModeZoomOut;
  DragState = 0;
  InputState = 0;
}

void OpenViewPositionWindow() {
  ShowStatus("現在表示されている位置を変更する");
  Form3.Show();
  Form3.Text1.SetText(platform::SingleToText(ViewPanX));
  Form3.Text2.SetText(platform::SingleToText(ViewPanY));
  Form3.Text3.SetText(platform::SingleToText(ViewPanZ));
}

}  // namespace selkirn
