// The multipoint constraints of the NASTRAN bulk data as large-field MPC*
// cards: the constraint equations of "mpce" under their own numbers, then
// the node-set constraints of "mpc" (a SID given kept, the others the
// smallest free ones) and the joints of shared freedoms, one card per
// freedom.
#pragma once

#include <vector>

#include "core/types.h"
#include "output/nastran/nasdeck.h"

namespace hx {

// The smallest integer above last that list does not hold, appended to it;
// last becomes it.
hxint nextfreeid(std::vector<hxint>& list, hxint& last);

// The equations' cards; list receives their numbers. Each gives the count
// of cards it wrote.
hxint nastmpce(const Nasdeck& d, std::vector<hxint>& list);
// The node-set constraints' and the joints' cards, their SIDs added to
// list; setcount the list's size after the node-set constraints.
hxint nastmpc(const Nasdeck& d, std::vector<hxint>& list, hxint& setcount);

}  // namespace hx
