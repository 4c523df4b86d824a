// The boundary constraint cards of the keyword deck that need planes and
// coordinate systems of their own: the SPH symmetry planes, and the nodes
// held by oblique or "vector" symmetry planes: an SPC set card for each
// plane of two or more nodes (naming the node set the deck wrote for it),
// an SPC node card for the one node of a plane that holds only one, each in
// the plane's own coordinate system, whose local x axis is the normal.
#pragma once

namespace hx {

// "*BOUNDARY_SPH_SYMMETRY_PLANE" for each "sph" plane, when the mesh holds
// SPH particles.
void sphsymmcards();
// The SPC set cards of the symmetry planes, in plane-table order.
void symmspcsets();
// The SPC node cards of the symmetry planes of one node.
void symmspcnodes();

}  // namespace hx
