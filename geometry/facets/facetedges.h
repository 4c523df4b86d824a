// The edges of a facet mesh that its surface keeps: the boundary edges
// (not shared by exactly two facets) and the feature edges (shared by two
// facets meeting at a sharp angle) of every node, and the chains pulled out
// of those lists one after another. Facets are 4 node numbers (a triangle
// when the fourth equals the third); the incidence lists give every node
// (from 1) its facets (from 1).
#pragma once

#include <array>
#include <vector>

#include "core/types.h"
#include "core/vec3.h"

namespace hx {

using Facet4 = std::array<hxint, 4>;

// The facets of every node: the facets of node i are list[start[i - 1] - 1]
// .. list[start[i] - 2] (start has nn + 1 entries, start[0] = 1).
struct Incidence {
  std::vector<hxint> start, list;
  // Per entry, the node before and the node after the listed node in its
  // facet's cyclic order (at its first corner there).
  std::vector<std::array<hxint, 2>> around;
};
Incidence facetincidence(const std::vector<Facet4>& facets, hxint nn);

// Per node the neighbours along a listed edge: the neighbours of node i are
// list[off[i - 1] - 1] .. list[off[i] - 2] (off has nn + 1 entries).
struct Edgelists {
  std::vector<hxint> off, list;
  // The places of edgechain's searches: every node before them has no
  // marked (first) or no remaining (second) entry left; its path marks.
  hxint from1 = 1, from2 = 1;
  std::vector<char> onpath;
};
// The boundary edges; the entries of a node that lies on one facet only are
// stored negated (the chains start at them).
Edgelists facetadj(const std::vector<Facet4>& facets, const Incidence& inc, hxint nn);
// The feature edges for the feature setting t (an edge is sharp when t >
// m1 . m2 of its two facets' unit normals at the node).
Edgelists featureedges(const std::vector<Vec3>& nodes, const std::vector<Facet4>& facets,
                       const Incidence& inc, hxint nn, double t);
// The next chain out of the lists (its entries set to 0); empty when none
// is left. phase starts at 1 and becomes 0 once no marked entry is left.
std::vector<hxint> edgechain(int& phase, Edgelists& e, hxint nn);

// Every edge of the mesh once, as (lower, higher) node numbers, grouped by
// the lower node in increasing order, within a group by first discovery.
std::vector<std::array<hxint, 2>> facetedges(const std::vector<Facet4>& facets, const Incidence& inc,
                                             hxint nn);

}  // namespace hx
