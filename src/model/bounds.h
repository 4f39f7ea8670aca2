// Bounding boxes of rows and nodes, and the extents of the model.
//
// Boxes are stored relative to the row's Position; only the model extents
// add positions. All comparisons are strict.
#pragma once
#include <cstdint>

#include "geometry/point3.h"

namespace selkirn {

// A running box: the first box taken (or Start) sets it, later ones widen
// it only where they go strictly beyond.
struct RunningBox {
  Point3 max, min;
  bool started = false;
  void Start(const Point3& hi, const Point3& lo) { max = hi, min = lo, started = true; }
  void Take(const Point3& hi, const Point3& lo) {
    if (!started) return Start(hi, lo);
    if (hi.X > max.X) max.X = hi.X;
    if (hi.Y > max.Y) max.Y = hi.Y;
    if (hi.Z > max.Z) max.Z = hi.Z;
    if (lo.X < min.X) min.X = lo.X;
    if (lo.Y < min.Y) min.Y = lo.Y;
    if (lo.Z < min.Z) min.Z = lo.Z;
  }
  // The middle of the box, min + (max - min) / 2 in single precision.
  Point3 Middle() const { return MiddleOf(min, max); }
  static Point3 MiddleOf(const Point3& lo, const Point3& hi) {
    return {lo.X + (hi.X - lo.X) / 2, lo.Y + (hi.Y - lo.Y) / 2, lo.Z + (hi.Z - lo.Z) / 2};
  }
};

// BoundsMax/BoundsMin of a row from its points 1..PointCount (started with
// slot 1 whatever the count).
void UpdateElementBounds(double row);
// The node's box as the union of the stored boxes of rows node+1..node+count
// (started with row node+1 whatever the count).
void UpdateNodeBoundsFromChildren(double node, double count);
// The boxes of the members node+1..node+members (held to the table), then
// the node's box from them.
void UpdateMemberAndNodeBounds(int32_t node, int32_t members);
// ExtentMax/ExtentMin := the box stored in row r.
void CopyRowBoundsToExtents(int32_t r);
// ExtentMax/ExtentMin of rows row..RowCount, each moved by its Position;
// solid and map-face nodes stand for their members. On return row holds the
// first row number past RowCount.
void ComputeModelExtents(double& row);
// The union of the boxes of the elements and objects in the row's subtree
// (the tree's count of it), each measured first, an object's members
// before its own box; nothing started when the subtree holds none. With
// `placed`, the same union of the boxes each moved by its row's Position,
// where the views draw them, is taken into it as well.
RunningBox MeasureSubtreeBounds(int32_t row, RunningBox* placed = nullptr);
// The boxes of rows first..last (held to 2..RowCount) measured where their
// points now stand, as a command that moved, scaled, turned or copied them
// leaves them: an element's or member's from its points; a solid's from its
// members, all measured, with its centre; the solid of a member in the
// range likewise; a group node's from the elements and solids below it (its
// rows down to the next row at its level or above), with its centre; and
// then the groups that hold the first and the last row, innermost first,
// since their boxes are made of the rows' boxes.
void MeasureRowBoxes(int32_t first, int32_t last);

}  // namespace selkirn
