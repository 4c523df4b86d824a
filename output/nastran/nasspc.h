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

// One SPC card per displacement record and component of its direction:
// the amplitude along the unit vector of the record's direction
// (nasmotion), 0 where the amplitude is 0 (the freedom held); the nodes of
// an oblique one counted in one warning, the motions of no direction left
// out and named.
void nastspc(const Nasdeck& d);
// An enforced motion's record (words 3-5 its direction, 6 its amplitude)
// on the global axes: u the unit vector of the direction (motionunit),
// whose nonzero components are the freedoms it holds, v the amplitude
// along it; none for a direction of no length (u and v 0); oblique where
// more than one component of the direction is not 0.
struct Nasmotion {
  double v[3] = {}, u[3] = {};
  bool direction = false, oblique = false;
};
Nasmotion nasmotion(const hxint* rec);
// The warning, once a deck, of count nodes of oblique motions.
void nasobliquewarn(hxint count, std::string_view deck);
// The SPC1 and SPCADD cards, set by set in ascending order; sidbase numbers
// the new set identifiers on (it starts at the load-curve count) and grows.
// Given cardsids, no card is written: sidbase grows as it would, and
// cardsids receives the SID of each SPC1 card.
void nastspc1(const Nasdeck& d, hxint& sidbase, std::vector<hxint>* cardsids = nullptr);

}  // namespace hx
