// The control net of the Bezier solid being rendered and the walk over its
// bicubic patches, shared by the plain and the textured drivers.
//
// Patch origins are knots (1, 4, 7, ...). A patch spans four control rows
// and four control columns; the last patch of a ring closed in columns
// (3n columns) takes column 1 as its fourth. Bands of control rows run
// while a whole patch fits, so a net that does not end on a knot draws its
// whole patches only, and never reads what stands beyond it.
#pragma once
#include <cstdint>
#include <functional>

#include "geometry/point3.h"

namespace selkirn {

inline constexpr int kSamples = 6;  // samples per patch side at the settings' Bezier step

// The solid being rendered, as its record gives it.
struct SolidNet {
  int columns = 0, rows = 0, firstGridRow = 0, lastGridRow = 0;
  double shade = 0;
  double red = 0, green = 0, blue = 0;
  bool usable = false;  // the net fits the placed-net table and the control grid
};

// Loads the solid into CurrentSolid*, and sets WorldScale := 1, the
// picture centre and the scaled eye.
SolidNet LoadSolid(int32_t row, int32_t solid);
// PatchControlGrid(k, i) := place(ControlGrid(first + k - 1, i)).
void PlaceNet(const SolidNet& net, const std::function<Point3(Point3)>& place);
// The fourth column of the patch at origin c, or 0 when no whole patch starts there.
int FourthColumn(const SolidNet& net, int c);
// Evaluates every patch into PatchSampleGrid: bands outer, patches inner;
// patchDone after each patch, bandDone (when given) after each band.
void WalkPatchesByRows(const SolidNet& net, const std::function<void(int band, int patch)>& patchDone,
                       const std::function<void(int band, int patches)>& bandDone);

}  // namespace selkirn
