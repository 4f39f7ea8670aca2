// The four-view layout of the main window: enlarging one view to the area
// of all four, restoring the four views, and the splitter drag on the
// window's background that moves the boundaries between them.
//
// ViewLayout (the four-view places, entries 1..4 = Picture1..4) and
// EnlargedRect are saved at start and afterwards only by EnlargePerspView
// with saving (the perspective bar's "ﾊﾟｰｽ"), and only while all four views
// are on screen. Places are twips of Form1's client area.
#pragma once
#include <cstdint>

namespace selkirn {

// The enlarge buttons of views 1 top, 2 front, 3 side ("上面", "正面", "側面").
void EnlargeOrthoView(int16_t view);
// "ﾊﾟｰｽ": Command16 (top row) does not save the layout, Command97 (the
// perspective bar) saves it first when the four views are shown.
void EnlargePerspView(bool saveLayout);
// "全画面" of the top row (Command6): restores, then redraws the views that
// DisplayTargetView names (all three when it is 0, none when it is 4).
void RestoreFourViews();
// "全画面" of the perspective bar (Command7): restores and redraws all, but
// only from an enlarged layout.
void RestoreFourViewsFromPerspBar();
// "全面" of the view bars (Command84, 85, 86): restores and redraws all four.
void RestoreFourViewsFromViewBar();

// The main window's own mouse events (positions in twips of its client area).
void MainBackgroundMouseDown(int16_t button, int16_t shift, float x, float y);
void MainBackgroundMouseMove(int16_t button, int16_t shift, float x, float y);
void MainBackgroundMouseUp(int16_t button, int16_t shift, float x, float y);

// The smallest width or height the splitter leaves a picture, twips.
inline constexpr float kMinPictureSize = 300;

}  // namespace selkirn
