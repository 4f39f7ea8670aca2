// The row writes every solid maker shares: the tree window's commands and
// the makers of the model store turn a node and its members into a solid
// (or back) through these.
#pragma once
#include <cstdint>

namespace selkirn {

// False, with the message, when the solid table has no number left.
bool NextSolidNumberFits();
// The next solid number, counted in SolidCounter and SolidCounterCopy.
float GiveOutSolidNumber();
// Writes a node row that becomes another kind of node, and its tree record;
// the row's other fields stay. The colour becomes the solid colour unless kept.
void WriteNodeRow(int32_t node, const char* name, const char* kind, int16_t type, int16_t curveFlag,
                  float memberKind, float solid, bool keepColour = false);
// The node row of a released solid: the plain group node "Node" that an
// empty node is, so that its node parameters (the child count, rotation,
// place) are never drawn as points nor taken by the element edits. The
// node parameters and the header's point count of 13 stay; the colour
// becomes the solid colour unless kept.
void WriteReleasedNodeRow(int32_t node, bool keepColour);
// The node row of a new solid: also no centre, join range or render method,
// unless the node's settings are kept (the inherit switch). Its clone mark
// and number always stay.
void WriteSolidNode(int32_t node, const char* name, const char* kind, int16_t type, int16_t curveFlag,
                    float memberKind, float solid, bool keepSettings = false);
// Stores the net built in the anchor arrays (rows by columns) as solid s:
// its record (4 by 4 divisions, shade 1) and the grid rows TakeGridRows gives
// it (model/grid_rows.h), checked by GridHasRoomFor before; the current
// solid's size follows.
void StoreAnchorNetAsSolid(float s, int rows, int columns);
// A row joining a solid: "*" before its name (12 characters kept), member type.
void WriteMemberRow(int32_t r, float solid);
// The solid a member row belongs to: the nearest grid or Bezier solid head
// at most `reach` rows above it (the member walks look no further); 0 when
// there is none.
int32_t NearestSolidHeadAbove(int32_t row, int32_t reach = 100);
// The member count of a solid head, held to the rows of the table after it.
int32_t MembersOf(int32_t head);
// The points of a row without the copy of its first point that closes a
// ring.
int32_t OpenPointsOf(int32_t row);
// Whether the row's ring is closed by a copy of its first point.
bool RingClosed(int32_t row);
// Whether a maker that closes the rings first..last still has to add the
// copy of the first point to each: not when every ring ends on it already
// (a released solid's rings, a ring cut out of a solid), so that making a
// solid again from its own rings never adds a point.
bool RingsNeedClosing(int32_t first, int32_t last);
// Whether the tree's makers close the node's member rings with that copy:
// the first member's kind decides (a closed polygon), and rings that all
// end on their first point already are taken as they are.
bool MembersNeedClosing(int32_t node, int32_t members);
// Closes the ring of a row that joins a solid, unless it is closed already
// (a member cut out of a solid keeps its closing point) or has no slot left.
void CloseRing(int32_t row);
// True for a row of the table that owns a net (CarriesOwnNet).
bool HasOwnNet(int32_t row);

}  // namespace selkirn
