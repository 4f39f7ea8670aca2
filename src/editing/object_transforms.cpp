// The object and node transforms and the translated row copy.
//
// What each operation changes, by the target's type and ObjectCopyMode
// (0 the data, anything else the placement):
//   scale, rotate   element: its points (0 only); solid: member points and
//                   a Bezier solid's net, whatever the mode
//   place           the target's Position, whatever its type
//   move            element: its points (0 only); solid: 0 member points
//                   and net, else the head's Position
//   copy            solids only: 0 a copy with moved points, else a copy
//                   with the same points and a moved Position
// An element that draws a Bezier outline changes its control row with its
// points, so the curve stays on its knots.
#include "editing/object_transforms.h"

#include <algorithm>

#include "editing/form13.h"
#include "editing/object_rows.h"
#include "geometry/rotation.h"
#include "interaction/top_view_state.h"
#include "model/messages.h"
#include "model/solid_rows.h"
#include "model/state.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "views/redraw.h"

namespace selkirn {
namespace {

// Calls f on every point the data change of `target` touches: an element's
// own (only while copies change data), a solid's members and net.
template <class F>
void ForEachObjectPoint(int32_t target, F f) {
  const int16_t type = ElementTable(target).ElementType;
  if (type == TypeElement) {
    if (ObjectCopyMode == 0) ForEachElementPoint(target, f);
    return;
  }
  if (IsSolidNode(type)) ForEachSolidPoint(target, f);
}

void Offset(Point3& p, double dx, double dy, double dz) {
  p.X = float(p.X + dx);
  p.Y = float(p.Y + dy);
  p.Z = float(p.Z + dz);
}

// The copy of a solid as the object copy makes it: level 2 with its
// members at 3, divisions 4; the points moved (mode 0) or the head's
// Position (otherwise).
void CopyObject(int32_t target, double dx, double dy, double dz) {
  const bool moveData = ObjectCopyMode == 0;
  const PointMap same = [](const Point3& p) { return p; };
  const int32_t head = AppendSolidCopy(target, moveData ? MovedBy(dx, dy, dz) : same, 4);
  if (head == 0) return;
  if (!moveData) Offset(ElementTable(head).Position, dx, dy, dz);
  ElementTable(head).TreeLevel = 2;
  for (int32_t m = head + 1; m <= head + MembersOf(target); ++m) ElementTable(m).TreeLevel = 3;
  RebuildNodeTree();
}

}  // namespace

bool SubtreeCopyFits(int32_t node, int32_t count, int32_t times) {
  if (count < 1 || times < 1) return false;
  CopyNeeds needs;
  for (int32_t r = node; r < node + count && IsModelRow(r); ++r) needs += CopyNeedsOf(r);
  return CopiesFit(needs, times);
}

void CopyRowTranslated(double row, double dx, double dy, double dz) {
  const int32_t source = ToIndex(row);
  // The root holds no element: a copy of it would be a row no tree can place.
  if (source < 2 || !IsModelRow(source)) return;
  const int16_t type = ElementTable(source).ElementType;
  if (type == TypeGroup) {
    AppendGroupCopy(source);
  } else if (type == TypeElement) {
    AppendElementCopy(source, MovedBy(dx, dy, dz));
  } else if (IsSolidNode(type)) {
    AppendSolidCopy(source, MovedBy(dx, dy, dz), 5);
  }
}

void TransformObject(int16_t operation, double scaleX, double scaleY, double scaleZ, double dx, double dy,
                     double dz, double angleX, double angleY, double angleZ, double row) {
  const bool nodeEdit = EditMode >= 41 && EditMode <= 48;
  const int32_t target = ToIndex(nodeEdit ? row : double(CurrentNode));
  if (target == 1) return void(Refuse("指定位置不適切(選定ノードの変更必要)"));
  if (IsModelRow(target)) {
    ElementRecord& record = ElementTable(target);
    // The centre in the points' own coordinates: where the user sees the
    // target, less the Position that places it.
    const double cx = NodeCentreX - record.Position.X, cy = NodeCentreY - record.Position.Y,
                 cz = NodeCentreZ - record.Position.Z;
    const int16_t type = record.ElementType;
    const bool solid = IsSolidNode(type);
    switch (operation) {
      case OpScale:
        ForEachObjectPoint(target, [&](Point3& p) {
          if (scaleX != 0) p.X = float(cx + scaleX * (p.X - cx));
          if (scaleY != 0) p.Y = float(cy + scaleY * (p.Y - cy));
          if (scaleZ != 0) p.Z = float(cz + scaleZ * (p.Z - cz));
        });
        LeaveSolidCurrent(target, true);
        break;
      case OpRotate:
        ForEachObjectPoint(target, [&](Point3& p) {
          double x = p.X - cx, y = p.Y - cy, z = p.Z - cz;
          RotatePointXYZ(x, y, z, angleX, angleY, angleZ);
          p = {float(cx + x), float(cy + y), float(cz + z)};
        });
        LeaveSolidCurrent(target, true);
        break;
      case OpPlace: Offset(record.Position, dx, dy, dz); break;
      case OpCopy:
        if (solid) CopyObject(target, dx, dy, dz);
        break;
      case OpMove:
        if (solid && ObjectCopyMode != 0) Offset(record.Position, dx, dy, dz);
        else ForEachObjectPoint(target, [&](Point3& p) { Offset(p, dx, dy, dz); });
        if (type == TypeBezierSolid) {
          LeaveSolidCurrent(target, false);
          RebuildNodeTree();
        }
        break;
      default: break;  // no change, the repaint below still runs
    }
  }
  if (EditMode <= 40) {
    // Only hidden when it exists: made now, it would take this object's
    // place into its boxes for whichever object it is opened for later.
    if (Form13.IsLoaded()) Form13.Hide();
    ShowChangedModel();
  }
}

}  // namespace selkirn
