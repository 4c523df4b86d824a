// The "normal" element of a facet surface's transformation: the facets'
// corner orders made consistent (facetorient, the side chosen by the
// "orpt" setting), then every node moved by the distance along a normal
// averaged over its facets (facetoffset). Facets are 4 node numbers from
// 1, a triangle when the fourth is 0 or equals the third.
#pragma once

#include <vector>

#include "core/types.h"
#include "core/vec3.h"
#include "geometry/facets/facetedges.h"

namespace hx {

// Flips facets (a triangle (a, b, c) becomes (a, c, b, b), a quadrilateral
// (a, b, c, d) becomes (a, d, c, b)) so that neighbours agree: each seed
// (with mode 1 or -1 the facet whose centre is nearest pt, else the first
// facet left) is turned by the mode (1: its normal towards pt, -1: away
// from it, 2: always flipped, other: kept) and its orientation carried to
// the facets reached across its edges, where the two facets meet at more
// than 120 degrees or their normals are within 0.8 of parallel.
void facetorient(std::vector<Facet4>& facets, const std::vector<Vec3>& nodes, hxint mode,
                 const Vec3& pt);

// The positions of the nodes moved by d along their averaged normals: the
// inner nodes by the sum of their corner normals, the boundary nodes by
// their own normal and the mean of their neighbours' corrections, the
// nodes of two edges alike with the correction taken off. A node with no
// normal stays.
std::vector<Vec3> facetoffset(const std::vector<Vec3>& nodes, const std::vector<Facet4>& facets,
                              double d);

}  // namespace hx
