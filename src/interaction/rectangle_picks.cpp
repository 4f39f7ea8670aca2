// The four rectangle picks over one crossing test. Each family walks its
// rows upwards, maps the ends of each candidate segment to pick coordinates
// with the row offset of the row that places it, and stops at the first
// crossing.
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

bool Crosses(const PickMapper& map, const Point3& a, const Point3& b, const Box& box) {
  const PickPoint p = map(a), q = map(b);
  return SegmentCrossesRectangle(p.U, p.V, q.U, q.V, box.x1, box.y1, box.x2, box.y2);
}

// A row range held inside the table: a caller's range can never reach
// memory outside it.
int32_t FirstTableRow(int32_t first) { return std::max(first, 0); }
int32_t LastTableRow(int32_t last) { return std::min(last, int32_t{kLastRow}); }

int16_t TypeOf(int32_t row) { return ElementTable(row).ElementType; }
bool IsBezierSolid(int32_t row) { return TypeOf(row) == TypeBezierSolid && ElementTable(row).CurveFlag == 1; }

void SetOffsetOf(int32_t row) { SetRowOffset(ElementTable(row).Position); }

//-----------------------------------------------------------------------------
// [SECTION] Lines
//-----------------------------------------------------------------------------

// The solid a row belongs to, as the line pick records it in CurrentRow.
int32_t SolidContextOf(int32_t row) {
  const int16_t type = TypeOf(row);
  if (type == TypeMember) return NearestSolidHeadAbove(row);
  if (type == TypeSolid || IsBezierSolid(row)) return row;
  return 0;
}

}  // namespace

void PickCrossedLineInView(const ViewDescriptor& v, double x1, double y1, double x2, double y2,
                           int32_t firstRow, int32_t lastRow, int32_t& foundRow, int32_t& foundSegment) {
  foundRow = foundSegment = 0;
  const Box box{x1, y1, x2, y2};
  for (int32_t r = FirstTableRow(firstRow); r <= LastTableRow(lastRow); ++r) {
    CurrentRow = SolidContextOf(r);
    SetOffsetOf(r);
    const ElementRecord& e = ElementTable(r);
    if (e.ElementType >= TypeSolid) continue;
    if (e.DisplayState != DisplayShown && e.DisplayState != DisplayReference) continue;
    const PickMapper map(v);
    const int32_t n = PointSlotsOf(r);
    for (int32_t k = 1; k < n; ++k) {
      if (Crosses(map, PointTable(r, k), PointTable(r, k + 1), box)) {
        foundRow = r;
        foundSegment = k;
        return;
      }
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
  for (int32_t g = std::max(firstGridRow, 0); g <= last; ++g) {
    SetOffsetOf(solidRow);
    const PickMapper map(v);
    for (int32_t i = 1; i < columns; ++i) {
      if (Crosses(map, ControlGrid(g, i), ControlGrid(g, i + 1), box)) {
        foundGridRow = g;
        foundColumn = i;
        return;
      }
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
    SetOffsetOf(o);
    const PickMapper map(v);
    // Point slots and member rows are held inside the tables.
    const int32_t columns = std::min(ToIndex(CurrentSolidColumns), int32_t{kLastPointSlot});
    const int32_t rows = std::min(ToIndex(CurrentSolidRows), kLastRow - o);
    for (int32_t i = std::max(startColumn, 1); i <= columns; ++i) {
      for (int32_t k = 1; k < rows; ++k) {
        if (Crosses(map, PointTable(o + k, i), PointTable(o + k + 1, i), box)) {
          foundRow = o + k;
          foundColumn = i;
          return;
        }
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
  for (int32_t r = FirstTableRow(firstRow); r <= LastTableRow(lastRow); ++r) {
    const bool closed = ToIndex(MemberKindOf(r)) == KindClosedPolygon;
    const int32_t n = PointSlotsOf(r);
    SetOffsetOf(r);
    const PickMapper map(v);
    const int32_t edges = closed ? n : n - 1;
    for (int32_t i = 1; i <= edges; ++i) {
      const int32_t j = i == n ? 1 : i + 1;
      if (Crosses(map, PointTable(r, i), PointTable(r, j), box)) {
        outRow = r;
        outEdge = i;
        return;
      }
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
