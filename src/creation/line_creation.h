// Drawing open lines and polygons point by point: the right press appends
// the pressed point to row RowCount, the left press previews the next
// segment, "Ｏｋ" / "OK" / a double click closes the row, "中止" drops it.
#pragma once
#include <cstdint>

namespace selkirn {

// Right press of modes 2 and 3 in the top view, after the press frame has set
// LineLastPointX/Z and CursorXTop/YTop: opens the row at the first point,
// appends the point, commits the segment to the last left press. An 81st
// point is refused (the row keeps its 80).
void AddLinePointTop();
// The same in the front view, after its press frame has set LineLastPointX/Y
// and the cursors; the segment is committed in XOR red in all three views.
void AddLinePointFront();
// The same in the side view, after its press frame has set LineLastPointY/Z:
// the side view's segment in XOR red, the top's and front's in copy red.
void AddLinePointSide();
// Left press of modes 2 and 3 in a view: moves the rubber segment to the
// cursor in the three views.
void DrawRubberSegmentTop();
void DrawRubberSegmentFront();
void DrawRubberSegmentSide();

// Who closes the line: the main window ("Ｏｋ", a double click) names a
// polyline "line"n, the element palette's "OK" names it "line" alone.
enum class LineCloser : int8_t { MainWindow, ElementPalette };
// Closes the line under construction into a finished "PL" or "LN" row. Acts
// only in modes 2/3 with a line in progress and after a non-left press.
void CloseLineInProgress(LineCloser closer = LineCloser::MainWindow);
// "中止": drops a line under construction and ends every creation mode.
void CancelCreation();
// Closes a line still under construction as "Ｏｋ" would, whatever the last
// press was; the creation commands call it before they arm a new mode.
void FinishPendingLine();

// The arming done by "開線"/"閉線" and the menu items: a line already in
// progress is closed first, as "Ｏｋ" would close it.
void ArmLineCreation(int16_t mode);

}  // namespace selkirn
