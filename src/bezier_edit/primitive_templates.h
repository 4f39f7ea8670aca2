// The coarse templates of a Bezier sphere or cylinder being placed in an
// orthographic view: the template table, its builders, its XOR previews
// and the pick of its three handles. One procedure per step serves the
// three views through the view's axis mapping; the named entry points are
// thin.
//
// Template rings 1..7 by points 1..13 lie about the view's depth axis, point
// 13 repeating point 1; in every view point 4 of ring 4 stands above the
// centre and point 7 to its right (the two radius handles), point 1 to its
// left.
#pragma once
#include <cstdint>

#include "geometry/point3.h"
#include "platform/table.h"
#include "views/view_mapping.h"

namespace selkirn {

inline constexpr int kLastTemplateRing = 13;
inline constexpr int kLastTemplateColumn = 25;
inline constexpr int kTemplateRings = 7;
inline constexpr int kTemplateRingPoints = 13;
// Entry (0, 0): the centre, absolute model coordinates, set by the view
// handlers. Entry (i, j), i, j >= 1: a point relative to the centre.
extern platform::Table2<Point3, kLastTemplateRing + 1, kLastTemplateColumn + 1> PrimitiveTemplate;

// The sphere of radius r: ring i at polar angle 30 (i - 1) degrees from the
// pole on the view's depth axis, point j at azimuth 30 (j - 1) degrees.
void BuildSphereTemplate(OrthoView view, float r);
void BuildSphereTemplateCoarseTop(float r);
void BuildSphereTemplateCoarseFront(float r);
void BuildSphereTemplateCoarseSide(float r);
// The cylinder of radius r along the view's depth axis: ring k at (k - 1) h / 6.
void BuildCylinderTemplate(OrthoView view, float r, float h);
void BuildCylinderTemplateCoarseTop(float r, float h);
void BuildCylinderTemplateCoarseFront(float r, float h);
void BuildCylinderTemplateCoarseSide(float r, float h);

// With the picture's current pen: ring 4 in green, a filled cyan box at the
// centre and outlined ones at points 4 and 7 of ring 4; the sphere also its
// two diameters, and it leaves RowOffsetX/Y/Z at ViewZoom times the centre.
void DrawSphereTemplate(OrthoView view);
void DrawSphereTemplateCoarseTop();
void DrawSphereTemplateCoarseFront();
void DrawSphereTemplateCoarseSide();
void DrawCylinderTemplateHandles(OrthoView view);
void DrawCylinderTemplateHandlesTop();
void DrawCylinderTemplateHandlesFront();
void DrawCylinderTemplateHandlesSide();

// handle := 0 (centre), 4 or 7 (ring 4's radius handles) when the mouse lies
// within 1.2 pixels of it on both axes, the centre first; else 9. The mouse
// comes in the slots of the model axes the view shows (x, y, z); the other
// slot is not read. Leaves the view's centre and cross at the picture's
// centre, the row offsets at the zoomed centre and the picture's pen XOR.
void PickTemplateHandle(OrthoView view, double x, double y, double z, int16_t& handle);
void PickTemplateHandleCoarseTop(double x, double y, double z, int16_t& handle);
void PickTemplateHandleCoarseFront(double x, double y, double z, int16_t& handle);
void PickTemplateHandleCoarseSide(double x, double y, double z, int16_t& handle);

}  // namespace selkirn
