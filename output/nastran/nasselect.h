// The sets of the bulk data that the case control of a NASTRAN deck (or an
// NE/NASTRAN one) selects, found before the case control is written: the
// single-point constraint sets (the SPC cards of enforced motions, the SPC1
// cards of the constraints given a set number), the multipoint constraint
// sets (one for each freedom of "mpc" and of a joint, and each "mpce") and
// the initial conditions. Several sets of a kind are combined under an
// SPCADD or MPCADD of a SID that no set of the kind takes; the case control
// takes one set of initial conditions, the others are named.
#pragma once

#include <vector>

#include "core/types.h"
#include "output/nastran/nasdeck.h"

namespace hx {

struct Nasselect {
  hxint spc = 0;               // the set of SPC=, 0 none
  std::vector<hxint> spcsets;  // the sets an SPCADD of SID spc combines (more than one)
  hxint mpc = 0;               // the set of MPC=, 0 none
  std::vector<hxint> mpcsets;  // the sets an MPCADD of SID mpc combines (more than one)
  hxint ic = 0;                // the set of IC=, 0 none
  std::vector<hxint> icsets;   // every set of TIC cards, ascending
};

// The selections of the deck d will write; sidbase the first base of the
// SPC1 writer's own set numbers (nastspc1).
Nasselect nasselect(const Nasdeck& d, hxint sidbase);
// The case-control lines "SPC=", "MPC=" and "IC=" of the selections.
void nasselectcase(const Nasselect& s);
// The bulk data's SPCADD and MPCADD cards that combine the selected sets,
// and the warning naming the sets of initial conditions no IC= selects.
void nasselectcards(const Nasselect& s);

}  // namespace hx
