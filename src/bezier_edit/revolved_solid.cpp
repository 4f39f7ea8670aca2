// The solid of revolution "回転体": a profile row turned about the Y axis,
// appended after the model.
#include <algorithm>

#include "bezier_edit/bezier_primitives.h"
#include "bezier_edit/bezier_solid_rows.h"
#include "geometry/net_arrays.h"
#include "geometry/nets.h"
#include "geometry/rotation.h"
#include "model/solids.h"
#include "model/messages.h"
#include "model/row_placement.h"
#include "model/solid_nets.h"
#include "model/state.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace selkirn {

namespace {

inline constexpr const char* kProfileClosedRight = "閉線で表示位置不適格に付き終了";
inline constexpr const char* kProfileLeftOfCentre = "画面２で全点をセンターより左に置いてください。";

// Profile point k where the views draw it. The solid turns about the
// model's Y axis, so the profile's place is part of every point's distance
// from the axis; a profile at the origin gives its points as stored.
Point3 DrawnProfilePoint(int32_t profile, int32_t k) {
  const Point3 at = DrawnPositionOf(profile);
  const Point3 p = PointTable(profile, k);
  if (SamePoint(at, Point3{})) return p;
  return {p.X + at.X, p.Y + at.Y, p.Z + at.Z};
}

// A closed profile must lie left of the axis (X <= 0) in every point.
bool ClosedProfileLiesLeft(int32_t profile, int32_t m) {
  if (ToIndex(MemberKindOf(profile)) != KindClosedPolygon) return true;
  for (int32_t k = 1; k <= m; ++k)
    if (DrawnProfilePoint(profile, k).X > 0) {
      platform::MsgBox(kProfileClosedRight, platform::vbOKOnly);
      platform::MsgBox(kProfileLeftOfCentre, platform::vbOKOnly);
      return false;
    }
  return true;
}

// Ring of profile point p into row r: point j turned about Y by -j steps,
// j = 1..n, closed by a copy of point 1. The running angle is the maker's
// own: the perspective view's rotation stays.
void WriteRing(int32_t r, const Point3& p, int n) {
  const double step = 360.0 / n;
  platform::MsgBox("bun", platform::vbOKOnly);
  platform::MsgBox(platform::IntegerToText(n), platform::vbOKOnly);
  platform::MsgBox(platform::DoubleToText(step), platform::vbOKOnly);
  float turn = 0;
  for (int j = 1; j <= n; ++j) {
    turn = static_cast<float>(turn - step);
    Point3 q = p;
    RotatePointZXY(q.X, q.Y, q.Z, 0.0, double(turn), 0.0);
    PointTable(r, j) = q;
  }
  PointTable(r, n + 1) = PointTable(r, 1);
}

}  // namespace

void MakeRevolvedSolid(double profileValue) {
  const int32_t profile = ToIndex(profileValue);
  if (profile <= 1 || !IsModelRow(profile)) return;  // the root is passed over silently
  const int32_t m = std::clamp(ToIndex(PointCountOf(profile)), 0, kLastPointSlot);
  if (!ClosedProfileLiesLeft(profile, m)) return;
  const int n = std::clamp<int>(PrimitiveDivisions, 4, 48);
  if (m < 3 || m > kMaxNetKnots) {
    Refuse(msg::kNetSizeUnfit);
    return;
  }
  if (!AppendedSolidFits(m, 3 * m - 2)) return;

  const float s = TakeSolidNumber();
  const int32_t node = AppendSolidNodeRow({"回転体", "回転立体", kKindSolid, KindRevolutionNode, {180, 180, 180}}, m, s);
  MarkSolidMemberRows(node + 1, m, "回転体", s, n + 1);
  for (int32_t k = 1; k <= m; ++k) ElementTable(node + k).CurveFlag = 1;
  CommitAppendedRows(m);
  for (int32_t k = 1; k <= m; ++k) WriteRing(node + k, DrawnProfilePoint(profile, k), n);

  LoadNetAnchors(node, m, n + 1);
  const int rows = BuildAlongMembers(n + 1, m);
  int columns = 0;
  BuildBezierRowsOpen(n + 1, rows, columns);
  NewSolidColumns = static_cast<float>(columns);
  StoreSolidNet(s, NetFullX, NetFullY, NetFullZ, 5, 5);
  RedrawAllViews();
  // The fit, the object edits and the map's paste rectangle read the
  // solid's box, as they do for every other solid.
  UpdateSolidBounds(node);
}

}  // namespace selkirn
