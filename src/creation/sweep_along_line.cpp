// "掃引": the profile CurrentNode swept along the path SelectedRow into a new
// group node with one ring per path point. Ring j is the profile centred on
// its centroid, turned by the change of the path's direction from its first
// segment to segment j (the last ring by the last segment's), at point j
// where the path stands (its points moved by its Position).
#include <vector>

#include "creation/creation_rows.h"
#include "creation/creation_state.h"
#include "creation/line_creation.h"
#include "creation/sweeps.h"
#include "geometry/angles.h"
#include "geometry/rotation.h"
#include "model/bounds.h"
#include "model/messages.h"
#include "model/row_ops.h"
#include "model/tables.h"
#include "model/tree_mirror.h"
#include "platform/state_reset.h"
#include "views/form1.h"
#include "views/persp.h"
#include "views/redraw.h"

namespace selkirn {

namespace {

inline constexpr const char* kNoProfilePoints = "断面に点がないので中止";
inline constexpr const char* kPathTooShort = "掃引する線に２点以上必要なので中止";

// The angle helper hands control to the event loop: a second "掃引" pressed
// meanwhile is ignored.
bool sweepRunning = false;
SELKIRN_STATE(sweepRunning);

struct Direction {
  double heading = 0, tilt = 0;
};

Direction DirectionOf(const Point3& a, const Point3& b) {
  Direction d;
  EvalDirectionAngles(a.X, a.Y, a.Z, b.X, b.Y, b.Z, d.heading, d.tilt);
  return d;
}

// Ring row r: the profile's record fields as the sweep writes them.
void WriteRing(int32_t r, int32_t profile, const Point3& header) {
  const TreeRecord& source = TreeList(profile);
  ElementRecord e;
  e.Name = ElementTable(profile).Name;
  e.TreeLevel = 3;
  e.ElementType = static_cast<int16_t>(ToIndex(source.Type));
  e.RowPosition = static_cast<int16_t>(r);  // its own tree index
  e.KindCode = "";
  e.MapFileName = "";
  ElementTable(r) = e;
  TreeRecord t;
  t.Shown = 0;
  t.Level = 3;
  t.Text = e.Name.str();
  t.TreeIndex = static_cast<float>(r);
  t.Type = source.Type;
  t.KindCode = source.KindCode;
  TreeList(r) = t;
  PointTable(r, 0) = header;
}

}  // namespace

void SweepAlongSelectedLine() {
  if (sweepRunning) return;
  sweepRunning = true;
  struct Done {
    ~Done() { sweepRunning = false; }
  } done;

  ShowStatus("指定ポリゴン（線要素）を指定線に沿って掃引");
  const int32_t s = ToIndex(CurrentNode), p = ToIndex(SelectedRow);
  if (!IsModelRow(s) || !IsModelRow(p) || s < 2 || p < 2) {
    Refuse(msg::kBadSelection);
    return;
  }
  const int32_t n = PointSlotsOf(s), m = PointSlotsOf(p);
  if (n == 0) {
    Refuse(kNoProfilePoints);
    return;
  }
  if (m < 2) {
    Refuse(kPathTooShort);
    return;
  }
  if (!RowsFit(m + 1)) return;  // before the open line is closed
  FinishPendingLine();
  CurrentPointCount = static_cast<float>(n);

  // The work copy: the profile about its centroid, and the path, read once.
  float cx = 0, cy = 0, cz = 0;
  for (int32_t k = 1; k <= n; ++k) {
    cx += PointTable(s, k).X, cy += PointTable(s, k).Y, cz += PointTable(s, k).Z;
  }
  cx /= n, cy /= n, cz /= n;
  std::vector<Point3> profile(n + 1), path(m + 1);
  profile[0] = PointTable(s, 0);
  for (int32_t k = 1; k <= n; ++k) {
    const Point3 q = PointTable(s, k);
    profile[k] = {q.X - cx, q.Y - cy, q.Z - cz};
  }
  const Point3 at = ElementTable(p).Position;
  for (int32_t i = 1; i <= m; ++i) {
    const Point3 q = PointTable(p, i);
    path[i] = {q.X + at.X, q.Y + at.Y, q.Z + at.Z};
  }

  // The directions first: they yield to the event loop, and the rows are
  // then written in one go, so nothing can be appended in between.
  std::vector<Direction> segment(m);
  for (int32_t i = 1; i <= m - 1; ++i) segment[i] = DirectionOf(path[i], path[i + 1]);
  if (!RowsFit(m + 1)) return;

  RowCountVar += 1;
  RowCount += 1;
  TreeRowCount = static_cast<int16_t>(ToIndex(RowCount));
  const int32_t g = ToIndex(RowCountVar);
  TreeRecord node;
  node.Shown = 0;
  node.Level = 2;
  node.Text = "Node";
  node.TreeIndex = 2;
  node.Type = TypeGroup;
  node.KindCode = "";
  TreeList(g) = node;
  InitGroupNodeRow(g);
  ChildCountOf(g) = static_cast<float>(m);

  for (int32_t j = 1; j <= m; ++j) {
    const int32_t r = g + j;
    // The last ring takes the direction of the last segment.
    const Direction& d = segment[j < m ? j : m - 1];
    const double a = d.tilt - segment[1].tilt, b = d.heading - segment[1].heading;
    WriteRing(r, s, profile[0]);
    for (int32_t k = 1; k <= n; ++k) {
      Point3 q = profile[k];
      RotatePointXYZ(q.X, q.Y, q.Z, a, b, 0.0);
      PointTable(r, k) = {q.X + path[j].X, q.Y + path[j].Y, q.Z + path[j].Z};
    }
  }
  RowCount = static_cast<float>(g + m);
  RowCountVar = RowCount;
  TreeRowCount = static_cast<int16_t>(g + m);
  // The fit, the object edits and the map's paste rectangle read the boxes.
  UpdateMemberAndNodeBounds(g, m);

  RefreshTreeView();
  ShowChangedModel();
}

}  // namespace selkirn
