// A closed solid is written with its outside showing: every face listed
// anticlockwise seen from outside (by the right-hand rule, in the file's
// mirrored frame, as the grid solid of upright rings writes it) and every
// normal pointing away from the volume. The makers and the user leave rings
// and nets in either order and sense, so the side that is outside is read
// off the mesh: its faces enclose a positive volume when they face outward.
#pragma once

#include "export/x_mesh_file.h"

namespace selkirn {

// The volume the faces enclose, measured from the centroid of the vertices
// (each face a fan of triangles from its first corner): positive when the
// faces turn anticlockwise seen from outside. An open tube counts as the
// solid it wraps, since its centroid lies inside it.
double EnclosedVolume(const XMeshBlock& mesh);

// When the mesh encloses a volume the wrong way round, lists every face and
// its normal face in the other sense (from the same first corner) and turns
// every normal; a mesh already outward, or enclosing no volume worth the
// name (a flat one), is left as it was built. Then every normal that is
// zero or stands more than 60 degrees off the faces that use it becomes
// the mean of their normals: where a net collapses into a point (a
// sphere's poles) the tangents are nothing but rounding, and so would be
// the direction they give.
void ShowClosedMeshOutside(XMeshBlock& mesh);

}  // namespace selkirn
