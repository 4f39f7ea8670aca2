// The point and line memory: one remembered point, one remembered row with
// its header, and the knot control row of a remembered Bezier member. The
// transfers of the object palette and the line fix dialogs read it.
//
// Sized for the largest row (80 points) and control row (300 columns), so a
// remember always fits. All of it starts zero and lives for the whole run.
#pragma once

#include "geometry/point3.h"
#include "model/tables.h"
#include "platform/table.h"

namespace selkirn {

extern Point3 SavedPoint;  // one point as stored (relative to its row's Position)
// Entry 0 the row's header (MemberKind, SolidNumber, PointCount), 1..n its points.
extern platform::Table<Point3, kLastPointSlot + 1> PointCopyBuffer;
// Columns 0..c of the remembered knot control row; entry 1 also holds the
// control point of the remembered single point.
extern platform::Table<Point3, kLastGridColumn + 1> ControlCopyBuffer;
extern double CopySourceRow;    // SelectedRow when the memory was last taken
extern double CopySourcePoint;  // SelectedPoint then
extern bool CopySourceSet;      // false until a row or point was remembered

// The ControlGrid row of the knot control row of `row` as a member of the
// Bezier solid CurrentRow: sets CurrentControlRow := 3d - 2 (d = row -
// CurrentRow, at least 1) and CurrentFirstGridRow, CurrentSolidColumns from
// the solid; -1 when the row is neither CurrentRow nor one of its members,
// or the grid row lies outside the solid's net.
int32_t KnotGridRowOf(int32_t row);

// "全点記憶" / "横線記憶": remembers SelectedRow's header and points and, for
// a member of a Bezier solid, its knot control row; CopySourceRow/Point.
void RememberAllPoints();

}  // namespace selkirn
