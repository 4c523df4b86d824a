// Mid-side nodes of quadratic parts (node step 2: vertices at odd full
// indices). After the vertex positions are final, each mode places one kind
// of node over every index block of list 2: 1 the mid nodes of the block
// edges (midpoints), 2 the mid-edge nodes of the block faces and 3 those
// inside the block (midpoints less the bulge of the nearby boundary mid
// nodes, carried in linearly), 4 the face centres of the block faces, 5 the
// face centres on the inner vertex planes and 6 the body centres (the
// transfinite value from their neighbours). A placed node gets the word -4;
// a held node (-5) keeps its position and word. Modes 1, 2 and 4 skip an
// edge or face whose end mid nodes or corner face centres are placed, mode 3
// a block whose corner element centres are. The clearing of mid-side marks
// that the region passes ask for is here too.
#pragma once

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The mid-side modes 1 to 6 over every index block (node step 2 only).
void blockmidnodes(const Nodegrid& g, hxint mode);
// Node step 2 only: the node words of the region's mid-side nodes (full
// indices) become 0 so that the mid-side pass places them again, except
// words -5: on a line the nodes at odd offsets from its lower end, on a face
// those whose two in-plane indices differ in parity, in a volume those with
// exactly one even index. A point region is left alone.
void midmarkclear(const Nodegrid& g, const hxint box[6]);

// The shell forms, over the ni x nj grid of a plate or disk part (nk 1).
// clearmidmark: node step 2 only, and only while the applied-command mark
// is set (a preview applying the commands after it): the mid-side nodes
// (one odd and one even index) of the region become 0 again, except words
// -5 and the keep code. The region's bounds are i1 + di1, j1 + dj1 (taken
// while at least 1, else i1, j1) to i2 + di2, j2 + dj2 (while within the
// grid, else i2, j2).
void clearmidmark(const Nodegrid& g, hxint keep, hxint i1, hxint di1, hxint j1, hxint dj1, hxint i2,
                  hxint di2, hxint j2, hxint dj2);
// clearmidmark3d, its counterpart over an ni x nj x nk grid: node step 2
// only, and only while the applied-command mark is 0 (a full build, the
// opposite of clearmidmark): the mid-side nodes of the vertex edges (exactly
// two odd indices) of the region become 0 again, except words -5 and the
// keep code; the bounds formed alike, with nk for the upper k bound.
void clearmidmark3d(const Nodegrid& g, hxint keep, hxint i1, hxint di1, hxint j1, hxint dj1,
                    hxint k1, hxint dk1, hxint i2, hxint di2, hxint j2, hxint dj2, hxint k2,
                    hxint dk2);
// shellmidfill: every node between two vertex neighbours along a grid line
// whose words are both negative, and whose own word is 0, goes to their
// weighted mean (the midpoint for node step 2) and gets -4; nothing with
// node step 1.
void shellmidfill(const Nodegrid& g);

}  // namespace hx
