#include "model/bounds.h"

#include <algorithm>

#include "model/row_placement.h"
#include "model/solid_rows.h"
#include "model/tables.h"
#include "model/tree_mirror.h"

namespace selkirn {

namespace {

Point3 Sum(const Point3& a, const Point3& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }

// The last row a walk may read: the model's, and never past the table.
int32_t LastReadableRow() { return std::clamp(ToIndex(RowCount), 0, kLastRow); }

}  // namespace

void UpdateElementBounds(double row) {
  const int32_t r = ToIndex(row);
  if (!IsTableRow(r)) return;
  const int32_t n = PointSlotsOf(r);
  RunningBox box;
  box.Start(PointTable(r, 1), PointTable(r, 1));
  for (int32_t i = 2; i <= n; ++i) box.Take(PointTable(r, i), PointTable(r, i));
  ElementTable(r).BoundsMax = box.max;
  ElementTable(r).BoundsMin = box.min;
}

void UpdateNodeBoundsFromChildren(double node, double count) {
  const int32_t r = ToIndex(node);
  if (!IsTableRow(r) || r + 1 > kLastRow) return;
  const int32_t first = r + 1;
  const int32_t last = std::min(r + ToIndex(count), kLastRow);
  RunningBox box;
  box.Start(ElementTable(first).BoundsMax, ElementTable(first).BoundsMin);
  for (int32_t i = first + 1; i <= last; ++i) box.Take(ElementTable(i).BoundsMax, ElementTable(i).BoundsMin);
  ElementTable(r).BoundsMax = box.max;
  ElementTable(r).BoundsMin = box.min;
}

void UpdateMemberAndNodeBounds(int32_t node, int32_t members) {
  if (!IsTableRow(node)) return;
  const int32_t last = std::min(node + std::max(members, 0), kLastRow);
  for (int32_t r = node + 1; r <= last; ++r) UpdateElementBounds(r);
  UpdateNodeBoundsFromChildren(node, last - node);
}

void CopyRowBoundsToExtents(int32_t r) {
  if (!IsTableRow(r)) return;
  const ElementRecord& e = ElementTable(r);
  ExtentMaxX = e.BoundsMax.X, ExtentMaxY = e.BoundsMax.Y, ExtentMaxZ = e.BoundsMax.Z;
  ExtentMinX = e.BoundsMin.X, ExtentMinY = e.BoundsMin.Y, ExtentMinZ = e.BoundsMin.Z;
}

void ComputeModelExtents(double& row) {
  int32_t r = ToIndex(row);
  const int32_t last = LastReadableRow();
  RunningBox box;
  if (IsTableRow(r)) {
    const ElementRecord& e = ElementTable(r);
    box.Start(Sum(e.Position, e.BoundsMax), Sum(e.Position, e.BoundsMin));
  }
  do {
    if (!IsTableRow(r)) break;
    const ElementRecord& e = ElementTable(r);
    box.Take(Sum(e.Position, e.BoundsMax), Sum(e.Position, e.BoundsMin));
    // A solid or map-face node stands for its members.
    if (e.ElementType >= 20 && e.ElementType <= 29) r += std::max(ToIndex(ChildCountOf(r)), 0);
    ++r;
  } while (r <= last);
  row = r;
  ExtentMaxX = box.max.X, ExtentMaxY = box.max.Y, ExtentMaxZ = box.max.Z;
  ExtentMinX = box.min.X, ExtentMinY = box.min.Y, ExtentMinZ = box.min.Z;
}

RunningBox MeasureSubtreeBounds(int32_t r0, RunningBox* placed) {
  // The subtree's size from the tree, counted without touching the
  // clipboard or SubtreeCount: a node edit must not disturb a pending paste.
  const int32_t c = std::max(SubtreeSizeOfRow(r0), 1);
  const int32_t end = std::min(r0 + c - 1, LastReadableRow());
  RunningBox box;
  auto take = [&](int32_t row) {
    const ElementRecord& e = ElementTable(row);
    box.Take(e.BoundsMax, e.BoundsMin);
    if (placed) {
      const Point3 at = DrawnPositionOf(row);
      placed->Take(Sum(at, e.BoundsMax), Sum(at, e.BoundsMin));
    }
  };
  for (int32_t r = r0; r <= end;) {
    const int16_t type = ElementTable(r).ElementType;
    if (IsSolidNode(type)) {
      const int32_t n = MembersOf(r);
      UpdateMemberAndNodeBounds(r, n);
      take(r);
      r += n + 1;  // past the members; a count of 0 or less still moves on
      continue;
    }
    // A solid's ring taken on its own (a node edit of the ring) is
    // measured as an element, drawn at its solid's place.
    if (type == TypeElement || (type == TypeMember && r == r0)) {
      UpdateElementBounds(r);
      take(r);
    }
    ++r;
  }
  return box;
}

namespace {

// A solid's members and box, and its centre.
void MeasureSolid(int32_t head) {
  UpdateMemberAndNodeBounds(head, MembersOf(head));
  ElementRecord& e = ElementTable(head);
  e.ObjectCentre = RunningBox::MiddleOf(e.BoundsMin, e.BoundsMax);
}

// A group node's box from the boxes below it, measured already.
void MeasureGroup(int32_t node, int32_t lastRow) {
  const int16_t level = ElementTable(node).TreeLevel;
  RunningBox box;
  for (int32_t r = node + 1; r <= lastRow && ElementTable(r).TreeLevel > level; ++r) {
    const ElementRecord& e = ElementTable(r);
    if (e.ElementType == TypeElement || IsSolidNode(e.ElementType)) box.Take(e.BoundsMax, e.BoundsMin);
  }
  if (!box.started) return;
  ElementRecord& e = ElementTable(node);
  e.BoundsMax = box.max;
  e.BoundsMin = box.min;
  e.ObjectCentre = box.Middle();
}

// The group nodes above a row, innermost first, measured again from the
// boxes below them.
void MeasureEnclosingGroups(int32_t row, int32_t lastRow) {
  int16_t level = ElementTable(row).TreeLevel;
  for (int32_t r = row - 1; r >= 2 && level > 2; --r) {
    const ElementRecord& e = ElementTable(r);
    if (e.TreeLevel >= level) continue;
    level = e.TreeLevel;
    if (e.ElementType == TypeGroup) MeasureGroup(r, lastRow);
  }
}

}  // namespace

void MeasureRowBoxes(int32_t first, int32_t last) {
  const int32_t lastRow = LastReadableRow();
  first = std::max(first, 2);
  last = std::min(last, lastRow);
  if (first > last) return;
  int32_t measuredHead = 0;
  for (int32_t r = first; r <= last; ++r) {
    const int16_t type = ElementTable(r).ElementType;
    if (IsSolidNode(type)) {
      MeasureSolid(r);
      measuredHead = r;
    } else if (type == TypeElement) {
      UpdateElementBounds(r);
    } else if (type == TypeMember) {
      const int32_t head = NearestSolidHeadAbove(r);
      if (head == 0) UpdateElementBounds(r);
      else if (head != measuredHead) MeasureSolid(measuredHead = head);
    }
  }
  // Groups last, from the rows measured below them.
  for (int32_t r = last; r >= first; --r)
    if (ElementTable(r).ElementType == TypeGroup) MeasureGroup(r, lastRow);
  MeasureEnclosingGroups(first, lastRow);
  if (last != first) MeasureEnclosingGroups(last, lastRow);
}

}  // namespace selkirn
