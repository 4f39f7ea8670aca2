// The scroll buttons of the three view bars, and the zoom-box and typed
// position commands of the main window.
//
// A scroll button moves one pan offset by 10 pixels and repaints the three
// orthographic views with what belongs on them in the current edit mode:
// the point markers of the line-point edit, the camera symbol of the camera
// edit, the extent box once a map range was placed, and the grid.
#pragma once
#include <cstdint>

namespace selkirn {

// The twelve bar buttons by their control number: Command12, 13, 18, 19 of
// the top view, 28, 29, 30, 31 of the front view, 20, 21, 23, 24 of the side
// view. Other numbers do nothing.
void ScrollViewButton(int16_t commandNumber);

// "部分拡大" / menu "拡大": the next drag box in a view zooms in.
void StartZoomInBox();
// "部分縮小" / menu "縮小": the next drag box in a view zooms out.
void StartZoomOutBox();
// Menu "位置変更": shows Form3 with the current pans.
void OpenViewPositionWindow();

}  // namespace selkirn
