// The triangulation of the polygons a cut makes inside an element or a
// sub-triangle: smallest-angle ears about a normal, a vertex inside the ear
// cutting the polygon from the ear's tip to it instead; and the split of one
// sub-triangle along a piece of the cut into its two triangulated halves.
#pragma once

#include <span>

#include "core/types.h"
#include "core/vec3.h"
#include "quadmesh/cut/cutrec.h"
#include "quadmesh/qmpsurf.h"

namespace hx {

// The polygon of node numbers poly (below s.nnode surface nodes, else the
// cut points of the list from head with that id) as a chain of new
// sub-triangles (nbr[0] the chain link, the last made first), n their
// number; normal points against the element's right-hand normal. False,
// its cause recorded (qmfault: a split leaving fewer than three vertices, a
// cut point missing from the list, or no ear to choose), with nothing
// usable made.
[[nodiscard]] bool qmpolytri(const Qmpsurf& s, Cutarena& arena, Cutpt* head, std::span<const hxint> poly,
                             Vec3 normal, Subtri*& chain, hxint& n);

// The corners strictly between position b and position a going round in
// corner order from b: first, first + 1, ... before stop (mod 3).
void qmedgerange(hxint a, hxint b, hxint& first, hxint& stop);

// The linked sub-triangles replacing t when the piece of the cut from cut
// point from (entering t at position entry) along the list to to (leaving
// at exit) splits it; null with a failure of qmpolytri.
[[nodiscard]] bool qmtrisplit(const Qmpsurf& s, Cutarena& arena, const Subtri& t, Cutpt* head, Cutpt* from,
                              Cutpt* to, hxint entry, Vec3 normal, hxint exit, Subtri*& result);

}  // namespace hx
