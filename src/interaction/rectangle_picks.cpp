// The four rectangle picks over one crossing test. Each family walks its
// rows upwards, maps the points of each candidate polyline to pick
// coordinates with the row offset the views draw it with (a solid's
// members at their solid's Position), and stops at the first crossing.
#include "interaction/rectangle_picks.h"

#include <algorithm>

#include "interaction/pick_coordinates.h"
#include "model/solid_rows.h"
#include "model/tables.h"

namespace selkirn {
namespace {

//-----------------------------------------------------------------------------
// [SECTION] Shared pieces
//-----------------------------------------------------------------------------

struct Box {
  double x1, y1, x2, y2;
};

// Pick coordinates of points relative to the current row offset.
class PickMapper {
 public:
  explicit PickMapper(const ViewDescriptor& v) : map_(v), au_(v.axisX), av_(v.axisY) {}
  PickPoint operator()(const Point3& p) const {
    return {map_.Offset(au_, AxisOf(p, au_)), map_.Offset(av_, AxisOf(p, av_))};
  }

 private:
  ViewMapper map_;
  int8_t au_, av_;
};

// The first of the segments 1..segments of the polyline through points 1..n
// (pointAt(i) gives point i; segment j runs from point j to j + 1, the one
// past point n back to point 1) that crosses the box, or 0. Each point is
// mapped once, as the end of one segment and the start of the next: the
// picks test every segment of the model when the box finds nothing.
template <class PointAt>
int32_t FirstCrossedSegment(const PickMapper& map, const Box& box, int32_t n, int32_t segments,
                            PointAt&& pointAt) {
  if (segments < 1) return 0;
  const PickPoint first = map(pointAt(1));
  PickPoint from = first;
  for (int32_t j = 1; j <= segments; ++j) {
    const PickPoint to = j == n ? first : map(pointAt(j + 1));
    if (SegmentCrossesRectangle(from.U, from.V, to.U, to.V, box.x1, box.y1, box.x2, box.y2)) return j;
    from = to;
  }
  return 0;
}

// A row range held inside the table: a caller's range can never reach
// memory outside it.
int32_t FirstTableRow(int32_t first) { return std::max(first, 0); }
int32_t LastTableRow(int32_t last) { return std::min(last, int32_t{kLastRow}); }

int16_t TypeOf(int32_t row) { return ElementTable(row).ElementType; }
bool IsBezierSolid(int32_t row) { return TypeOf(row) == TypeBezierSolid && ElementTable(row).CurveFlag == 1; }

// The row offset of each row of an upward walk, where the views draw the
// row (a solid's members at their solid's Position): a member next to the
// row before it takes that row's placing row without walking back again.
class PlacedOffsets {
 public:
  void SetFor(int32_t r) {
    if (r != last_ + 1 || TypeOf(r) != TypeMember) placing_ = PlacingRowOf(r);
    last_ = r;
    SetRowOffset(ElementTable(placing_).Position);
  }

