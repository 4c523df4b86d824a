// The TASCflow files of output code 24: a GRD file (the grid) and a BCF
// file (block-off), named from the whole output name with ".grd" and
// ".bcf", every byte of them written through the TASCflow database library
// (output/tasclib). One subgrid per part, its dimensions from the part's
// index box; the coordinates of each; the blocked-off cells (bricks of the
// block-off material); the block-boundary patches paired into interfaces
// (or into pairs of regions, as "tascint" asks); the named face regions.
// A sizing pass finds the library's work space first, and a write that
// still finds it short grows it and runs again. A write that fails leaves
// no file.
#pragma once

#include <algorithm>

#include "core/deck.h"
#include "core/mergedmesh.h"
#include "core/types.h"

namespace hx {

// The material whose bricks are blocked off: the only place where a
// material number means a blocked cell (no command sets it).
inline constexpr hxint tascblockedmat = 2;

// The statuses of a write that found the library's work space short: its
// REAL words, its INTEGER words.
inline constexpr hxint tascshortreal = 2147483647, tascshortint = 2147483646;

// The one rule of a pair of patches, for the sizing of the interface
// arrays and for the write: a misfit of at most 0.01.
inline bool tascpairs(double mismatch) { return mismatch <= 0.01; }

// The write run(nr, ni, needr, needi) with the work sizes nr and ni; a run
// that finds them short (its status tascshortreal or tascshortint, with the
// words it needs) has them grown to that and runs again, three runs at
// most: the last run's status.
template <class Run>
hxint tascgrowruns(hxint& nr, hxint& ni, Run&& run) {
  hxint st = 0;
  for (int tries = 0;; ++tries) {
    hxint needr = 0, needi = 0;
    st = run(nr, ni, needr, needi);
    if (tries >= 2 || (st != tascshortreal && st != tascshortint)) return st;
    if (st == tascshortreal) nr = std::max(nr, needr);
    else ni = std::max(ni, needi);
  }
}

// The work-space sizes of the library for the mesh: nr REAL and ni INTEGER
// words (raised to what the write needs); 0, or 1 for a part without its
// box, else the library's status.
hxint tascsize(const Mergedmesh& mesh, hxint& nr, hxint& ni);

// The writer of code 24.
void tascflowwrite(const Mergedmesh& mesh, Deck& deck);

}  // namespace hx
