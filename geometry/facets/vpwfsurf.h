// Polygon meshes read from files as facet surfaces (type 24), one surface
// per named part of the mesh, numbered on from a first number in the order
// the names first appear: "vpsd" reads a ViewPoint node file (lines of a
// node number and x, y, z) and element file (lines of a polygon name and
// its node numbers), "wfsd" a WaveFront file (its "v", "g" and "f" lines).
// Polygons of three and four distinct nodes become one facet, larger ones
// are cut into triangles in their own plane. The transformation that
// follows the files is applied to the nodes; with a distance along the
// normal the facets are first oriented alike and the nodes moved.
//
// The readers end the command with an error, storing nothing, on a line of
// more than 100 tokens, a 1001st name, a polygon of more than 99 distinct
// nodes, and a ViewPoint node number below 1 or above the larger of 10^6
// and the node file's size in bytes (what the slots may take). Faces of a
// WaveFront file before its first "g" line form a group of a blank name.
#pragma once

#include "core/types.h"

namespace hx {

// "vpsd" and "wfsd" from the file prompts on: first the first surface
// number (>= 1), display the display value of the surfaces made; found is
// 1 when a redefined surface is referenced by a recorded part command.
// Nothing is defined when the reading ends early.
void vpsurfs(hxint first, hxint display, hxint& found);
void wfsurfs(hxint first, hxint display, hxint& found);

}  // namespace hx
