// The commands that start the line inspection and fix tools: the buttons of
// the main window, its fix menu (mnuFix) and the palettes that repeat them.
// A selection command sets its mode and DragState 0; a fix command shows
// the handles of the current selection in the top, front and side views at
// once. Each starts as every arming command does (views/mode_arming.h), on
// views without the marks of the mode it follows, and writes its
// explanation into Form1.Text13. What a click does then is the views' work.
#pragma once
#include <cstdint>

namespace selkirn {

// "横線調査" (Form1.Command38, Command80, mnuFixItem(1), Form37.Command1):
// mode 51 while the intermediate control lines are editable, else 1.
void StartLineSelect();
// "横線修正" (Form1.Command39, Command92, mnuFixItem(2), Form37.Command2):
// mode 6; the markers of SelectedRow, or for a Bezier CurrentRow the handles
// of its control row (of SelectedRow as a grid row while the control lines
// are editable).
void StartLineFix();
// "修正" of the element palette (Form36.Command10): the same with the
// handles of the member's knot row whatever the control-line setting.
void StartElementPointEdit();
// "縁調査" (Form1.Command66, mnuFixItem(3), Form37.Command22): mode 13.
void StartEdgeSelect();
// "縦線調査" (Form1.Command2, mnuFixItem(6), Form37.Command3): mode 21.
void StartColumnSelect();
// "縦線修正" (Form1.Command25, mnuFixItem(7), Form37.Command4): mode 17 and
// the handles of the selected column; DragState and the undo history stay.
void StartColumnFix();
// The fix menu's items 1 to 7; other indices do nothing.
void FixMenuClick(int16_t index);

}  // namespace selkirn
