// The commands the palettes share with the main window's buttons of the
// same commands: one procedure serves both windows. Each writes its
// explanation into Form1.Text13 where it has one.
//
// Index:
//   [SECTION] Element commands (Form36)
//   [SECTION] Line fixes, object edits, memory, split and join (Form37)
//   [SECTION] Display and processing (Form38)
#pragma once
#include <cstdint>

#include "editing/edge_split_join.h"
#include "editing/line_fix_commands.h"

namespace selkirn {

//-----------------------------------------------------------------------------
// [SECTION] Element commands (Form36)
//-----------------------------------------------------------------------------

// "原点" (Form1.Command56): the Position of SelectedRow := (0, 0, 0); the
// four views are redrawn; the mode stays.
void MoveSelectedElementToOrigin();

//-----------------------------------------------------------------------------
// [SECTION] Line fixes, object edits, memory, split and join (Form37)
//-----------------------------------------------------------------------------

// The object edits (the edit menu's items 1 to 6): the mode and its status
// text, DragState 0, SelectedRow := CurrentNode, then MarkObjectBounds.
void StartObjectEdit(int16_t mode);

// "１点全座記憶" / "１点全座転写": the selected point (and for a Bezier
// member its knot's control point) into and out of the memory.
void RememberSelectedPoint();
void TransferSavedPoint();
// "横線転写": the remembered row (header included) onto SelectedRow.
void TransferRememberedLine();

// "部分複写" (Form1.Command65): the partial copy window Form20, with the
// remembered row and SelectedRow in its boxes.
void ShowPartialCopyWindow();

//-----------------------------------------------------------------------------
// [SECTION] Display and processing (Form38)
//-----------------------------------------------------------------------------

// "拡大縮小": the zoom typed into an input box; 0, no number or Cancel give
// 1; any other zoom is held to 0.0001..400.
void ZoomByInputBox();
// "全画面" of the palette: the four views from an enlarged one; the grid
// is drawn again in either case.
void RestoreFourViewsFromPalette();
// "配置復帰" (Form1.Command72): the Position of the solid CurrentNode :=
// (0, 0, 0); other rows are refused.
void ResetSolidPlacement();
// "回転復帰" (Form1.Command95): the perspective's drag angles and, when the
// model has an element or a solid, the object rotation back to 0.
void ResetViewRotation();
// "ﾌﾗｲﾃｽﾄ": the camera stepped along the stored fly path.
void RunFlyTest();
// "ﾐﾗｰ複写" (Form1.Command3, the edit menu's item 7): the mirror copy of
// CurrentNode across the selected line, then the tree rebuilt.
void MirrorCopySelectedObject();
// "N複写", "N移動", "N拡大", "N回転" (Form1.Command104, 103, 46, 100):
// the mode and its status text, DragState 0, SelectedRow := CurrentNode,
// the subtree's box (MarkNodeBounds).
void StartNodeEdit(int16_t mode);

}  // namespace selkirn
