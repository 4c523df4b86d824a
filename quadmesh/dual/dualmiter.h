// The miter templates of three-corner factors: six fixed patterns
// (gendualmiter45, 63, 64, 69, 86, 109: segments and cells in the name),
// two stretched from them by inserted chords (gendualmiter86x,
// gendualmiter109x) and the general triangle of three corner blocks
// (gendualmiter).
#pragma once

#include <array>
#include <span>
#include <vector>

#include "core/types.h"
#include "quadmesh/dual/dualrec.h"

namespace hx {

// A fixed template on records s, s+1, ... of w: its cells numbered from
// first, linked by table (record k >= 0 is R_k, -1-c cell c), the records'
// nocell bits kept; partners set in pairs (none when pairs is empty).
std::vector<Qmcell*> dualfixed(std::vector<Qmfnode>& w, hxint s, Dualcells& cells,
                               std::span<const std::array<int, 4>> table, std::span<const std::array<int, 2>> pairs,
                               hxint first, hxint parity);
// Every cell of c at the mean u, v of the records w.
void dualatmean(std::vector<Qmcell*>& c, const std::vector<Qmfnode>& w);

// These three set count to their cells; the rest add theirs to it.
void gendualmiter45(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint parity);
void gendualmiter64(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint parity);
void gendualmiter69(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint parity);
void gendualmiter63(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint parity);
void gendualmiter86(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint parity);
void gendualmiter109(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint parity);
void gendualmiter(std::vector<Qmfnode>& w, hxint s, Dualcells& cells, hxint& count, hxint o, hxint t, hxint u,
                  hxint& parity, hxint nocellflag);
void gendualmiter86x(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint c, hxint d, hxint e,
                     hxint f, hxint& parity, hxint nocellflag);
void gendualmiter109x(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint s, hxint a1, hxint a2,
                      hxint a3, hxint b1, hxint b2, hxint& parity, hxint nocellflag);

}  // namespace hx
