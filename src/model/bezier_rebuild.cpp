/*
 * Builds the net of a Bezier solid again from the points of its member rows and stores it in
 * ControlGrid and the solid's record. Both functions check the rows first, build in the shared net
 * arrays and then copy the result out. The first writes only over grid rows the solid already has,
 * while the second can take new ones.
 */
#include <algorithm>

#include "geometry/net_arrays.h"
#include "geometry/nets.h"
#include "model/bounds.h"
#include "model/grid_rows.h"
#include "model/messages.h"
#include "model/solid_nets.h"
#include "model/solid_rows.h"
#include "model/solids.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/dialogs.h"

namespace selkirn {

bool RebuildBezierSolid(double nodeRow) {
  // Set before the checks, so a refused call leaves CurrentNode on this row too.
  CurrentNode = static_cast<float>(nodeRow);
  const int32_t node = ToIndex(nodeRow);
  if (node <= 1 || !IsModelRow(node)) return false;
  const int32_t m = CountSubtreeOfRow(node) - 1;
  if (ToIndex(ChildCountOf(node)) == 0 || m < 1) return false;
  if (node + m > std::min(ToIndex(RowCount), kLastRow)) return Refuse(msg::kBadNode);

  const int32_t n = ToIndex(PointCountOf(node + 1));
  for (int32_t r = node + 1; r <= node + m; ++r)
    if (ToIndex(PointCountOf(r)) != n) return Refuse(msg::kPointCountsDiffer);
  if (m < 3 || n < 3 || m > kMaxNetKnots || n > kLastPointSlot) return Refuse(msg::kNetSizeUnfit);
  const int32_t s = ToIndex(SolidNumberOf(node));
  if (s < 0 || s > kLastSolid) return Refuse(msg::kBadNode);
  // Both ends count, and m members need 3 * m - 2 rows: 4 members need 10, so f = 11 goes with l =
  // 20.
  const int32_t f = ToIndex(SolidTable(s).FirstGridRow), l = ToIndex(SolidTable(s).LastGridRow);
  // The net is written over the solid's own grid rows: it must fill them.
  if (3 * m - 2 != l - f + 1 || f < 1 || l > kLastGridRow) return Refuse(msg::kNetRangeDiffers);

  LoadNetAnchors(node, m, n);
  const int r = BuildAlongMembers(n, m);
  int c = 0;
  BuildBezierRowsOpen(n, r, c);
  NewSolidColumns = static_cast<float>(c);

  // The solid's record and grid rows still hold the old net while this box is up; they are written
  // after it.
  platform::MsgBox(msg::kNetBuilt, platform::vbOKOnly);

  SolidCounter = static_cast<float>(s);
  NewLastGridRow = static_cast<float>(l);
  SolidTable(s).Columns = static_cast<float>(c);
  SolidTable(s).Rows = static_cast<float>(r);
  for (int32_t g = f, i = 1; g <= l; ++g, ++i)
    for (int32_t k = 1; k <= c; ++k) ControlGrid(g, k) = {NetFullX(i, k), NetFullY(i, k), NetFullZ(i, k)};
  RedrawAllViews();
  return true;
}

bool MakeNetAgainThroughMembers(int32_t node) {
  if (node <= 1 || !IsModelRow(node) || ElementTable(node).ElementType != TypeBezierSolid) return false;
  const int32_t m = MembersOf(node);
  const int32_t s = ToIndex(SolidNumberOf(node));
  if (m < 3 || m > kMaxNetKnots || s < 1 || s > kLastSolid) return false;
  const int32_t n = ToIndex(PointCountOf(node + 1));
  if (n < 3 || n > kMaxNetKnots) return false;
  for (int32_t r = node + 1; r <= node + m; ++r)
    if (ElementTable(r).ElementType != TypeMember || ToIndex(PointCountOf(r)) != n) return false;
  SolidRecord& solid = SolidTable(s);
  const int32_t rows = 3 * m - 2;
  // With 4 members, a solid with Rows 10 on grid rows 21 to 30 is written in place; a fifth member
  // makes rows 13, and the net moves to new rows.
  int32_t first = ToIndex(solid.FirstGridRow);
  // A net of another size than the one it replaces needs rows of its own.
  const bool inPlace = rows == ToIndex(solid.Rows) && first >= 1 && ToIndex(solid.LastGridRow) == first + rows - 1 &&
                       first + rows - 1 <= kLastGridRow;
  // Asked before anything is built, so a refusal leaves the record and its grid rows as they were.
  if (!inPlace && !GridRowsFit({rows})) return false;

  int c = 0;
  BuildNetThroughMembers(node, m, n, c);
  if (!inPlace) {
    first = TakeGridRows(rows, static_cast<float>(s));
    solid.FirstGridRow = static_cast<float>(first);
    solid.LastGridRow = NewLastGridRow;
  }
  solid.Rows = static_cast<float>(rows);
  solid.Columns = static_cast<float>(c);
  // The result is read from the NetAnchor arrays here, not from NetFull as in RebuildBezierSolid.
  for (int32_t i = 1; i <= rows; ++i)
    for (int32_t j = 1; j <= c; ++j) ControlGrid(first + i - 1, j) = {NetAnchorX(i, j), NetAnchorY(i, j), NetAnchorZ(i, j)};
  UpdateSolidBounds(node);
  return true;
}

}  // namespace selkirn
