// The small display-list passes of the shaded "view" pictures: one located
// element as red lit faces one depth unit in front of the mesh, each face
// outlined; the free edges as depth-tested segments; the nodes merged
// between parts ringed where the scene shows them.
#pragma once

#include <cstdint>

#include "core/types.h"
#include "graphics/shaded/vwnodemarks.h"
#include "graphics/shaded/vwraster.h"

namespace hx {

// The element of kind 1 (4-node shell: 4 points), 2 (8-node brick: 8), 3
// (8-node shell: corners, then the mid-sides 1-2 ... 4-1) or 4 (20-node
// brick: corners, the mid-edges 1-2, 2-3, 3-4, 4-1, 5-6, ..., 8-5, 1-5,
// ..., 4-8) from its points (column, row, depth triples in raster units):
// every point and computed face centre 1 nearer, each quadrilateral of the
// kind filled red unless culled and outlined in the line colour as it is;
// lit two-sided for the shells, one-sided for the bricks (left so). Another
// kind draws nothing.
void vwlocelem(Vwraster& r, const double* points, hxint kind);
// Display-list kind 43, 41, 45 or 52 with the element's number: the
// element's nodes at their merged groups' points, then vwlocelem; nothing
// for an element that does not exist.
void vwlocated(const Vwitemctx& x, hxint kind, hxint n);
// The free edges (the node pairs of work array 86, merged numbers) in the
// marker class's colour, depth-tested.
void vwfreeedges(const Vwitemctx& x);
// The nodes merged between parts a and b (the pair put in order in place,
// as the "display" picture's twin walks them), ringed in the marker class's
// colour where the depth buffer holds the node's own depth.
void vwmergednodes(const Vwitemctx& x, hxint& a, hxint& b);

// The passes of the face sets (kinds 73, 74), the flow-code regions (38,
// 91 to 93), the heat-generation faces (61), the shell thickness (65), the
// located elements (41, 43, 45, 52), the free edges (64), the merged nodes
// (33, the display list's words put in order), the particle numbers (94,
// 98) and the constraint equations (97): true when the kind is one of
// them (and was drawn).
bool vwfaceitempass(const Vwitemctx& x, hxint kind, const std::int64_t* w, hxint n);
bool vwfaceitembuilt(hxint kind);

}  // namespace hx
