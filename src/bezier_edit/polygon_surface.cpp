// The Bezier surface "polygonB" made in place from a closed polygon row.
#include <algorithm>

#include "bezier_edit/bezier_primitives.h"
#include "bezier_edit/bezier_solid_rows.h"
#include "geometry/handles.h"
#include "geometry/net_arrays.h"
#include "model/bounds.h"
#include "model/grid_rows.h"
#include "model/messages.h"
#include "model/net_settings.h"
#include "model/solid_nets.h"
#include "model/solid_rows.h"
#include "model/tree_mirror.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "tree/tree_view_form.h"

namespace selkirn {

namespace {

inline constexpr const char* kNotPolygon = "ノード指定不適(ポリゴンでない)につき終了！";

// The surface's number follows the solid made last. When that is not the
// newest solid, the number after it may be taken, so the count goes on from
// the newest one instead of writing over another solid's record.
float NextSurfaceNumber() {
  SolidCounter = std::max(SolidCounter, SolidCounterCopy) + 1;
  SolidCounterCopy = SolidCounter;
  return SolidCounter;
}

// The progress boxes the surface shows while its net is stored.
void ShowStoredRange(float s) {
  const float first = static_cast<float>(NextGridRowsFor(ToIndex(NewSolidRows), s));
  for (const std::string& text : {std::string("2 no soldnm"), platform::SingleToText(s),
                                  std::string("hairetu hajim end"), platform::SingleToText(first),
                                  platform::SingleToText(first - 1 + NewSolidRows)})
    platform::MsgBox(text, platform::vbOKOnly);
}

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
  // The closing copy of point 1 needs a slot, and the ring at least 3 knots;
  // a polygon that ends on its first point already (a ring cut out of a
  // solid) is taken as it is.
  const int32_t points = ToIndex(PointCountOf(row));
  const int32_t n = RingsNeedClosing(row, row) ? points : points - 1;
  if (n < 2 || n + 1 > std::min(kLastPointSlot, kMaxNetKnots)) {
    Refuse(msg::kNetSizeUnfit);
    return;
  }
  if (!GridHasRoomFor(1)) return;
  if (ToIndex(std::max(SolidCounter, SolidCounterCopy)) + 1 > kLastSolid) {
    Refuse(msg::kSolidsFull);
    return;
  }
  const float s = NextSurfaceNumber();
  TreeViewForm.Text5.SetText(platform::SingleToText(s));

  ElementRecord& e = ElementTable(row);
  e.Name = "polygonB";
  e.BezierFlag = kBezierNetMark;
  e.KindCode = kKindBezierPolygon;
  e.MapFileName = "";
  // The surface stays where the polygon is drawn: its Position is kept.
  e.BoundsMax = e.BoundsMin = e.ObjectCentre = Point3{};
  e.Colour = SolidColour();
  e.JoinGroup = e.JoinFirstPoint = e.JoinLastPoint = 0;
  e.CloneMark = e.CloneNumber = e.RenderMethod = 0;
  TreeRecord& t = TreeList(row);
  t.Text = "polygonB";
  t.KindCode = kKindBezierPolygon;
  t.Type = e.ElementType;
  t.Shown = 0;
  MemberKindOf(row) = KindBezierOutline;
  SolidNumberOf(row) = s;
  PointCountOf(row) = static_cast<float>(n + 1);
  PointTable(row, n + 1) = PointTable(row, 1);
  RefreshTreeView();

  LoadNetAnchors(row - 1, 1, n + 1);
  NewSolidRows = 1;
  int columns = 0;
  BuildBezierHandlesAcrossRows(n + 1, 1, columns);
  NewSolidColumns = static_cast<float>(columns);
  CopyFullNetToAnchors(1, columns);
  ShowStoredRange(s);
  StoreSolidNet(s, NetAnchorX, NetAnchorY, NetAnchorZ, 4, 0);
  RedrawAllViews();

  UpdateElementBounds(row);
  CopyRowBoundsToExtents(row);
}

}  // namespace selkirn
