// The ends of a spring as the decks of discrete elements take them: the
// one freedom its ends' codes name, along which a deck of no freedom
// flags lays it, and a spring to ground (one end given, as NASTRAN's CELAS
// of a blank grid), with the warning of a deck that has no card for one.
#pragma once

#include <string_view>

#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// The one freedom that the freedom codes of a spring's ends name (1 to 6:
// the translations along x, y and z, then the rotations about them): the
// same one at both ends, or of a spring to ground (grounded) its one end's
// (code1); 0 where they name none, several or differ.
int springfreedom(hxint code1, hxint code2, bool grounded);

// Whether spring s of "spring" (from 1) has one end given, the other of
// kind 0: a spring to ground.
bool springgrounded(const Mergedmesh& mesh, hxint s);

// The springs to ground of "spring" that a deck of no card for one leaves
// out, named in one warning (" warning - the DECK deck has no card for a
// spring to ground: 2 numbered springs of one end left out"); their count.
hxint groundedleft(const Mergedmesh& mesh, std::string_view deck);

}  // namespace hx
