// Faces whose corners fall together. Where a net or a grid closes into a
// point (a sphere's poles, a ring of one point), a quad has corners that a
// reader cannot tell apart: with three places left it is a triangle, with
// two or one it is a line or a point, which readers split off as a mesh of
// their own. Corners are told apart as the file writes them at the row's
// own place (ownPlaceVertices for a mesh placed elsewhere), so two points
// that differ only past the written digits are one corner, and a clone's
// mesh loses the faces its master's loses.
#pragma once

#include "export/x_mesh_file.h"

namespace selkirn {

// Leaves out every face of fewer than three distinct corners and writes a
// face of three distinct corners of four as a triangle, keeping the first
// of the corners that fall together, in the same winding; the normal face
// of each face loses the same corners, and drops with it. The vertices,
// normals and texture coordinates stay as they are; a face of distinct
// corners is not touched.
void DropCollapsedFaces(XMeshBlock& mesh);

}  // namespace selkirn