 private:
  int32_t last_ = -2, placing_ = 0;
};

//-----------------------------------------------------------------------------
// [SECTION] Lines
//-----------------------------------------------------------------------------

}  // namespace

int32_t SolidContextOf(int32_t row) {
  const int16_t type = TypeOf(row);
  if (type == TypeMember) return NearestSolidHeadAbove(row);
  if (type == TypeSolid || IsBezierSolid(row)) return row;
  return 0;
}

void PickCrossedLineInView(const ViewDescriptor& v, double x1, double y1, double x2, double y2,
                           int32_t firstRow, int32_t lastRow, int32_t& foundRow, int32_t& foundSegment) {
  foundRow = foundSegment = 0;
  const Box box{x1, y1, x2, y2};
  PlacedOffsets offsets;
  for (int32_t r = FirstTableRow(firstRow); r <= LastTableRow(lastRow); ++r) {
    CurrentRow = SolidContextOf(r);
    offsets.SetFor(r);
    const ElementRecord& e = ElementTable(r);
    if (e.ElementType >= TypeSolid) continue;
    if (e.DisplayState != DisplayShown && e.DisplayState != DisplayReference) continue;
    const int32_t n = PointSlotsOf(r);
    const int32_t k = FirstCrossedSegment(PickMapper(v), box, n, n - 1,
                                          [r](int32_t i) { return PointTable(r, i); });
    if (k != 0) {
      foundRow = r;
      foundSegment = k;
      return;
    }
  }
}

//-----------------------------------------------------------------------------
// [SECTION] Bezier control rows
//-----------------------------------------------------------------------------

void PickCrossedBezierRowInView(const ViewDescriptor& v, double x1, double y1, double x2, double y2,
                                int32_t firstGridRow, int32_t lastGridRow, int32_t& foundGridRow,
                                int32_t& foundColumn) {
  foundGridRow = foundColumn = 0;
  const int32_t solidRow = ToIndex(CurrentRow);
  if (!IsTableRow(solidRow)) return;
  const int32_t solid = ToIndex(SolidNumberOf(solidRow));
  if (!SolidTable.InRange(solid)) return;
  const int32_t columns = std::min(ToIndex(SolidTable(solid).Columns), int32_t{kLastGridColumn});
  const Box box{x1, y1, x2, y2};
  const int32_t last = std::min(lastGridRow, int32_t{kLastGridRow});
  const int32_t firstRow = std::max(firstGridRow, 0);
  if (firstRow > last) return;
  SetRowOffsetOf(solidRow);  // every grid row is placed by the solid's Position
  const PickMapper map(v);
  for (int32_t g = firstRow; g <= last; ++g) {
    const int32_t i =
        FirstCrossedSegment(map, box, columns, columns - 1, [g](int32_t c) { return ControlGrid(g, c); });
    if (i != 0) {
      foundGridRow = g;
      foundColumn = i;
      return;
    }
  }
}

//-----------------------------------------------------------------------------
// [SECTION] Columns of solids
//-----------------------------------------------------------------------------

void PickCrossedColumnInView(const ViewDescriptor& v, double x1, double y1, double x2, double y2,
                             int32_t firstRow, int32_t lastRow, int32_t& foundRow, int32_t startColumn,
                             int32_t& foundColumn) {
  foundRow = foundColumn = 0;
  const Box box{x1, y1, x2, y2};
  for (int32_t o = FirstTableRow(firstRow); o <= LastTableRow(lastRow); ++o) {
    const int16_t type = TypeOf(o);
    if (type == TypeMember) continue;
    if ((type == TypeSolid || IsBezierSolid(o)) && o < kLastRow) {
      CurrentRow = o;
      CurrentSolidColumns = PointCountOf(o + 1);
      CurrentSolidRows = ChildCountOf(o);
    } else {
      CurrentRow = CurrentSolidColumns = CurrentSolidRows = 0;
    }
    if (type != TypeSolid && type != TypeBezierSolid) continue;
    SetRowOffsetOf(o);
    const PickMapper map(v);
    // Point slots and member rows are held inside the tables.
    const int32_t columns = std::min(ToIndex(CurrentSolidColumns), int32_t{kLastPointSlot});
    const int32_t rows = std::min(ToIndex(CurrentSolidRows), kLastRow - o);
    for (int32_t i = std::max(startColumn, 1); i <= columns; ++i) {
      const int32_t k =
          FirstCrossedSegment(map, box, rows, rows - 1, [o, i](int32_t m) { return PointTable(o + m, i); });
      if (k != 0) {
        foundRow = o + k;
        foundColumn = i;
        return;
      }
    }
  }
}

//-----------------------------------------------------------------------------
// [SECTION] Edges
//-----------------------------------------------------------------------------

void PickCrossedEdgeInView(const ViewDescriptor& v, double x1, double y1, double x2, double y2,
                           int32_t firstRow, int32_t lastRow, int32_t& outRow, int32_t& outEdge) {
  outRow = outEdge = 0;
  const Box box{x1, y1, x2, y2};
  PlacedOffsets offsets;
  for (int32_t r = FirstTableRow(firstRow); r <= LastTableRow(lastRow); ++r) {
    const bool closed = ToIndex(MemberKindOf(r)) == KindClosedPolygon;
    const int32_t n = PointSlotsOf(r);
    offsets.SetFor(r);
    const int32_t i = FirstCrossedSegment(PickMapper(v), box, n, closed ? n : n - 1,
                                          [r](int32_t k) { return PointTable(r, k); });
    if (i != 0) {
      outRow = r;
      outEdge = i;
      return;
    }
  }
}

//-----------------------------------------------------------------------------
// [SECTION] Entry points per view
//-----------------------------------------------------------------------------

void PickCrossedLineTop(double x1, double y1, double x2, double y2, int32_t firstRow, int32_t lastRow,
                        int32_t& foundRow, int32_t& foundSegment) {
  PickCrossedLineInView(TopView(), x1, y1, x2, y2, firstRow, lastRow, foundRow, foundSegment);
}
void PickCrossedLineFront(double x1, double y1, double x2, double y2, int32_t firstRow, int32_t lastRow,
                          int32_t& foundRow, int32_t& foundSegment) {
  PickCrossedLineInView(FrontView(), x1, y1, x2, y2, firstRow, lastRow, foundRow, foundSegment);
}
void PickCrossedLineSide(double x1, double y1, double x2, double y2, int32_t firstRow, int32_t lastRow,
                         int32_t& foundRow, int32_t& foundSegment) {
  PickCrossedLineInView(SideView(), x1, y1, x2, y2, firstRow, lastRow, foundRow, foundSegment);
}

void PickCrossedBezierRowTop(double x1, double y1, double x2, double y2, int32_t firstGridRow,
                             int32_t lastGridRow, int32_t& foundGridRow, int32_t& foundColumn) {
  PickCrossedBezierRowInView(TopView(), x1, y1, x2, y2, firstGridRow, lastGridRow, foundGridRow, foundColumn);
}
void PickCrossedBezierRowFront(double x1, double y1, double x2, double y2, int32_t firstGridRow,
                               int32_t lastGridRow, int32_t& foundGridRow, int32_t& foundColumn) {
  PickCrossedBezierRowInView(FrontView(), x1, y1, x2, y2, firstGridRow, lastGridRow, foundGridRow, foundColumn);
}
void PickCrossedBezierRowSide(double x1, double y1, double x2, double y2, int32_t firstGridRow,
                              int32_t lastGridRow, int32_t& foundGridRow, int32_t& foundColumn) {
  PickCrossedBezierRowInView(SideView(), x1, y1, x2, y2, firstGridRow, lastGridRow, foundGridRow, foundColumn);
}

void PickCrossedColumnTop(double x1, double y1, double x2, double y2, int32_t firstRow, int32_t lastRow,
                          int32_t& foundRow, int32_t startColumn, int32_t& foundColumn) {
  PickCrossedColumnInView(TopView(), x1, y1, x2, y2, firstRow, lastRow, foundRow, startColumn, foundColumn);
}
void PickCrossedColumnFront(double x1, double y1, double x2, double y2, int32_t firstRow, int32_t lastRow,
                            int32_t& foundRow, int32_t startColumn, int32_t& foundColumn) {
  PickCrossedColumnInView(FrontView(), x1, y1, x2, y2, firstRow, lastRow, foundRow, startColumn, foundColumn);
}
void PickCrossedColumnSide(double x1, double y1, double x2, double y2, int32_t firstRow, int32_t lastRow,
                           int32_t& foundRow, int32_t startColumn, int32_t& foundColumn) {
  PickCrossedColumnInView(SideView(), x1, y1, x2, y2, firstRow, lastRow, foundRow, startColumn, foundColumn);
}

void PickCrossedEdgeTop(double x1, double y1, double x2, double y2, int32_t firstRow, int32_t lastRow,
                        int32_t& outRow, int32_t& outEdge) {
  PickCrossedEdgeInView(TopView(), x1, y1, x2, y2, firstRow, lastRow, outRow, outEdge);
}
void PickCrossedEdgeFront(double x1, double y1, double x2, double y2, int32_t firstRow, int32_t lastRow,
                          int32_t& outRow, int32_t& outEdge) {
  PickCrossedEdgeInView(FrontView(), x1, y1, x2, y2, firstRow, lastRow, outRow, outEdge);
}
void PickCrossedEdgeSide(double x1, double y1, double x2, double y2, int32_t firstRow, int32_t lastRow,
                         int32_t& outRow, int32_t& outEdge) {
  PickCrossedEdgeInView(SideView(), x1, y1, x2, y2, firstRow, lastRow, outRow, outEdge);
}

}  // namespace selkirn
