// The Bezier-solid drivers: place a solid's control net in the world, walk
// its bicubic patches, and hand sample grids to the quad-grid renderers.
//
// Patch origins are knots (1, 4, 7, ...). A patch spans four control rows
// and four control columns; the last patch of a ring closed in columns
// (3n columns) takes column 1 as its fourth. Bands of control rows run while
// a whole patch fits, so a net that does not end on a knot draws its whole
// patches only. Neighbouring patches of a strip are written 4 samples apart:
// their shared knot column is written twice, the same point both times.
#include <algorithm>
#include <functional>

#include "geometry/patch.h"
#include "geometry/rotation.h"
#include "model/tables.h"
#include "render/quad_grids.h"
#include "render/render_drivers.h"
#include "render/render_tables.h"
#include "views/persp_rotation.h"
#include "views/view_state.h"

namespace selkirn {

namespace {

constexpr int kSamples = 6;   // per patch side at the settings' Bezier step
constexpr int kAdvance = 4;   // samples between neighbouring patches of a strip

// The solid being rendered, as its record gives it.
struct SolidNet {
  int columns = 0, rows = 0, firstGridRow = 0, lastGridRow = 0;
  double shade = 0;
  double red = 0, green = 0, blue = 0;
  bool usable = false;  // the net fits the placed-net table and the control grid
};

// Step 1 and 2 of every member: load the solid, centre, eye.
SolidNet LoadSolid(int32_t row, int32_t solid) {
  SolidNet net;
  SetPerspCentreFromRenderPicture();
  SetScaledEyeFromEye();
  WorldScale = 1;
  if (!IsTableRow(row) || solid < 0 || solid > kLastSolid) return net;
  const SolidRecord& s = SolidTable(solid);
  CurrentSolidColumns = s.Columns;
  CurrentSolidRows = s.Rows;
  CurrentFirstGridRow = s.FirstGridRow;
  CurrentLastGridRow = s.LastGridRow;
  net.columns = ToIndex(s.Columns);
  net.rows = ToIndex(s.LastGridRow) - ToIndex(s.FirstGridRow) + 1;
  net.rows = std::min(net.rows, ToIndex(s.Rows));
  net.firstGridRow = ToIndex(s.FirstGridRow);
  net.lastGridRow = net.firstGridRow + net.rows - 1;
  net.shade = s.ShadeFactor;
  const Colour3& c = ElementTable(row).Colour;
  net.red = c.R, net.green = c.G, net.blue = c.B;
  net.usable = net.columns >= 1 && net.columns <= kPatchGridLast && net.columns <= kLastGridColumn &&
               net.rows >= 1 && net.rows <= kPatchGridLast && net.firstGridRow >= 0 &&
               net.lastGridRow <= kLastGridRow;
  return net;
}

// PatchControlGrid(k, i) := place(ControlGrid(first + k - 1, i)).
void PlaceNet(const SolidNet& net, const std::function<Point3(Point3)>& place) {
  for (int k = 1; k <= net.rows; ++k)
    for (int i = 1; i <= net.columns; ++i) {
      const Point3& g = ControlGrid(net.firstGridRow + k - 1, i);
      PatchControlGrid(k, i) = place({WorldScale * g.X, WorldScale * g.Y, WorldScale * g.Z});
    }
}

Point3 Plus(const Point3& p, const Point3& d) { return {p.X + d.X, p.Y + d.Y, p.Z + d.Z}; }
Point3 Turned(Point3 p, double a, double b, double c) {
  RotatePointZXY(p.X, p.Y, p.Z, a, b, c);
  return p;
}
Point3 TurnedByObject(const Point3& p) { return Turned(p, ObjectRotationX, ObjectRotationY, ObjectRotationZ); }
Point3 Scaled(const Point3& p) { return {WorldScale * p.X, WorldScale * p.Y, WorldScale * p.Z}; }

// The fourth column of the patch at origin c, or 0 when no whole patch starts there.
int FourthColumn(const SolidNet& net, int c) {
  if (c + 3 <= net.columns) return c + 3;
  if (c + 2 == net.columns) return 1;  // a ring closed through its first column
  return 0;
}

// Evaluates every patch: band (r, its index) outer, patch (c, its index) inner.
void WalkPatchesByRows(const SolidNet& net, const std::function<void(int band, int patch)>& patchDone,
                       const std::function<void(int band, int patches)>& bandDone) {
  int band = 0;
  for (int r = 1; r + 3 <= net.rows; r += 3, ++band) {
    int patch = 0;
    for (int c = 1; c <= net.columns - 1; c += 3) {
      const int c4 = FourthColumn(net, c);
      if (c4 == 0) break;
      EvalBezierPatch(r, r + 1, r + 2, r + 3, c, c + 1, c + 2, c4);
      patchDone(band, patch++);
    }
    if (bandDone) bandDone(band, patch);
  }
}

// StripGrid(rowOffset + a, columnOffset + b) := PatchSampleGrid(a, b).
void CopyPatchToStrip(int rowOffset, int columnOffset, int rowsCopied, int columnsCopied) {
  for (int a = 1; a <= rowsCopied; ++a)
    for (int b = 1; b <= columnsCopied; ++b) StripGrid(rowOffset + a, columnOffset + b) = PatchSampleGrid(a, b);
}

// The face divisions plus one, held to the samples a patch yields.
int CopyBound(float divisions) { return std::clamp(ToIndex(divisions) + 1, 1, kSamples); }

// Place by the row's Position, then turn by the object rotation.
Point3 PlaceByRowOffset(const Point3& p) { return TurnedByObject(Plus(p, {RowOffsetX, RowOffsetY, RowOffsetZ})); }

void SetRowOffsetFromRow(int32_t row) {
  const Point3& pos = ElementTable(row).Position;
  RowOffsetX = WorldScale * pos.X, RowOffsetY = WorldScale * pos.Y, RowOffsetZ = WorldScale * pos.Z;
}

// Row bands of one strip each, fixed or face-division copy, into RenderQuadGridFlat.
void RenderRowStrips(const SolidNet& net, int rowsCopied, int columnsCopied, int quadsAcross) {
  int offset = 0;
  WalkPatchesByRows(
      net,
      [&](int, int patch) {
        if (patch == 0) offset = 0;
        CopyPatchToStrip(0, offset, rowsCopied, columnsCopied);
        offset += kAdvance;
      },
      [&](int, int patches) {
        if (patches > 0) RenderQuadGridFlat(quadsAcross, offset + 1, net.shade, net.red, net.green, net.blue);
      });
}

}  // namespace

void RenderBezierSolidByRows(int32_t row, int32_t solid) {
  const SolidNet net = LoadSolid(row, solid);
  if (!IsTableRow(row)) return;
  SetRowOffsetFromRow(row);
  if (!net.usable) return PrepareLightDirection();
  PlaceNet(net, PlaceByRowOffset);
  PrepareLightDirection();
  RenderRowStrips(net, CopyBound(FaceDivisionsV), CopyBound(FaceDivisionsU), ToIndex(FaceDivisionsV));
}

void RenderBezierSolidByColumns(int32_t row, int32_t solid) {
  const SolidNet net = LoadSolid(row, solid);
  if (!IsTableRow(row)) return;
  SetRowOffsetFromRow(row);
  if (!net.usable) return PrepareLightDirection();
  PlaceNet(net, PlaceByRowOffset);
  PrepareLightDirection();
  const int rowsCopied = CopyBound(FaceDivisionsV), columnsCopied = CopyBound(FaceDivisionsU);
  for (int c = 1; c <= net.columns - 1; c += 3) {
    const int c4 = FourthColumn(net, c);
    if (c4 == 0) break;
    int offset = 0;
    for (int r = 1; r + 3 <= net.rows; r += 3) {
      EvalBezierPatch(r, r + 1, r + 2, r + 3, c, c + 1, c + 2, c4);
      CopyPatchToStrip(offset, 0, rowsCopied, columnsCopied);
      offset += kAdvance;
    }
    if (offset > 0) RenderQuadGridSmooth(offset + 1, ToIndex(FaceDivisionsU), net.shade, net.red, net.green, net.blue);
  }
}

void RenderBezierSolidWhole(int32_t row, int32_t solid) {
  const SolidNet net = LoadSolid(row, solid);
  if (!IsTableRow(row)) return;
  // Placed as the row and column members place the same rows.
  SetRowOffsetFromRow(row);
  if (!net.usable) return PrepareLightDirection();
  PlaceNet(net, PlaceByRowOffset);
  PrepareLightDirection();
  int rowOffset = 0, columnOffset = 0;
  WalkPatchesByRows(
      net,
      [&](int band, int patch) {
        if (patch == 0) columnOffset = 0;
        rowOffset = kAdvance * band;
        CopyPatchToStrip(rowOffset, columnOffset, kSamples, kSamples);
        columnOffset += kAdvance;
      },
      nullptr);
  if (columnOffset > 0)
    RenderQuadGridFlat(rowOffset + kAdvance + 1, columnOffset + 1, net.shade, net.red, net.green, net.blue);
}

void RenderBezierSphere(int32_t row, int32_t solid) {
  const SolidNet net = LoadSolid(row, solid);
  if (!IsTableRow(row) || !net.usable) return PrepareLightDirection();
  const Point3 position = Scaled(ElementTable(row).Position);
  PlaceNet(net, [&](const Point3& p) { return Plus(TurnedByObject(p), position); });
  PrepareLightDirection();
  WalkPatchesByRows(
      net,
      [&](int, int) {
        RenderSpherePatch(ToIndex(FaceDivisionsU), ToIndex(FaceDivisionsV), net.shade, net.red, net.green, net.blue);
      },
      nullptr);
}

void RenderBezierSolidByPatches(int32_t row, int32_t solid) {
  const SolidNet net = LoadSolid(row, solid);
  if (!IsTableRow(row) || !net.usable) return PrepareLightDirection();
  // The node's own rotation, for this solid only: the view keeps its rotation.
  const Point3 turn = PointTable(row, 5);
  const Point3 position = Scaled(ElementTable(row).Position);
  PlaceNet(net, [&](const Point3& p) { return Plus(Turned(p, turn.X, turn.Y, turn.Z), position); });
  PrepareLightDirection();
  WalkPatchesByRows(
      net,
      [&](int, int) {
        RenderQuadGrid(ToIndex(FaceDivisionsU), ToIndex(FaceDivisionsV), net.shade, net.red, net.green, net.blue);
      },
      nullptr);
}

void RenderBezierSolidFallback(int32_t row, int32_t solid) {
  const SolidNet net = LoadSolid(row, solid);
  if (!IsTableRow(row) || !net.usable) return PrepareLightDirection();
  const Point3 nodePosition = Scaled(PointTable(row, 6));
  const Point3& pos = ElementTable(row).Position;
  const Point3 rowOffset{WorldScale * pos.X, WorldScale * pos.Y, WorldScale * pos.Z};
  PlaceNet(net, [&](const Point3& p) { return Plus(Plus(TurnedByObject(p), nodePosition), rowOffset); });
  PrepareLightDirection();
  RenderRowStrips(net, kSamples, kSamples, kSamples - 1);
}

}  // namespace selkirn
