// The curved-side section of the NEK5000 deck: every edge of every element
// looked at, an edge declared a circular arc (kind-71 records of "geop"
// "arc") written as "c" with the radius of the circle through its three
// nodes, one declared on a sphere ("fsp") as "s" with its four values, and
// any other edge whose mid-side node lies off the line of its ends by the
// "nektol" tolerance as "m" with that node's place.
#pragma once

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "output/nekton/nek5000.h"

namespace hx {

void nek5curved(const Mergedmesh& mesh, Deck& deck, const Nek5elems& elems);

}  // namespace hx
