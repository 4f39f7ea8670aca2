// The numeric move and copy of the selected element by the three offsets of
// the main window ("数値移動", "数値複写"), and the two engines they call.
#pragma once
#include <cstdint>
#include <string>

namespace selkirn {

// Adds the offsets to points 1..PointCount of the row (single precision);
// CurrentPointCount := the count, RowOffset* := ViewZoom x the row's
// Position; then the three orthographic views are redrawn.
void MoveElementByOffset(double dx, double dy, double dz, double row);
// Inserts the row's copy, moved by the offsets, directly behind it; a
// member becomes one more member of the grid solid or group before it (a
// member of a Bezier solid, or one with nothing before it, is refused with
// the messages of the command). The tree is rebuilt, the four views
// redrawn and the tree window's row count brought up to date.
void CopyElementByOffset(double dx, double dy, double dz, double row);

// "数値移動" (Form1.Command63) and "数値複写" (Form1.Command58) on
// SelectedRow with Form1.Text17, Text18, Text24. A row that holds no
// points of an element (nothing picked, a node) is refused with a message.
// Each is one undo step.
void MoveSelectedElementNumerically();
void CopySelectedElementNumerically();

// The refusal of the numeric commands when SelectedRow names no element.
inline constexpr const char* kNoElementSelected = "要素が選択されていないので中止";
// False, after the message, when the row is not an element or member row.
bool IsNumericTarget(int32_t row);

}  // namespace selkirn
