#include "views/view_layout.h"

#include <algorithm>

#include "model/tables.h"
#include "platform/controls.h"
#include "views/form1.h"
#include "views/persp.h"
#include "views/ortho_redraw.h"
#include "views/redraw.h"
#include "views/view_grid.h"
#include "views/view_state.h"

namespace selkirn {
namespace {

platform::PictureBox* const* Pictures() {
  static platform::PictureBox* const pictures[4] = {&Form1.Picture1, &Form1.Picture2, &Form1.Picture3,
                                                     &Form1.Picture4};
  return pictures;
}

ViewRect PlaceOf(const platform::PictureBox& p) { return {p.Top(), p.Left(), p.Width(), p.Height()}; }
void Place(platform::PictureBox& p, const ViewRect& r) { p.Move(r.Left, r.Top, r.Width, r.Height); }

// Shows one picture alone at the enlarged rectangle.
void ShowAlone(platform::PictureBox& shown) {
  for (int i = 0; i < 4; ++i)
    if (Pictures()[i] != &shown) Pictures()[i]->SetVisible(false);
  shown.SetVisible(true);
  Place(shown, EnlargedRect);
}

// Step R of every restore: the saved places, all four shown, four-view state.
void RestoreLayout() {
  for (int i = 0; i < 4; ++i) Place(*Pictures()[i], ViewLayout(i + 1));
  for (int i = 0; i < 4; ++i) Pictures()[i]->SetVisible(true);
  SingleViewLayout = 0;
}

void GridIfOn() {
  if (GridOn == 1) DrawViewGrid();
}

void RedrawOrthoWithStatus(int16_t view) {
  static const char* const kStatus[3] = {"画面１描画中", "画面２描画中", "画面３描画中"};
  if (view < 1 || view > 3) return;
  ShowStatus(kStatus[view - 1]);
  RedrawOrthoView(ViewOf(OrthoView(view)));
}

bool AllFourShown() {
  for (int i = 0; i < 4; ++i)
    if (!Pictures()[i]->Visible()) return false;
  return true;
}

}  // namespace

void EnlargeOrthoView(int16_t view) {
  static const char* const kStatus[3] = {"ピクチャ１（上面図）のみ表示", "ピクチャ２（正面図）のみ表示",
                                         "ピクチャ３（側面図）のみ表示"};
  if (view < 1 || view > 3) return;
  ShowStatus(kStatus[view - 1]);
  ShowAlone(*Pictures()[view - 1]);
  SingleViewLayout = view;
  DisplayTargetView = view;
  SetPasteView(view);
  RedrawOrthoView(ViewOf(OrthoView(view)));
  GridIfOn();
}

void EnlargePerspView(bool saveLayout) {
  ShowStatus("ピクチャ４（パース図）のみ表示");
  // Only a layout with all four views on screen is a four-view layout to
  // save: after a background press SingleViewLayout reads 0 even while one
  // view is enlarged.
  if (saveLayout && SingleViewLayout == 0 && AllFourShown()) {
    for (int i = 0; i < 4; ++i) ViewLayout(i + 1) = PlaceOf(*Pictures()[i]);
    const platform::PictureBox &p1 = Form1.Picture1, &p4 = Form1.Picture4;
    EnlargedRect = {p1.Top(), p1.Left(), p4.Width() + p1.Width() - 20, p4.Height() + p1.Height() - 140};
  }
  ShowAlone(Form1.Picture4);
  SingleViewLayout = 4;
  RedrawPerspView();
}

// Every picture comes back blank from being hidden or resized, so each is
// drawn. The status line tells of the view last enlarged, drawn last; with
// none yet, of each in turn; after the perspective bar's "表示", of none.
void RestoreFourViews() {
  ShowStatus("全画面表示");
  RestoreLayout();
  const int16_t named = DisplayTargetView;
  for (int16_t view = 1; view <= 3; ++view) {
    if (view == named) continue;
    if (named == 0) RedrawOrthoWithStatus(view);
    else RedrawOrthoView(ViewOf(OrthoView(view)));
  }
  RedrawOrthoWithStatus(named);  // names no view outside 1 to 3
  RedrawPerspView();
  GridIfOn();
}

void RestoreFourViewsFromPerspBar() {
  ShowStatus("全画面表示");
  if (SingleViewLayout == 0) return;
  RestoreLayout();
  RedrawFourViews();
  GridIfOn();
}

void RestoreFourViewsFromViewBar() {
  ShowStatus("全画面表示");
  RestoreLayout();
  for (int16_t view = 1; view <= 3; ++view) RedrawOrthoWithStatus(view);
  ShowStatus("画面４描画中");
  RedrawPerspView();
  GridIfOn();
}

// ---- the splitter ------------------------------------------------------------
// The band L - 14 <= X <= L just left of Picture3 (L its Left) is the
// splitter; a press there with the size arrow starts a drag, and the release
// moves the boundaries between the four views by the distance dragged.

void MainBackgroundMouseMove(int16_t, int16_t, float x, float y) {
  LineInputState3 = x;
  LineInputState4 = y;
  const float dx = x - LineInputState1, dy = y - LineInputState2;
  const float l = Form1.Picture3.Left();
  if (l - 14 <= x && x <= l) {
    Form1.SetMousePointer(platform::PointerSizeAll);
  } else if (DragState != 4 && (x < l - 15 || x > l + 5)) {
    Form1.SetMousePointer(platform::PointerDefault);
    InputState = 0;
  }
  if (DragState == 4 && InputState == 15) {
    if (x != LineInputState1) SplitterDeltaX += dx;
    if (y != LineInputState2) SplitterDeltaY += dy;
  }
  LineInputState1 = LineInputState3;
  LineInputState2 = LineInputState4;
}

void MainBackgroundMouseDown(int16_t, int16_t, float x, float y) {
  DragState = 4;
  LineInputState3 = LineInputState1 = x;
  LineInputState4 = LineInputState2 = y;
  SingleViewLayout = 0;
  if (Form1.MousePointer() == platform::PointerSizeAll) {
    InputState = 15;
    SplitterDeltaX = 0;
    SplitterDeltaY = 0;
  }
}

void MainBackgroundMouseUp(int16_t, int16_t, float, float) {
  // A release ends the background press, splitter or not: a DragState left
  // at 4 would keep the size arrow outside the band.
  if (InputState != 15) {
    if (DragState == 4) DragState = 0;
    return;
  }
  InputState = 0;
  DragState = 0;
  Form1.SetMousePointer(platform::PointerDefault);
  platform::PictureBox &p1 = Form1.Picture1, &p2 = Form1.Picture2, &p3 = Form1.Picture3, &p4 = Form1.Picture4;
  // Every picture keeps at least the smallest size: the boundaries stay
  // inside the four-view block.
  const float m = kMinPictureSize;
  const float loX = std::max(m - p1.Width(), m - p2.Width()), hiX = std::min(p4.Width() - m, p3.Width() - m);
  const float loY = std::max(m - p1.Height(), m - p4.Height()), hiY = std::min(p2.Height() - m, p3.Height() - m);
  if (loX <= hiX && loY <= hiY) {
    const float dx = std::clamp(SplitterDeltaX, loX, hiX);
    const float dy = std::clamp(SplitterDeltaY, loY, hiY);
    p2.SetTop(p2.Top() + dy);
    p3.SetTop(p3.Top() + dy);
    p4.SetLeft(p4.Left() + dx);
    p3.SetLeft(p3.Left() + dx);
    p1.SetHeight(p1.Height() + dy);
    p4.SetHeight(p4.Height() + dy);
    p2.SetHeight(p2.Height() - dy);
    p3.SetHeight(p3.Height() - dy);
    p1.SetWidth(p1.Width() + dx);
    p4.SetWidth(p4.Width() - dx);
    p2.SetWidth(p2.Width() + dx);
    p3.SetWidth(p3.Width() - dx);
  }
  RedrawFourViews();
}

}  // namespace selkirn
