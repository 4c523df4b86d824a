// The rigid elements of the NASTRAN bulk data: an RBE2 card for every spot
// weld of "spw", and the elements of "rbe" as RROD, RBAR, RTRPLT, RBE2 or
// RBE3 cards, numbered on from the element counter without the element
// offset.
#pragma once

#include <string>

#include "core/types.h"
#include "output/nastran/nasdeck.h"

namespace hx {

// The node of an element end: for kind 1 the value, for kind 2 the node
// slot (1 to count) of the deck nearest the point, the first of equally
// near ones; node as it was for any other kind.
void rigidnode(hxint kind, hxint value, const double p[3], hxint& node);
// The component field: the digits of the freedoms set in the packed code,
// highest leftmost, right-justified in 8 columns.
std::string dofdigits(hxint code);

void nastrigid(Nasdeck& d);

}  // namespace hx
