// The expression pass of the builds: the expression assignments of list 18
// ("x=", "y=", "z=", "t1=", "t2=", "t3=", "pramp=") evaluated in their order
// over their regions, each at the nodes whose word lies in -99 .. -1, so
// that a later assignment sees what an earlier one gave. The block builds
// run it at generation stage 29 (xyzedit), the plate build as its last step.
#pragma once

#include <cstdint>

#include "core/types.h"

namespace hx {

// The part's nodes as the pass sees them: ni x nj x nk values each, i
// fastest: the coordinates, the temporary values t1 to t3, the pressure
// amplitude and the node words.
struct Exprarrays {
  hxint ni = 0, nj = 0, nk = 0;
  double* c[3] = {};
  double* t[3] = {};
  double* pramp = nullptr;
  const std::int64_t* words = nullptr;
};

// Clears the pressure amplitude once a "pramp" was given in the part, then
// applies every active record newer than the preview's applied-command
// mark, t1, t2 and t3 cleared before the first one (without one they are
// left as they are). plate: a plate or disk part, which has neither z
// nor t3: their records are passed over.
void exprfields(const Exprarrays& a, bool plate);

// The arrays of the open part: work arrays 1 to 4, t1 to t3 the first three
// stretches of the build scratch area, the pressure amplitude the second
// half of work array 71 (ni nj nk words from word N + 1).
Exprarrays partexprarrays(hxint ni, hxint nj, hxint nk);

}  // namespace hx
