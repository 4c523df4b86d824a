// The spring and point-mass commands of the part phase: "spring" defines a
// spring or damper element between two ends, each a node of the part by
// its indices or a numbered point mass (list 37, no region); "pm" puts a
// point mass on every node of a region and "npm" defines a numbered mass
// point at given coordinates (list 35). The operand readers of "pm" and
// "npm" serve the merge phase as well.
#pragma once

#include "core/types.h"
#include "partphase/commands/parseframe.h"

namespace hx {

void pcspring(Pcall& c);  // "spring"
void pcpm(Pcall& c);      // "pm", "npm"

// What "pm" reads: the mass, then its options up to ";" (moments of
// inertia about x, y, z, proportional damping, fraction of critical
// damping, the six "mdx" ... "mrz" flags packed). status 1 after an abort
// or an illegal option (its message and the input-error report).
struct Pmdata {
  double mass = 0.0;
  double inertia[3] = {};
  double pdamp = 0.0, cdamp = 0.0;
  hxint mflags = 0;
};
void readpmdata(Pmdata& d, hxint& status);
// What "npm" reads besides: the mass point's node number (at least 1), its
// coordinates, its replication increment (1 unless "inc") and the six
// "dx" ... "rz" flags packed.
struct Npmdata {
  hxint node = 0;
  double point[3] = {};
  hxint inc = 1;
  hxint flags = 0;
  Pmdata pm;
};
void readnpmdata(Npmdata& d, hxint& status);

}  // namespace hx
