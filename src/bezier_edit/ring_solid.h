// A Bezier solid of closed rings as the primitive makers append it: the
// node row after RowCount, one member row per ring, the row counts, the
// tree, and the solid's control net through the rings' points.
//
// Stand-in until the Bezier primitives are built (ring_solid_stub.cpp): the
// net is the one the model store builds through the members' points.
#pragma once
#include <cstdint>
#include <functional>

#include "geometry/point3.h"
#include "model/tables.h"

namespace selkirn {

// How the node and its members are named and coloured.
struct RingSolidRows {
  const char* nodeName;
  const char* treeText;    // the node's text in the tree window; nullptr: its name
  const char* kind;        // the node's KindCode
  float nodeKind;          // the node's RowHeader.MemberKind
  const char* memberName;  // "*" is put in front
  Colour3 colour;          // node and members
};

// The row's name, kind, type, display state and level into its tree
// record; the next fill of the tree control numbers it.
void MirrorRowIntoTree(int32_t row);

// Appends the solid s of `rings` member rows of `points` points each; point
// (k, j) is point j of ring k, in the row's own coordinates. The last member
// carries the net mark. The caller has checked the room. Returns the node row.
int32_t AppendRingSolid(const RingSolidRows& rows, float s, int32_t rings, int32_t points,
                        const std::function<Point3(int32_t ring, int32_t point)>& point);

}  // namespace selkirn
