// The polygons of a named element set for the pictures ("la elemset"): the
// set's shells, the outer faces of its bricks (two member bricks sharing a
// face lose both copies of it) and its beams, as polygons of the records'
// own node numbers in the work array of special polygons. First-order
// members where the mesh is of first order: 4 nodes a polygon, a beam a, b
// as (a, b, b, a). Second-order members otherwise: 8 nodes a polygon
// (corners at places 1, 3, 5 and 7), a 3-node beam p, q, r as
// (p, q, r, r, r, q, p, p); with centre nodes (27-node parts) 12 words a
// polygon: the 8, then the centre of the shell or brick face (for a beam
// its middle node) and three zeros.
#pragma once

#include <array>

#include "core/types.h"

namespace hx {

// The polygons of the set of that name (8 characters; an unknown name
// makes an empty set), and the polygon counts of the pictures set to them
// alone. The number of polygons.
hxint esetpolygons(const char* name8);

// The four numbers turned so that the smallest comes first, keeping their
// cyclic order; of equal smallest ones the first in the order second,
// third, fourth, first.
std::array<hxint, 4> quadrot(std::array<hxint, 4> q);
// The same on the corners (places 1, 3, 5, 7) of an 8-node face, each
// mid-side node moving with the corner before it.
std::array<hxint, 8> quadrot8(std::array<hxint, 8> f);

}  // namespace hx
