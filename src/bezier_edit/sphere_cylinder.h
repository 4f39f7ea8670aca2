// Bezier spheres and cylinders from the coarse XOR template of the top view:
// the template (PrimitiveTemplate), its drawing and handle pick, and the
// makers that append the solid node with its member rings.
//
// Stand-ins until the Bezier primitives are built (sphere_cylinder_stub.cpp):
// the template, the rows and the tree as described for the makers; the
// control net is the one the model store builds through the members' points,
// not the makers' own net from the divisions.
#pragma once
#include <cstdint>

#include "geometry/point3.h"
#include "platform/table.h"

namespace selkirn {

inline constexpr int kLastTemplateRing = 13;
inline constexpr int kLastTemplateColumn = 25;
// Entry (0, 0): the centre, absolute model coordinates. Entry (i, j): for
// the sphere point i (pole to pole) of meridian j, for the cylinder point j
// of ring i; relative to the centre. Ring 4 is the middle ring.
extern platform::Table2<Point3, kLastTemplateRing + 1, kLastTemplateColumn + 1> PrimitiveTemplate;

// Rings 1..7 by 13 points (30-degree steps, point 13 repeating point 1):
// the sphere of radius r with its poles on Y; the cylinder of radius r and
// height h about the Y axis, rings at heights 0, h/6, .. h.
void BuildSphereTemplateCoarseTop(float r);
void BuildCylinderTemplateCoarseTop(float r, float h);
// With the picture's current draw mode: ring 4 in green (the sphere also its
// two diameters) and the handle boxes in cyan (centre filled; points 4 and 7
// of ring 4 outlined).
void DrawSphereTemplateCoarseTop();
void DrawCylinderTemplateHandlesTop();
// handle := 0 centre, 4 the -Z point, 7 the +X point of ring 4, or 9; within
// 1.9 pixels in both directions. Leaves the top picture in XOR mode.
void PickTemplateHandleCoarseTop(float x, float ignored, float y, int16_t& handle);

// The front view's templates (sphere_cylinder_front_stub.cpp, a stand-in
// until the primitives are built): rings 1..7 by 13 points about the Z
// axis, in the front view's plane at the middle ring; point 1 of a ring on
// the -X side, 4 above the centre, 7 on the +X side. The handles: 0 the
// centre, 4 the +Y point and 7 the +X point of ring 4.
void BuildSphereTemplateCoarseFront(float r);
void BuildCylinderTemplateCoarseFront(float r, float h);
void DrawSphereTemplateCoarseFront();
void DrawCylinderTemplateHandlesFront();
void PickTemplateHandleCoarseFront(float x, float y, float ignored, int16_t& handle);

// Append the node ("ベジェ球体" / "ベジェ円柱") after RowCount and its
// member rings of PrimitiveDivisions points and a closing copy, radius
// TemplateRadius about the node: the sphere's PrimitiveDivisions / 2 + 1
// rings from pole (+Y) to pole, the cylinder's CylinderHeightDivisions + 1
// rings from height 0 to CylinderHeight; raise the row counts and refresh
// the tree. False, with a message and no change, when the tables have no
// room.
bool MakeBezierSphereArcs(int16_t view);
bool MakeBezierCylinder(int16_t view);

}  // namespace selkirn
