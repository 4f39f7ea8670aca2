// The renderer's work tables and the shared values of the object being
// rendered.
//
// Every driver and renderer fills what it hands on before the call; nothing
// survives from one object to the next. Corner lists carry their own count
// or last index. The polygon lists that grow by clipping are sized well past
// the 80 points a row can hold, so a long non-convex row cannot overflow them.
//
// Index of this header:
//   [SECTION] Bounds
//   [SECTION] Grids
//   [SECTION] One polygon handed to a fill
//   [SECTION] Scan-line work tables
//   [SECTION] Shared values of the object being rendered
#pragma once
#include <cstdint>

#include "geometry/point3.h"
#include "platform/table.h"

namespace selkirn {

//-----------------------------------------------------------------------------
// [SECTION] Bounds
//-----------------------------------------------------------------------------

inline constexpr int kStripGridLast = 1300;     // StripGrid 0..1300 both ways
inline constexpr int kNormalGridLast = 1200;    // VertexNormalGrid, FaceNormalGrid
// A row's 80 points, doubled by a depth clip of a non-convex outline, then
// doubled by each pass of the screen clip at worst; plus a margin.
inline constexpr int kClipListLast = 4 * 80 + 8;
inline constexpr int kCornerTableLast = 235;    // CornerNormals, CornerEyeVectors
inline constexpr int kCameraCornersLast = kClipListLast;
inline constexpr int kPolygonWorkLast = kClipListLast;
inline constexpr int kProjectedCornersLast = kClipListLast;
inline constexpr int kCrossingLast = kClipListLast;        // CrossingX
inline constexpr int kShadedCrossingLast = 30;             // ShadedCrossingX and its tables
inline constexpr int kRenderWorkRowLast = 200;             // RenderWorkPoints rows
inline constexpr int kRenderWorkSlotLast = 80;             // and slots

//-----------------------------------------------------------------------------
// [SECTION] Grids
//-----------------------------------------------------------------------------

// Sample grids of several patches put together by the Bezier drivers.
extern platform::Table2<Point3, kStripGridLast + 1, kStripGridLast + 1> StripGrid;
// The normal of every point of the grid being drawn.
extern platform::Table2<Point3, kNormalGridLast + 1, kNormalGridLast + 1> VertexNormalGrid;
// The unit normal of every quad of that grid.
extern platform::Table2<Point3, kNormalGridLast + 1, kNormalGridLast + 1> FaceNormalGrid;
// Points written by the row transforms of the render drivers.
extern platform::Table2<Point3, kRenderWorkRowLast + 1, kRenderWorkSlotLast + 1> RenderWorkPoints;

//-----------------------------------------------------------------------------
// [SECTION] One polygon handed to a fill
//-----------------------------------------------------------------------------

// World corners (0..3 of a quad), or the projected corners of the flat path (from 1).
extern platform::Table<Point3, kClipListLast + 1> QuadCorners;
extern platform::Table<Point3, kCornerTableLast + 1> CornerNormals;     // normal per corner
extern platform::Table<Point3, kCornerTableLast + 1> CornerEyeVectors;  // unit vector to the eye per corner
extern platform::Table<Point3, kCameraCornersLast + 1> CameraCorners;   // camera-space corners
extern platform::Table<Point3, kProjectedCornersLast + 1> ProjectedCorners;  // screen x, y and depth
extern platform::Table<Point3, kPolygonWorkLast + 1> PolygonWork;       // after the depth clip, from 1
extern platform::Table<Point3, kClipListLast + 1> ScreenClipCorners;    // between the screen clip's passes
extern int16_t FillCornerCount;  // index of the last corner handed to a shaded fill

//-----------------------------------------------------------------------------
// [SECTION] Scan-line work tables
//-----------------------------------------------------------------------------

extern platform::Table<float, kCrossingLast + 1> CrossingX;  // flat and textured polygon fills
extern platform::Table<float, kShadedCrossingLast + 1> ShadedCrossingX;
extern platform::Table<Point3, kShadedCrossingLast + 1> ShadedCrossingNormals;
extern platform::Table<Point3, kShadedCrossingLast + 1> ShadedCrossingEyeVectors;

//-----------------------------------------------------------------------------
// [SECTION] Shared values of the object being rendered
//-----------------------------------------------------------------------------

extern float LightDirX, LightDirY, LightDirZ;     // unit light direction
extern float ScaledEyeX, ScaledEyeY, ScaledEyeZ;  // eye the eye vectors are taken from
extern float PerspCentreX, PerspCentreY;          // centre of Form4.Picture1, pixels

// PerspCentreX/Y := half the scale size of Form4.Picture1.
void SetPerspCentreFromRenderPicture();
// LightDir := LightSettings items 1..3 turned by RotatePointZXYNegated with
// items 7, 8, 9, divided by its length (a length of 0 counting as 1, so a
// light at the origin lights nothing instead of making every colour NaN).
void PrepareLightDirection();
// ScaledEye := Eye.
void SetScaledEyeFromEye();

// unit(v): v divided by its length in doubles; a length of 0 counts as 1.
Point3 UnitVector(double x, double y, double z);

}  // namespace selkirn
