// The rows of an object as the object operations walk and copy them: a
// solid's member rows and, for a Bezier solid, its control rows; and the
// copying steps the translated and the mirrored copies share.
#pragma once
#include <cstdint>
#include <functional>

#include "geometry/point3.h"

namespace selkirn {

// The member count of a solid head, held to the rows after it.
int32_t MembersOf(int32_t head);
// The solid's control rows first..last and its columns, or an empty range.
void GridRowsOf(int32_t head, int32_t& first, int32_t& last, int32_t& columns);
// Calls f on every stored point of the solid: its members' points and, for
// a Bezier solid, the control points of its net.
void ForEachSolidPoint(int32_t head, const std::function<void(Point3&)>& f);

using PointMap = std::function<Point3(const Point3&)>;
// Appends a copy of the row (record and header) after the last row.
int32_t AppendRowCopy(int32_t source);
// The map that adds the offsets, in single precision.
PointMap MovedBy(double dx, double dy, double dz);
// Points 1..PointCount of the row through map.
void MapRowPoints(int32_t row, const PointMap& map);
// Appends the solid head and copies of its members, their points through
// map, and for a Bezier solid a new solid record with copies of its control
// rows through map; a grid solid takes a new solid number too when asked.
// Returns the new head row, or 0 after the message when it does not fit.
int32_t AppendSolidCopy(int32_t source, const PointMap& map, bool numberGridSolid);

}  // namespace selkirn
