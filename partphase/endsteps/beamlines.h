// The beam lines of the beam commands ("ibm", "jbm", "kbm" and their "i"
// forms: part list 17) and the nodes along them: a record lays its lines
// across its region in the two cross directions, each running along the
// beam direction from one end of the region to the other.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// The cross indices of the lines over low..high for w lines asked: with n =
// min(w - 1, high - low) gaps, low + trunc(l (high - low) / n + 0.001) for
// l = 0..n; one line halfway (rounded down) for n = 0; none for w < 1.
std::vector<hxint> beamlinepos(hxint low, hxint high, hxint w);
// The same for a part of node step s: with s = 2 an element starts only at
// an odd index, so a line at an even one moves one index down onto the
// node line below it (moved is then set) and a line that meets another
// is dropped.
std::vector<hxint> beamlinepos(hxint low, hxint high, hxint w, hxint s, bool& moved);

// The lines of the record in the buffer, its region in full indices: the
// beam direction d (0 to 2), the first and second cross directions c1 and
// c2 (j and k for i-beams, i and k for j-beams, i and j for k-beams), the
// region's bounds, and the cross positions of the lines. Empty (no lines)
// when the region has no length along the beam.
struct Beamlines {
  int d = 0, c1 = 1, c2 = 2;
  hxint lo[3] = {}, hi[3] = {};
  std::vector<hxint> l1, l2;
  bool moved = false;  // a line was moved onto an odd index
  bool empty() const { return l1.empty() || l2.empty(); }
};
Beamlines beamlinesof(hxint s);

// Every position of every beam line of a record with a material whose node
// is still to be made gets its node, walked along the beam outermost, then
// the second cross direction, then the first.
void beamlinenodes();

}  // namespace hx
