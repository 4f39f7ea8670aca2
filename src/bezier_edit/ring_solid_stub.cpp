// Stand-in of the ring solids the Bezier primitive makers append, until the
// makers are built: the rows, the tree and a net through the rings.
#include "bezier_edit/ring_solid.h"

#include "geometry/net_arrays.h"
#include "geometry/nets.h"
#include "model/messages.h"
#include "model/solid_nets.h"
#include "model/solid_rows.h"
#include "model/tree_mirror.h"

namespace selkirn {

// Appends a node row and its ring member rows behind RowCount, mirroring each into the tree as it
// is written. The row counts rise only after the last member is filled, and the control net is
// then built from the stored ring points. The mirror copies the element record as it stands, so a
// row's record must be complete before the call.
void MirrorRowIntoTree(int32_t row) {
  const ElementRecord& e = ElementTable(row);
  TreeRecord& t = TreeList(row);
  t.Text = e.Name.str();
  t.KindCode = e.KindCode.str();
  t.Type = e.ElementType;
  t.Shown = e.DisplayState;
  t.Level = e.TreeLevel;
}

int32_t AppendRingSolid(const RingSolidRows& rows, float s, int32_t rings, int32_t points,
                        const std::function<Point3(int32_t, int32_t)>& point) {
  const int32_t node = ToIndex(RowCount) + 1;
  ElementRecord head;
  head.Name = rows.nodeName;
  head.CurveFlag = 1;
  head.TreeLevel = 2;
  head.ElementType = TypeBezierSolid;
  head.KindCode = rows.kind;
  head.Colour = rows.colour;
  ElementTable(node) = head;
  MirrorRowIntoTree(node);
  // Has to follow the mirror, which has just set Text to the node's name.
  if (rows.treeText != nullptr) TreeList(node).Text = rows.treeText;
  // Slot 0 is cleared too, so nothing left from an earlier use of the row remains.
  for (int slot = 0; slot <= kNodeParameterSlots; ++slot) PointTable(node, slot) = Point3{};
  MemberKindOf(node) = rows.nodeKind;
  SolidNumberOf(node) = s;
  PointCountOf(node) = kNodeParameterSlots;
  ChildCountOf(node) = static_cast<float>(rings);

  for (int32_t k = 1; k <= rings; ++k) {
    const int32_t r = node + k;
    ElementRecord e;
    e.Name = rows.memberName;
    MarkMemberName(e.Name);
    e.CurveFlag = 1;
    e.TreeLevel = 3;
    e.ElementType = TypeMember;
    e.Colour = rows.colour;
    if (k == rings) e.BezierFlag = kBezierNetMark;
    ElementTable(r) = e;
    MirrorRowIntoTree(r);
    MemberKindOf(r) = KindClosedPolygon;
    SolidNumberOf(r) = s;
    PointCountOf(r) = static_cast<float>(points);
    // The callback is asked once per point, both indices counting from 1.
    for (int32_t j = 1; j <= points; ++j) PointTable(r, j) = point(k, j);
  }
  // With RowCount 10 and 7 rings, the node is row 11, the members 12 to 18, and the count becomes
  // 18.
  RowCount = static_cast<float>(node + rings);
  RowCountVar = RowCount;
  TreeRowCount = static_cast<int16_t>(node + rings);
  RefreshTreeView();

  LoadNetAnchors(node, rings, points);
  const int netRows = BuildAlongMembers(points, rings);
  int columns = 0;
  BuildBezierRowsOpen(points, netRows, columns);
  NewSolidColumns = static_cast<float>(columns);
  CopyFullNetToAnchors(netRows, columns);
  StoreAnchorNetAsSolid(s, netRows, columns);
  return node;
}

}  // namespace selkirn
