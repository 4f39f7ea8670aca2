// Stand-in until the object operations are built: the row changes of the
// object and node transforms and of the translated row copy.
#include "editing/object_transforms.h"

#include <algorithm>

#include "editing/form13.h"
#include "editing/object_rows.h"
#include "geometry/rotation.h"
#include "interaction/top_view_state.h"
#include "model/messages.h"
#include "model/row_ops.h"
#include "model/solid_rows.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "views/persp.h"
#include "views/redraw.h"

namespace selkirn {
namespace {

// Calls f on every point the transform of `target` changes: an element's
// own (only while copies change data), a solid's member points and, for a
// Bezier solid, its control points.
template <class F>
void ForEachObjectPoint(int32_t target, F f) {
  // A target that is neither an element nor a solid gets no call at all, so scale, rotate and move
  // leave it as it was.
  const int16_t type = ElementTable(target).ElementType;
  if (type == TypeElement) {
    if (ObjectCopyMode == 0)
      for (int32_t k = 1; k <= PointSlotsOf(target); ++k) f(PointTable(target, k));
    return;
  }
  if (IsSolidNode(type)) ForEachSolidPoint(target, f);
}

void Offset(Point3& p, double dx, double dy, double dz) {
  // The sum is formed in double and rounded to Single once, when it is stored.
  p.X = float(p.X + dx);
  p.Y = float(p.Y + dy);
  p.Z = float(p.Z + dz);
}


}  // namespace

bool SubtreeCopyFits(int32_t node, int32_t count, int32_t times) {
  if (count < 1 || times < 1) return false;
  // More rows than the table holds is refused as a full table is.
  if (!RowsFit(int32_t(std::min<int64_t>(int64_t(count) * times, kLastRow + 1)))) return false;
  int64_t solids = 0, gridRows = 0;
  for (int32_t r = node; r < node + count && IsModelRow(r); ++r) {
    if (ElementTable(r).ElementType != TypeBezierSolid) continue;
    int32_t first, last, columns;
    GridRowsOf(r, first, last, columns);
    ++solids;
    // Both ends count: control rows 10 to 18 add 9. A net whose last row lies before its first
    // adds 0 instead of lowering the total.
    gridRows += std::max(last - first + 1, 0);
  }
  if (solids == 0) return true;
  // Two solids of 9 control rows each, copied 3 times, need 6 solid numbers and 54 control rows.
  solids *= times;
  gridRows *= times;
  // Ending exactly on kLastSolid still fits; one more is refused.
  if (ToIndex(SolidCounterCopy) + solids > kLastSolid) return Refuse(msg::kSolidsFull);
  return GridHasRoomFor(int32_t(std::min<int64_t>(gridRows, kLastGridRow + 1)));
}

void CopyRowTranslated(double row, double dx, double dy, double dz) {
  const int32_t source = ToIndex(row);
  if (!IsModelRow(source)) return;
  const PointMap moved = MovedBy(dx, dy, dz);
  const int16_t type = ElementTable(source).ElementType;
  // The offset is not applied to a group, whose copy keeps the values of its source.
  if (type == TypeGroup) {
    if (RowsFit(1)) AppendRowCopy(source);
  } else if (type == TypeElement) {
    if (RowsFit(1)) MapRowPoints(AppendRowCopy(source), moved);
  } else if (IsSolidNode(type)) {
    AppendSolidCopy(source, moved, false);
  }
}

void TransformObject(int16_t operation, double scaleX, double scaleY, double scaleZ, double dx, double dy,
                     double dz, double angleX, double angleY, double angleZ, double row) {
  const bool nodeEdit = EditMode >= 41 && EditMode <= 48;
  const int32_t target = ToIndex(nodeEdit ? row : double(CurrentNode));
  if (target == 1) return void(Refuse("指定位置不適切(選定ノードの変更必要)"));
  if (!IsModelRow(target)) return;
  ElementRecord& record = ElementTable(target);
  // The centre in the points' own coordinates.
  const double cx = NodeCentreX - record.Position.X, cy = NodeCentreY - record.Position.Y,
               cz = NodeCentreZ - record.Position.Z;
  const bool solid = IsSolidNode(record.ElementType);
  switch (operation) {
    case OpScale:
      ForEachObjectPoint(target, [&](Point3& p) {
        // Example: centre 120 and Position 100 give cx = 20, so a point stored at 25 with factor 2
        // goes to 30. It is drawn at 130, twice as far from the centre as before.
        if (scaleX != 0) p.X = float(cx + scaleX * (p.X - cx));
        if (scaleY != 0) p.Y = float(cy + scaleY * (p.Y - cy));
        if (scaleZ != 0) p.Z = float(cz + scaleZ * (p.Z - cz));
      });
      break;
    case OpRotate:
      ForEachObjectPoint(target, [&](Point3& p) {
        // All three differences are taken before p is written, because each rotated coordinate can
        // depend on the others.
        double x = p.X - cx, y = p.Y - cy, z = p.Z - cz;
        RotatePointXYZ(x, y, z, angleX, angleY, angleZ);
        p = {float(cx + x), float(cy + y), float(cz + z)};
      });
      break;
    // The offset is added to the Position whatever ObjectCopyMode says, and the stored points stay
    // untouched.
    case OpPlace: Offset(record.Position, dx, dy, dz); break;
    case OpCopy:
      if (solid) {
        // Taken before the copy, since appending raises RowCount: with 40 rows the copied head is
        // expected at row 41. When nothing was appended, the IsModelRow tests below skip the
        // follow-up writes.
        const int32_t copy = ToIndex(RowCount) + 1;
        CopyRowTranslated(target, ObjectCopyMode == 0 ? dx : 0, ObjectCopyMode == 0 ? dy : 0,
                          ObjectCopyMode == 0 ? dz : 0);
        // In this mode the points were copied with offset 0, so the shift goes into the Position
        // alone and is not applied twice.
        if (ObjectCopyMode == 1 && IsModelRow(copy)) Offset(ElementTable(copy).Position, dx, dy, dz);
        // Set before RebuildNodeTree, so that the rebuilt tree sees the new level.
        if (IsModelRow(copy)) ElementTable(copy).TreeLevel = 2;
        RebuildNodeTree();
      }
      break;
    case OpMove:
      // An element with ObjectCopyMode 1 takes the else branch, where ForEachObjectPoint skips it,
      // so it does not move.
      if (solid && ObjectCopyMode == 1) Offset(record.Position, dx, dy, dz);
      else ForEachObjectPoint(target, [&](Point3& p) { Offset(p, dx, dy, dz); });
      break;
    // An unknown code leaves here, before any window is hidden or view repainted.
    default: return;
  }
  if (EditMode <= 40) {
    if (Form13.IsLoaded()) Form13.Hide();
    RedrawFourViews();
  }
}

}  // namespace selkirn
