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

#include "editing/edit_commands.h"  // the object, node and placement commands the palettes share

namespace selkirn {

//-----------------------------------------------------------------------------
// [SECTION] Element commands (Form36)
//-----------------------------------------------------------------------------

// "修正" (Form36.Command10, Form1.Command92): mode 6, the markers of
// SelectedRow, or for a Bezier CurrentRow the handles of its knot row, in
// the top, front and side views, and an undo snapshot.
void StartElementPointEdit();

//-----------------------------------------------------------------------------
// [SECTION] Line fixes, object edits, memory, split and join (Form37)
//-----------------------------------------------------------------------------

// "横線調査" (Form1.Command38, Command80): mode 51 while the intermediate
// control lines are editable, else 1; DragState 0.
void StartLineSelect();
// "横線修正" (Form1.Command39): as StartElementPointEdit, but the handles of
// an editable intermediate control line are drawn for its grid row.
void StartLineFix();
// "縦線調査" (Form1.Command2): mode 21.  "縦線修正" (Form1.Command25): mode 17
// and the handles of the selected column.
void StartColumnSelect();
void StartColumnFix();
// "横縁調査" / "縁調査" (Form1.Command66): mode 13.
void StartEdgeSelect();
// "１点全座記憶" / "１点全座転写": the selected point (and for a Bezier
// member its knot's control point) into and out of the memory.
void RememberSelectedPoint();
void TransferSavedPoint();
// "横線転写": the remembered row (header included) onto SelectedRow.
void TransferRememberedLine();

// "２分割" (Form1.Command67): a new point halfway along edge SelectedPoint
// of SelectedRow, or of every ring of its solid. A row already holding 80
// points, or a ring's closing edge, is refused with a message.
void SplitSelectedEdge();
// "２結合" (Form1.Command68): point SelectedPoint + 1 leaves the row (or
// every ring of its solid), joining two edges into one.
void JoinSelectedEdges();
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
// "ﾌﾗｲﾃｽﾄ": the camera stepped along the stored fly path.
void RunFlyTest();

}  // namespace selkirn
