// The user-defined integration rules of the fixed-format LS-DYNA deck: the
// beam rules (and the standard beam sections) and the shell rules, with the
// counts that control card #12 announces.
#pragma once

#include "core/mergedmesh.h"
#include "output/dyna/d3cards.h"

namespace hx {

// The rules from 1 to their counts: the beam rules to the larger of the
// highest given and the highest standard section (a standard section from
// its dimensions, a number given from its rule, any other a one-point
// default), the shell rules to the highest given (one not given the
// default card); the counts and the most points of a rule of each kind.
struct Lsfrules {
  Cardgroup cards;
  hxint beams = 0, beampoints = 0, shells = 0, shellpoints = 0;
};
Lsfrules lsfintrules(const Mergedmesh& mesh);

}  // namespace hx
