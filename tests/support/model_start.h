// Fixtures of the model shared by the test folders.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

#include "geometry/point3.h"

namespace selkirn::testing_support {

// Starts the program headless, drive C: in a temporary folder of this test
// process named after the tag, the driver's scripts and logs cleared.
void StartProgramForTest(const std::string& tag);
// Starts the program headless as a new process does, drive C: where it is
// set: every window unloaded, every global and table reset.
void StartFreshProgram();
// The orthographic views at zoom 1 without a pan, each centred on its
// picture: the model's origin in the middle of every view.
void CentreViewsAtOrigin();
// The same without the start: the program as a new process holds it before
// it runs, the headless driver in place.
void ResetProgramForTest();

// Appends a row after RowCount (the record cleared) with its name, level,
// type, member kind and point count; the caller fills the points and
// rebuilds the tree. Returns the row.
int32_t AppendTestRow(const std::string& name, int16_t level, int16_t type, float memberKind, int pointCount);
// The same row with the given points as its points 1.., placed at position.
int32_t AppendTestRow(const std::string& name, int16_t level, int16_t type, float memberKind,
                      std::initializer_list<Point3> points, Point3 position = {});

// Appends a node (level 2) of square rings (level 3, three unless told)
// one above the other: 2 * half wide about the Y axis, from y = lift up,
// `spacing` apart. The tree is rebuilt; the caller makes the solid.
// Returns the node row.
int32_t AppendRingNode(float half, float spacing, float lift = 0, int rings = 3);

// The bytes of the model file a save writes at the drive-C path: the
// model's own, whichever solid a command left current.
std::string SavedModelBytes(const std::string& path);

// Appends a small model of every kind of row: a line, a polygon, a grid
// solid and a Bezier solid (each made by its command from a node of three
// square rings), and rebuilds the tree.
void BuildMixedModel();

}  // namespace selkirn::testing_support
