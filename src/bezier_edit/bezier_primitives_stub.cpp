// Stand-in of the Bezier primitives the tree window calls, until the
// primitive makers are built: the refusals, the rows, the tree and the
// control net, without the makers' progress boxes.
#include <algorithm>
#include <cmath>

#include "bezier_edit/bezier_primitives.h"
#include "bezier_edit/ring_solid.h"
#include "geometry/handles.h"
#include "geometry/net_arrays.h"
#include "geometry/nets.h"
#include "model/bounds.h"
#include "model/messages.h"
#include "model/row_ops.h"
#include "model/solid_nets.h"
#include "model/solid_rows.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/text.h"
#include "tree/tree_view_form.h"

namespace selkirn {

namespace {

inline constexpr const char* kNotPolygon = "ノード指定不適(ポリゴンでない)につき終了！";
inline constexpr const char* kProfileClosedRight = "閉線で表示位置不適格に付き終了";
inline constexpr const char* kProfileLeftOfCentre = "画面２で全点をセンターより左に置いてください。";

}  // namespace

void MakeBezierSurfaceFromPolygon(double rowValue) {
  TreeViewForm.Text4.SetText(platform::SingleToText(SolidCounter));
  const int32_t row = ToIndex(rowValue);
  if (row <= 1 || !IsModelRow(row)) {
    Refuse(msg::kBadNode);
    return;
  }
  if (ToIndex(MemberKindOf(row)) != KindClosedPolygon) {
    Refuse(kNotPolygon);
    return;
  }
  // The closing copy of point 1 needs a slot, and the ring at least 3 knots.
  const int32_t n = ToIndex(PointCountOf(row));
  if (n < 2 || n + 1 > std::min(kLastPointSlot, kMaxNetKnots)) {
    Refuse(msg::kNetSizeUnfit);
    return;
  }
  // These last refusals come before the number is given out and the row is rewritten, so a refused
  // polygon keeps its record.
  if (!GridHasRoomFor(1) || !NextSolidNumberFits()) return;
  const float s = GiveOutSolidNumber();
  TreeViewForm.Text5.SetText(platform::SingleToText(s));

  ElementRecord& e = ElementTable(row);
  e.Name = "polygonB";
  e.BezierFlag = kBezierNetMark;
  e.KindCode = kKindBezierPolygon;
  e.MapFileName = "";
  e.Position = e.BoundsMax = e.BoundsMin = e.ObjectCentre = Point3{};
  e.Colour = {float(SolidColourR), float(SolidColourG), float(SolidColourB)};
  e.JoinGroup = e.JoinFirstPoint = e.JoinLastPoint = 0;
  e.CloneMark = e.CloneNumber = e.RenderMethod = 0;
  MirrorRowIntoTree(row);
  // Written after the mirror call, so that this text stands whatever the mirroring put there.
  TreeList(row).Text = "polygonB";
  MemberKindOf(row) = KindBezierOutline;
  SolidNumberOf(row) = s;
  PointCountOf(row) = static_cast<float>(n + 1);
  PointTable(row, n + 1) = PointTable(row, 1);
  RefreshTreeView();

  // The net is built from the row's points, so the closing point has to be in place first. A
  // polygon of 4 corners gives 5 knots; knot k sits at column 3k - 2, which puts the last one at
  // column 13.
  LoadNetAnchors(row - 1, 1, n + 1);
  int columns = 0;
  BuildBezierHandlesAcrossRows(n + 1, 1, columns);
  NewSolidRows = 1;
  NewSolidColumns = static_cast<float>(columns);
  CopyFullNetToAnchors(1, columns);
  StoreAnchorNetAsSolid(s, 1, columns);
  SolidTable(ToIndex(s)).DivisionsV = 0;
  RedrawAllViews();

  UpdateElementBounds(row);
  CopyRowBoundsToExtents(row);
}

void MakeRevolvedSolid(double profileValue) {
  const int32_t profile = ToIndex(profileValue);
  if (profile <= 1 || !IsModelRow(profile)) return;  // the root is passed over silently
  const int32_t m = ToIndex(PointCountOf(profile));
  if (ToIndex(MemberKindOf(profile)) == KindClosedPolygon) {
    // The count is not tested until further down, so the clamp keeps a negative or oversized one
    // inside the point slots.
    for (int32_t k = 1; k <= std::clamp(m, 0, kLastPointSlot); ++k) {
      // A point on the axis (X = 0) passes. Only a closed profile is held to one side; an open one
      // skips this test.
      if (PointTable(profile, k).X > 0) {
        Refuse(kProfileClosedRight);
        Refuse(kProfileLeftOfCentre);
        return;
      }
    }
  }
  const int32_t n = std::clamp<int32_t>(PrimitiveDivisions, 4, 48);
  if (m < 3 || m > kMaxNetKnots) {
    Refuse(msg::kNetSizeUnfit);
    return;
  }
  // One node row and m member rows, with 3m - 2 control rows: a profile of 5 points needs 6 rows
  // and 13 grid rows. Nothing has been changed yet when one of these fails.
  if (!RowsFit(1 + m) || !GridHasRoomFor(3 * m - 2) || !NextSolidNumberFits()) return;
  const float s = GiveOutSolidNumber();

  // Ring k: profile point k turned about Y by -j steps, j = 1..n, closed
  // by a copy of its first point.
  const double step = 360.0 / n;
  AppendRingSolid({"回転体", "回転立体", kKindSolid, KindRevolutionNode, "回転体", {180, 180, 180}}, s, m, n + 1,
                  [&](int32_t k, int32_t j) {
                    const Point3 p = PointTable(profile, k);
                    // Point n + 1 reuses the angle of j = 1, so the ring closes on exactly equal
                    // coordinates. With n = 4, (-10, y, 0) goes to (0, y, -10) at j = 1 and, but
                    // for rounding, is back at its start at j = 4.
                    const double b = -(j > n ? 1 : j) * step * std::acos(-1.0) / 180.0;
                    return Point3{static_cast<float>(p.X * std::cos(b) + p.Z * std::sin(b)), p.Y,
                                  static_cast<float>(p.Z * std::cos(b) - p.X * std::sin(b))};
                  });
  SolidTable(ToIndex(s)).DivisionsU = SolidTable(ToIndex(s)).DivisionsV = 5;
  RedrawAllViews();
}

}  // namespace selkirn
