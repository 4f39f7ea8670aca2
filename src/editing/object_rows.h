// The rows of an object as the object operations walk and copy them: a
// solid's member rows and, for a Bezier solid or a Bezier outline, its
// control rows; and the copying steps the translated and the mirrored
// copies share.
//
// Index:
//   [SECTION] Walking an object's points
//   [SECTION] Room for copies
//   [SECTION] Appending copies
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "geometry/point3.h"

namespace selkirn {

//-----------------------------------------------------------------------------
// [SECTION] Walking an object's points
//-----------------------------------------------------------------------------

// The solid's control rows first..last and its columns, or an empty range.
void GridRowsOf(int32_t head, int32_t& first, int32_t& last, int32_t& columns);
// Calls f on every stored point of the solid: its members' points and, for
// a Bezier solid, the control points of its net.
void ForEachSolidPoint(int32_t head, const std::function<void(Point3&)>& f);
// What a transform of a solid leaves behind: CurrentPointCount the last
// member's point count; for a Bezier solid CurrentSolidColumns,
// CurrentSolidRows and NewLastGridRow its net's, and when `numbered`
// SolidCounter its number.
void LeaveSolidCurrent(int32_t head, bool numbered);
// Calls f on points 1..PointCount of an element and, for a Bezier outline,
// on the control points its curve is drawn from.
void ForEachElementPoint(int32_t row, const std::function<void(Point3&)>& f);

//-----------------------------------------------------------------------------
// [SECTION] Room for copies
//-----------------------------------------------------------------------------

// What one copy of a row takes from the tables: rows (a solid's members
// with its head), solid numbers and nets (their control rows, in the order
// the copies make them). A member row, a map face and the root take
// nothing: they are not copied on their own.
struct CopyNeeds {
  int64_t rows = 0, solids = 0;
  std::vector<int32_t> nets;
  CopyNeeds& operator+=(const CopyNeeds& o) {
    rows += o.rows, solids += o.solids;
    nets.insert(nets.end(), o.nets.begin(), o.nets.end());
    return *this;
  }
};
CopyNeeds CopyNeedsOf(int32_t row);
// True when `times` copies of `needs` fit; false after the one message of
// the first table that is too small.
bool CopiesFit(const CopyNeeds& needs, int64_t times = 1);

//-----------------------------------------------------------------------------
// [SECTION] Appending copies
//-----------------------------------------------------------------------------

using PointMap = std::function<Point3(const Point3&)>;
// The map that adds the offsets, in single precision.
PointMap MovedBy(double dx, double dy, double dz);
// Points 1..PointCount of the row through map.
void MapRowPoints(int32_t row, const PointMap& map);
// Appends a copy of the row (record and header) after the last row.
int32_t AppendRowCopy(int32_t source);
// Appends a group node's copy, record and node parameters as they are;
// 0 after the message when there is no row left.
int32_t AppendGroupCopy(int32_t source);
// Appends an element's copy: type 0, row position 0, its points through
// map and its bounds from them; a Bezier outline takes a solid number and
// a copy of its control row through map, so that it is drawn where its
// points are. The other fields are copied. Returns the new row, or 0 after
// the message when it does not fit.
int32_t AppendElementCopy(int32_t source, const PointMap& map);
// Appends a solid head with copies of its members under a new solid number,
// member points and the head's map range (slots 12, 13) through map, the
// bounds from the new points; a Bezier solid also gets a solid record with
// `divisions` both ways and shade 1, and copies of its control rows through
// map. Returns the new head, or 0 after the message when it does not fit.
int32_t AppendSolidCopy(int32_t source, const PointMap& map, float divisions);

}  // namespace selkirn
