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
#include "editing/typed_numbers.h"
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

namespace {

// The target of TransformObject: `row` in the node edits, else CurrentNode.
int32_t TransformTarget(double row) {
  const bool nodeEdit = EditMode >= 41 && EditMode <= 48;
  return ToIndex(nodeEdit ? row : double(CurrentNode));
}

// One operation's arguments, and what it makes of a point about the
// centre (cx, cy, cz), in doubles: the trial and the change use the one
// rule.
struct Change {
  int16_t operation;
  double scaleX, scaleY, scaleZ, dx, dy, dz, angleX, angleY, angleZ;
  double cx = 0, cy = 0, cz = 0;

  void Apply(double& x, double& y, double& z) const {
    switch (operation) {
      case OpScale:
        if (scaleX != 0) x = cx + scaleX * (x - cx);
        if (scaleY != 0) y = cy + scaleY * (y - cy);
        if (scaleZ != 0) z = cz + scaleZ * (z - cz);
        break;
      case OpRotate:
        x -= cx, y -= cy, z -= cz;
        RotatePointXYZ(x, y, z, angleX, angleY, angleZ);
        x += cx, y += cy, z += cz;
        break;
      default: x += dx, y += dy, z += dz; break;
    }
  }
  // True when every point the operation changes stays a finite Single.
  bool Fits(int32_t target) const {
    bool fits = true;
    const auto trial = [&](const Point3& p) {
      double x = p.X, y = p.Y, z = p.Z;
      Apply(x, y, z);
      fits = fits && FitsSingle(x) && FitsSingle(y) && FitsSingle(z);
    };
    const ElementRecord& record = ElementTable(target);
    const bool placement = operation == OpPlace || (operation == OpMove && IsSolidNode(record.ElementType) &&
                                                    ObjectCopyMode != 0);
    if (placement) trial(record.Position);
    else if (operation == OpScale || operation == OpRotate || operation == OpMove)
      ForEachObjectPoint(target, [&](Point3& p) { trial(p); });
    return fits;
  }
};

Change ChangeFor(int32_t target, const Change& typed) {
  Change c = typed;
  // The centre in the points' own coordinates: where the user sees the
  // target, less the Position that places it.
  const ElementRecord& record = ElementTable(target);
  c.cx = NodeCentreX - record.Position.X, c.cy = NodeCentreY - record.Position.Y, c.cz = NodeCentreZ - record.Position.Z;
  return c;
}

}  // namespace

bool TransformFits(int16_t operation, double scaleX, double scaleY, double scaleZ, double dx, double dy, double dz,
                   double angleX, double angleY, double angleZ, double row) {
  const int32_t target = TransformTarget(row);
  if (target == 1 || !IsModelRow(target)) return true;
  const Change typed{operation, scaleX, scaleY, scaleZ, dx, dy, dz, angleX, angleY, angleZ};
  return ChangeFor(target, typed).Fits(target) || Refuse(msg::kNumberOutOfRange);
}

void TransformObject(int16_t operation, double scaleX, double scaleY, double scaleZ, double dx, double dy,
                     double dz, double angleX, double angleY, double angleZ, double row) {
  const int32_t target = TransformTarget(row);
  if (target == 1) return void(Refuse("指定位置不適切(選定ノードの変更必要)"));
  if (IsModelRow(target)) {
    const Change change =
        ChangeFor(target, {operation, scaleX, scaleY, scaleZ, dx, dy, dz, angleX, angleY, angleZ});
    if (!change.Fits(target)) return void(Refuse(msg::kNumberOutOfRange));
    ElementRecord& record = ElementTable(target);
    const auto apply = [&change](Point3& p) {
      double x = p.X, y = p.Y, z = p.Z;
      change.Apply(x, y, z);
      p = {float(x), float(y), float(z)};
    };
    const int16_t type = record.ElementType;
    const bool solid = IsSolidNode(type);
    switch (operation) {
      case OpScale:
      case OpRotate:
        ForEachObjectPoint(target, apply);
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
