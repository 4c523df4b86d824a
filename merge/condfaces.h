// The faces the condition display draws for conditions that sit on
// elements: the bricks of the volumetric heat generations ("vhg"), of the
// element print blocks ("epb", with their shells and beams) and of the
// momentum depositions ("mdep"), as 5-word faces (a key, 4 nodes) in work
// array brickhilite.
#pragma once

#include <vector>

#include "core/types.h"

namespace hx {

// The six faces of the listed 8-node bricks (numbers among the solid
// bricks that take part, in file order), each from its smallest node; a
// face two listed bricks share is left out. The count of faces written
// from word 1 of brickhilite.
hxint elemfaces(std::vector<hxint> bricks);
// The bricks of the heat generations of load curve lc (0: any).
hxint vhgfaces(hxint lc);
// The print blocks: bricks, then shells, then beams (each as the face
// first, second, second, first node); their counts.
struct Epbcounts {
  hxint bricks = 0, shells = 0, beams = 0, total = 0;
};
Epbcounts epbfaces();
// The bricks of the momentum depositions.
hxint mdepfaces();

}  // namespace hx
