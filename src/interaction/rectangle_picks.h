// The rectangle picks of the orthographic views: the first line segment,
// Bezier control-row segment, solid column segment or edge that crosses a
// side of a box dragged in a view.
//
// The box corners x1, y1, x2, y2 come in pick coordinates
// (interaction/pick_coordinates.h: PickRectangleOf converts the mouse-down
// and mouse-up positions), in either order. Every search runs upwards and
// takes the first crossing (SegmentCrossesRectangle); nothing found gives
// 0 in both outputs. The picks draw nothing and show no message; all of them
// leave RowOffsetX/Y/Z at the offset of the last row they mapped. The three
// members of each family differ only in the axes of their view; the
// ...InView forms are the one engine behind them.
#pragma once
#include <cstdint>

#include "views/view_mapping.h"

namespace selkirn {

// Segments k (point k to k + 1) of the rows firstRow..lastRow. Rows of
// ElementType 20 and above and rows neither shown nor reference are
// skipped, and a polygon's closing segment is not tested. Every row examined
// sets CurrentRow to its solid context: for a member row (10) the first row
// of type 20 or 22 among the 100 rows above it (0 if none), the row itself
// for a solid (20) or a Bezier solid (22 with CurveFlag 1), else 0.
// The solid context of a row, as the line picks record it in CurrentRow.
int32_t SolidContextOf(int32_t row);
void PickCrossedLineTop(double x1, double y1, double x2, double y2, int32_t firstRow, int32_t lastRow,
                        int32_t& foundRow, int32_t& foundSegment);
void PickCrossedLineFront(double x1, double y1, double x2, double y2, int32_t firstRow, int32_t lastRow,
                          int32_t& foundRow, int32_t& foundSegment);
void PickCrossedLineSide(double x1, double y1, double x2, double y2, int32_t firstRow, int32_t lastRow,
                         int32_t& foundRow, int32_t& foundSegment);
void PickCrossedLineInView(const ViewDescriptor& v, double x1, double y1, double x2, double y2,
                           int32_t firstRow, int32_t lastRow, int32_t& foundRow, int32_t& foundSegment);

// The control polygon of ControlGrid rows firstGridRow..lastGridRow of the
// Bezier solid CurrentRow (segments i = column i to i + 1, 1..Columns - 1),
// mapped with CurrentRow's Position. foundGridRow is an absolute grid row.
void PickCrossedBezierRowTop(double x1, double y1, double x2, double y2, int32_t firstGridRow,
                             int32_t lastGridRow, int32_t& foundGridRow, int32_t& foundColumn);
void PickCrossedBezierRowFront(double x1, double y1, double x2, double y2, int32_t firstGridRow,
                               int32_t lastGridRow, int32_t& foundGridRow, int32_t& foundColumn);
void PickCrossedBezierRowSide(double x1, double y1, double x2, double y2, int32_t firstGridRow,
                              int32_t lastGridRow, int32_t& foundGridRow, int32_t& foundColumn);
void PickCrossedBezierRowInView(const ViewDescriptor& v, double x1, double y1, double x2, double y2,
                                int32_t firstGridRow, int32_t lastGridRow, int32_t& foundGridRow,
                                int32_t& foundColumn);

// Column lines of the solids (20, or 22 with CurveFlag 1) whose head rows lie
// in firstRow..lastRow: point i of member k to point i of member k + 1,
// columns from startColumn up (the outer loop), mapped with the head row's
// Position. foundRow is the member row o + k where the segment starts. Each
// non-member row met makes it the current solid (CurrentRow,
// CurrentSolidColumns = points of its first member, CurrentSolidRows =
// ChildCount), or clears the three for a row that is no solid.
void PickCrossedColumnTop(double x1, double y1, double x2, double y2, int32_t firstRow, int32_t lastRow,
                          int32_t& foundRow, int32_t startColumn, int32_t& foundColumn);
void PickCrossedColumnFront(double x1, double y1, double x2, double y2, int32_t firstRow, int32_t lastRow,
                            int32_t& foundRow, int32_t startColumn, int32_t& foundColumn);
void PickCrossedColumnSide(double x1, double y1, double x2, double y2, int32_t firstRow, int32_t lastRow,
                           int32_t& foundRow, int32_t startColumn, int32_t& foundColumn);
void PickCrossedColumnInView(const ViewDescriptor& v, double x1, double y1, double x2, double y2,
                             int32_t firstRow, int32_t lastRow, int32_t& foundRow, int32_t startColumn,
                             int32_t& foundColumn);

// Edges i of every row of firstRow..lastRow, whatever its type or display
// state: point i to i + 1, and for a closed polygon (MemberKind 2) also edge
// n from point n to point 1. CurrentRow is left alone.
void PickCrossedEdgeTop(double x1, double y1, double x2, double y2, int32_t firstRow, int32_t lastRow,
                        int32_t& outRow, int32_t& outEdge);
void PickCrossedEdgeFront(double x1, double y1, double x2, double y2, int32_t firstRow, int32_t lastRow,
                          int32_t& outRow, int32_t& outEdge);
void PickCrossedEdgeSide(double x1, double y1, double x2, double y2, int32_t firstRow, int32_t lastRow,
                         int32_t& outRow, int32_t& outEdge);
void PickCrossedEdgeInView(const ViewDescriptor& v, double x1, double y1, double x2, double y2,
                           int32_t firstRow, int32_t lastRow, int32_t& outRow, int32_t& outEdge);

}  // namespace selkirn
