// The multipoint constraints of the NASTRAN bulk data as large-field MPC*
// cards: the constraint equations of "mpce" under their own numbers, then
// the node-set constraints of "mpc" (a SID given kept, the others the
// smallest free ones) and the joints of shared freedoms, one set per
// freedom.
#pragma once

#include <vector>

#include "core/types.h"
#include "output/nastran/nasdeck.h"

namespace hx {

// The smallest integer above last that list does not hold, appended to it;
// last becomes it.
hxint nextfreeid(std::vector<hxint>& list, hxint& last);

// What a run of the writers below does: write the cards and say what they
// convert and leave out (put), or only find the sets (for the case control,
// which comes first); sids receives the SID of each set written, in order.
struct Mpcwrites {
  bool put = true;
  std::vector<hxint> sids;
};

// The equations' cards; list receives their numbers. Each gives the count
// of cards it wrote.
hxint nastmpce(const Nasdeck& d, std::vector<hxint>& list, Mpcwrites& w);
// The node-set constraints' and the joints' cards, their SIDs added to
// list; setcount the list's size after the node-set constraints. The nodes
// of a set or a joint move together: an equation u(node) - u(first) = 0
// for each node after the first, under the freedom's SID.
hxint nastmpc(const Nasdeck& d, std::vector<hxint>& list, hxint& setcount, Mpcwrites& w);

}  // namespace hx
