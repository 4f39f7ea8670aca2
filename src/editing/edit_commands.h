// The commands that start the object and node operations: the main
// window's edit menu and node buttons (the palettes repeat several of
// them), the partial copy window, and the placement resets.
//
// Index:
//   [SECTION] Edit menu and node commands
//   [SECTION] Placement resets
#pragma once
#include <cstdint>

namespace selkirn {

//-----------------------------------------------------------------------------
// [SECTION] Edit menu and node commands
//-----------------------------------------------------------------------------

// The edit menu (mnuEditItem): items 1 to 6 the object edits, 7 the mirror
// copy, 8 to 11 the numeric node edits with their dialogs Form28 to Form31
// (10 and 11 about the middle of the node's box where it is drawn).
void EditMenuItemClick(int16_t index);
// The object edits (the edit menu's items 1 to 6, Form37): the mode and its
// status text, DragState 0, SelectedRow := CurrentNode, then
// MarkObjectBounds; a refused row leaves EditMode 0.
void StartObjectEdit(int16_t mode);
// The element edit commands "移動" (mode 8), "拡大" (9), "回転" (7) and
// "複写" (10) on SelectedRow: status text, mode, and the rubber boxes of the
// front, top and side views around the row's points (CurrentPointCount,
// RowOffset*, the view centres and cross positions set for the edit);
// EditModeStep := 1.
void StartElementMove();
void StartElementScale();
void StartElementRotate();
void StartElementCopy();
// "N複写", "N移動", "N拡大", "N回転" (Form1.Command104, 103, 46, 100):
// the mode and its status text, DragState 0, SelectedRow := CurrentNode,
// the subtree's box (MarkNodeBounds).
void StartNodeEdit(int16_t mode);
// "ﾐﾗｰ複写" (Form1.Command3, the edit menu's item 7): the mirror copy of
// CurrentNode across the selected line, then the tree rebuilt; the mode
// stays as it was.
void MirrorCopySelectedObject();
// "部分複写" (Form1.Command65): the partial copy window Form20, with the
// remembered row (empty until one was remembered) and SelectedRow in its
// boxes.
void ShowPartialCopyWindow();

//-----------------------------------------------------------------------------
// [SECTION] Placement resets
//-----------------------------------------------------------------------------

// "原点" (Form1.Command56): the Position of SelectedRow := (0, 0, 0); the
// four views are redrawn; the mode stays.
void MoveSelectedElementToOrigin();
// "配置復帰" (Form1.Command72): the Position of the solid CurrentNode :=
// (0, 0, 0), its members keep theirs; other rows are refused.
void ResetSolidPlacement();

}  // namespace selkirn
