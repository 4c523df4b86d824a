// The faces the condition display draws for conditions that sit on
// elements: the bricks of the volumetric heat generations ("vhg"), of the
// element print blocks ("epb", with their shells and beams) and of the
// momentum depositions ("mdep"), as 5-word faces (a key, 4 nodes) in work
// array brickhilite; the faces of 8-node records (`hexfaces`); the node pairs
// of the constraint equations ("mpce") in work array specpoly.
#pragma once

#include <cstdint>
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

// The n 8-node records (8 words each) at recs turned in place into their
// 6n four-node faces, record by record, each brick's faces in the order
// 1 4 3 2, 5 6 7 8, 2 3 7 6, 1 5 8 4, 1 2 6 5, 3 4 8 7 of its corners; n
// becomes 6n. recs holds 24n words.
void hexfaces(std::int64_t* recs, hxint& n);

// The (dependent node, term node) pairs of all constraint equations: their
// number, and the pairs written to work array specpoly as merged numbers,
// two words a pair, the array exactly as long as they are.
hxint mpcecount();
hxint mpcepairs();

}  // namespace hx
