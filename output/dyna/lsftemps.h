// The temperatures of the fixed-format LS-DYNA deck: the section of the
// temperature option that the deck's control card #13 announces.
#pragma once

#include "core/mergedmesh.h"
#include "output/dyna/d3cards.h"

namespace hx {

// The temperature option written (thermal effects, control card #13): the
// one given, or when none was given -9999 for temperature profiles and -2
// for nodal temperatures of the deck's nodes (d3thermaloption), as the
// keyword deck takes them; and its section:
// for -9999 "TEMPERATURE INPUT OPTION I", a card of every deck node with
// the two values and the load curve of its profile ("tepro", zeros where
// none is given, a curve 0 with a value written on the deck's constant
// curve, constant); for -2
// "TEMPERATURE DATA OPTION II", a card of every deck node with its
// temperature ("te", 0 where none is given); in both the failure copies
// with their parents' and the orientation nodes at 0.
struct Lsftemps {
  Cardgroup cards;
  hxint option = 0;
};
Lsftemps lsftemps(const Mergedmesh& mesh, const Decknodes& num, hxint given, hxint constant);

}  // namespace hx
