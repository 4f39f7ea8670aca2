// The commands the palettes share with the main window's buttons of the
// same commands: one procedure serves both windows. Each writes its
// explanation into Form1.Text13 where it has one. The object, node and
// placement commands are editing/edit_commands.h, the line tools
// editing/line_fix_commands.h and editing/edge_split_join.h.
//
// Index:
//   [SECTION] Point and line memory (Form37)
//   [SECTION] Display and processing (Form38)
#pragma once
#include <cstdint>

#include "editing/edge_split_join.h"
#include "editing/edit_commands.h"
#include "editing/line_fix_commands.h"

namespace selkirn {

//-----------------------------------------------------------------------------
// [SECTION] Point and line memory (Form37)
//-----------------------------------------------------------------------------

// "１点全座記憶" / "１点全座転写": the selected point (and for a Bezier
// member its knot's control point) into and out of the memory.
void RememberSelectedPoint();
void TransferSavedPoint();
// "横線転写": the remembered row (header included) onto SelectedRow.
// Each transfer is one undo step.
void TransferRememberedLine();

//-----------------------------------------------------------------------------
// [SECTION] Display and processing (Form38)
//-----------------------------------------------------------------------------

// "拡大縮小": the zoom typed into an input box; 0, no number or Cancel give
// 1; any other zoom is held to 0.0001..400.
void ZoomByInputBox();
// "全画面" of the palette: the four views from an enlarged one; the grid
// is drawn again in either case.
void RestoreFourViewsFromPalette();
// "回転復帰" (Form1.Command95): the perspective's drag angles and, when the
// model has an element or a solid, the object rotation back to 0.
void ResetViewRotation();
// "ﾌﾗｲﾃｽﾄ": the camera stepped along the stored fly path, from each sample
// aimed at the one two ahead (the last at the path's end).
void RunFlyTest();

}  // namespace selkirn
