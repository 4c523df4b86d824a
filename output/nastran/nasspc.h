// The single-point constraint cards of the NASTRAN deck: SPC cards of the
// enforced nodal displacements ("fd"), and SPC1 cards, under an SPCADD where
// a set has several freedom patterns, of the constraints given with a set
// number ("b" with an id).
#pragma once

#include <string_view>
#include <vector>

#include "core/types.h"

namespace hx {

struct Nasdeck;

// One SPC card per displacement record and non-zero component: the
// amplitude along the unit vector of the record's direction (nasmotion),
// the nodes of an oblique one counted in one warning.
void nastspc(const Nasdeck& d);
// The components along the global axes of an enforced motion's record
// (words 3-5 its direction, 6 its amplitude): the amplitude along the unit
// vector of the direction, 0 for a direction of no length; true where the
// direction is oblique (more than one component not 0).
bool nasmotion(const hxint* rec, double v[3]);
// The warning, once a deck, of count nodes of oblique motions.
void nasobliquewarn(hxint count, std::string_view deck);
// The SPC1 and SPCADD cards, set by set in ascending order; sidbase numbers
// the new set identifiers on (it starts at the load-curve count) and grows.
// Given cardsids, no card is written: sidbase grows as it would, and
// cardsids receives the SID of each SPC1 card.
void nastspc1(const Nasdeck& d, hxint& sidbase, std::vector<hxint>* cardsids = nullptr);

}  // namespace hx
