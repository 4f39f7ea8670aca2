// Where the views draw a row, and the moves that keep rows there as they
// join a solid or leave it.
//
// A plain row stands at its own Position, its points relative to it. A
// solid's member rows hold no place of their own: they stand at their
// solid's, the first row above their run of members. The views, the picks,
// the export and the solid makers all place rows by this one rule.
#pragma once
#include <cstdint>

#include "geometry/point3.h"

namespace selkirn {

// The row whose Position every view draws `row` at: the solid of a member
// row, the row itself otherwise (also for a row outside the table).
int32_t PlacingRowOf(int32_t row);
// That row's Position; the origin for a row outside the table.
Point3 DrawnPositionOf(int32_t row);

// The place a solid made of rows node+1..node+members stands at, so that it
// stands where those rows are drawn: the place the first of them is drawn
// at. Every row drawn elsewhere has the difference added to its points
// (slots 1..its point count), and each then holds that place as its
// Position. Called after the maker's refusals and before any row becomes
// the solid's; the maker gives the node the place returned. Rows drawn at
// one place keep their points as they are.
Point3 GatherRowsForSolid(int32_t node, int32_t members);
// Gives `row`, drawn at `from`, the Position `to` without moving it in the
// views: the difference goes into its points (slots 1..its point count).
// A row whose two places agree keeps its points and Position as they are.
void MoveRowPlaceKeepingPoints(int32_t row, const Point3& from, const Point3& to);
// A row drawn at `drawnAt` that has just become a member of a solid (pasted
// among its rings) stays where it was drawn, now at its solid's place.
void KeepJoinedRowInPlace(int32_t row, const Point3& drawnAt);
// The members node+1..node+members of the solid at `node`, about to become
// plain rows again, each given the solid's Position: a plain row is drawn
// at its own, so they stay where the solid was drawn.
void LeaveMembersAtSolid(int32_t node, int32_t members);

}  // namespace selkirn
