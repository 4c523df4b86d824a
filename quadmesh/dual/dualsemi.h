// The templates of factors with one or two corners: gendualsemidisk (two
// corners at least three segments apart both ways), gendualsemidisk2 (two
// corners two segments apart), gendualtear (one corner, a teardrop) and
// gendualtear66 (one corner on six segments, which the dispatcher's
// hexagon row always takes first).
#pragma once

#include <vector>

#include "core/types.h"
#include "quadmesh/dual/dualrec.h"

namespace hx {

// Each sets count to its core cells plus qmdualbuild's.
void gendualsemidisk(std::vector<Qmfnode>& w, hxint s, hxint n, Dualcells& cells, hxint& count, hxint k1, hxint k2,
                     hxint k3, hxint& parity, hxint nocellflag);
void gendualsemidisk2(std::vector<Qmfnode>& w, hxint s, hxint n, Dualcells& cells, hxint& count, hxint& parity,
                      hxint nocellflag);
void gendualtear(std::vector<Qmfnode>& w, hxint s, hxint n, Dualcells& cells, hxint& count, hxint k1, hxint k2,
                 hxint k3, hxint k4, hxint& parity, hxint nocellflag);
void gendualtear66(std::vector<Qmfnode>& w, hxint n, Dualcells& cells, hxint& count, hxint s, hxint parity);

}  // namespace hx
