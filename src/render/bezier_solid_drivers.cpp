// The Bezier-solid drivers: place a solid's control net in the world, walk
// its bicubic patches, and hand sample grids to the quad-grid renderers.
// Neighbouring patches of a strip are written 4 samples apart: their shared
// knot column is written twice, the same point both times.
#include <algorithm>

#include "geometry/patch.h"
#include "geometry/rotation.h"
#include "model/net_settings.h"
#include "model/tables.h"
#include "render/bezier_net.h"
#include "render/quad_grids.h"
#include "render/render_drivers.h"
#include "render/render_tables.h"
#include "views/persp_rotation.h"
#include "views/view_state.h"

namespace selkirn {

namespace {

constexpr int kAdvance = 4;   // samples between neighbouring patches of a strip

Point3 Plus(const Point3& p, const Point3& d) { return {p.X + d.X, p.Y + d.Y, p.Z + d.Z}; }
Point3 Turned(Point3 p, double a, double b, double c) {
  RotatePointZXY(p.X, p.Y, p.Z, a, b, c);
  return p;
}
Point3 TurnedByObject(const Point3& p) { return Turned(p, ObjectRotationX, ObjectRotationY, ObjectRotationZ); }
Point3 Scaled(const Point3& p) { return {WorldScale * p.X, WorldScale * p.Y, WorldScale * p.Z}; }

// StripGrid(rowOffset + a, columnOffset + b) := PatchSampleGrid(a, b).
void CopyPatchToStrip(int rowOffset, int columnOffset, int rowsCopied, int columnsCopied) {
  for (int a = 1; a <= rowsCopied; ++a)
    for (int b = 1; b <= columnsCopied; ++b) StripGrid(rowOffset + a, columnOffset + b) = PatchSampleGrid(a, b);
}

// The face divisions plus one, held to the samples a patch yields (so no
// quad reaches samples the patch did not write).
int CopyBound(float divisions) { return std::clamp(ToIndex(divisions) + 1, 1, kSamples); }
int Divisions(float divisions) { return CopyBound(divisions) - 1; }

// Place by the row's Position, then turn by the object rotation.
Point3 PlaceByRowOffset(const Point3& p) { return TurnedByObject(Plus(Scaled(p), {RowOffsetX, RowOffsetY, RowOffsetZ})); }

void SetRowOffsetFromRow(int32_t row) {
  const Point3& pos = ElementTable(row).Position;
  RowOffsetX = WorldScale * pos.X, RowOffsetY = WorldScale * pos.Y, RowOffsetZ = WorldScale * pos.Z;
}

// The solid of the row, placed by the row's offset and turned by the object
// rotation, with the light prepared; false when there is nothing to render
// (the light is still prepared for a usable row number).
bool LoadSolidAtRowOffset(int32_t row, int32_t solid, SolidNet& net) {
  net = LoadSolid(row, solid);
  if (!IsTableRow(row)) return false;
  SetRowOffsetFromRow(row);
  if (net.usable) PlaceNet(net, PlaceByRowOffset);
  PrepareLightDirection();
  return net.usable;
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
  SolidNet net;
  if (!LoadSolidAtRowOffset(row, solid, net)) return;
  RenderRowStrips(net, CopyBound(FaceDivisionsV), CopyBound(FaceDivisionsU), Divisions(FaceDivisionsV));
}

void RenderBezierSolidByColumns(int32_t row, int32_t solid) {
  SolidNet net;
  if (!LoadSolidAtRowOffset(row, solid, net)) return;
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
    if (offset > 0) RenderQuadGridSmooth(offset + 1, Divisions(FaceDivisionsU), net.shade, net.red, net.green, net.blue);
  }
}

void RenderBezierSolidWhole(int32_t row, int32_t solid) {
  SolidNet net;  // placed as the row and column members place the same rows
  if (!LoadSolidAtRowOffset(row, solid, net)) return;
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
  PlaceNet(net, [&](const Point3& p) { return Plus(TurnedByObject(Scaled(p)), position); });
  PrepareLightDirection();
  WalkPatchesByRows(
      net,
      [&](int, int) {
        RenderSpherePatchPhong(Divisions(FaceDivisionsU), Divisions(FaceDivisionsV), net.shade, net.red, net.green,
                               net.blue);
      },
      nullptr);
}

void RenderBezierSolidByPatches(int32_t row, int32_t solid) {
  const SolidNet net = LoadSolid(row, solid);
  if (!IsTableRow(row)) return PrepareLightDirection();
  // The node's own rotation becomes the object rotation: it stays in force
  // for the rows rendered after this one and for the perspective view.
  const Point3& turn = PointTable(row, kNodeRotationSlot);
  ObjectRotationX = turn.X, ObjectRotationY = turn.Y, ObjectRotationZ = turn.Z;
  if (!net.usable) return PrepareLightDirection();
  const Point3 position = Scaled(ElementTable(row).Position);
  PlaceNet(net, [&](const Point3& p) { return Plus(TurnedByObject(Scaled(p)), position); });
  PrepareLightDirection();
  WalkPatchesByRows(
      net,
      [&](int, int) {
        RenderQuadGrid(Divisions(FaceDivisionsU), Divisions(FaceDivisionsV), net.shade, net.red, net.green, net.blue);
      },
      nullptr);
}

void RenderBezierSolidFallback(int32_t row, int32_t solid) {
  const SolidNet net = LoadSolid(row, solid);
  if (!IsTableRow(row) || !net.usable) return PrepareLightDirection();
  const Point3 nodePosition = Scaled(PointTable(row, kNodePositionSlot));
  const Point3& pos = ElementTable(row).Position;
  const Point3 rowOffset{WorldScale * pos.X, WorldScale * pos.Y, WorldScale * pos.Z};
  PlaceNet(net, [&](const Point3& p) { return Plus(Plus(TurnedByObject(Scaled(p)), nodePosition), rowOffset); });
  PrepareLightDirection();
  RenderRowStrips(net, kSamples, kSamples, kSamples - 1);
}

}  // namespace selkirn
