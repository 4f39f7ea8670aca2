// The steps every Bezier primitive maker shares: a solid number, the node
// row and member rows appended after the model, the row counts and the
// tree, and the net stored into ControlGrid with the solid's record.
//
// The appending makers check the room first (AppendedSolidFits) so that a
// solid that would not fit the tables changes nothing.
#pragma once
#include <cstdint>

#include "model/tables.h"

namespace selkirn {

// How a maker names, kinds and colours its node.
struct SolidNodeValues {
  const char* nodeName;
  const char* treeText;  // the node's text in the tree window
  const char* kind;      // ElementRecord.KindCode
  float memberKind;      // RowHeader.MemberKind of the node
  Colour3 colour;
};

// The colour new solids take from the settings.
Colour3 SolidColour();

// The solid number of the new solid, counted on from SolidCounterCopy.
float TakeSolidNumber();
// RowCount and RowCountVar grow by one; the new last row becomes the
// solid's node with `members` members. Returns the node row.
int32_t AppendSolidNodeRow(const SolidNodeValues& values, int32_t members, float s);
// Rows first..first+count-1 become members "*" + name of solid s, each a
// ring of `points` points; only the last carries the net mark.
void MarkSolidMemberRows(int32_t first, int32_t count, const char* memberName, float s, int32_t points);
// The members join the model: row counts, tree list and tree window.
void CommitAppendedRows(int32_t count);
// Stores the net (1..NewSolidRows by 1..NewSolidColumns of the arrays) in
// the grid rows TakeGridRows gives it and writes solid s's record.
template <class Net>
void StoreSolidNet(float s, const Net& x, const Net& y, const Net& z, float divisionsU, float divisionsV);

// True when a node with `members` members and a net of `gridRows` control
// rows fits the row, solid and grid tables; otherwise shows why.
bool AppendedSolidFits(int32_t members, int32_t gridRows);

}  // namespace selkirn

#include "bezier_edit/bezier_solid_net.inl"
