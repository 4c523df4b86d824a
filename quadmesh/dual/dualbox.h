// The box templates of four-corner factors with one, three and five core
// cells: gendualbox41 (four segments, one cell), gendualbox63 (sides 1, 2,
// 2, 1 as three cells about one node), gendualbox41m (opposite sides
// equal, an a by b grid) and gendualbox64m (two equal opposite sides, the
// others differing by an even count, a five-cell core widened by chords).
// A box is read from its start K: side 1 the segments K+1 ... K+a, then
// sides 2, 3 and 4, which ends with segment K.
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/dual/dualrec.h"

namespace hx {

// Each sets count to its core cells plus qmdualbuild's.
void gendualbox41(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint K, hxint parity);
void gendualbox63(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint K, hxint parity);
void gendualbox41m(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint K, hxint a, hxint b,
                   hxint& parity, hxint nocellflag);
void gendualbox64m(std::vector<Qmfnode>& w, Dualcells& cells, hxint& count, hxint K, hxint s, hxint e, hxint h,
                   hxint& parity, hxint nocellflag);

}  // namespace hx
