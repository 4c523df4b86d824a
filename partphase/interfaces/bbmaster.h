// The master sides of block-boundary interfaces: a built part registers the
// first sides ("bb", list 24, word 8 = 1) that it defines, with their node
// coordinates mapped into the interface's common frame, and once its nodes
// are numbered their node numbers and shapes; the data live for the run.
//
// Per interface n: work array 99 holds 27 reals at 27 (n - 1) + 1 (1 the
// master's node count, 0 while it has none; 2-13 its corners c1..c4 in the
// common frame; 14, 15 its node counts along its first and second open
// direction; 16-27 the corners of the second registration), work array 160
// 12 integers at 12 (n - 1) + 1 (1 the shown word: 0 for a new master, kept
// when a rebuild registers it again; 2 10 s - 9; 3, 4 the counts a, b;
// 5 the offset of its data in work array 46; 7 the master part; 8 the shape
// code; 9-12 the running ranges), work array 46 four blocks of a b words
// behind that offset: x, y, z in the common frame and the node numbers,
// k outermost, i fastest.
#pragma once

#include <vector>

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// Registers the master sides of the current part: pass 0 stores their
// coordinates and the first corner set, pass 1 the second corner set only.
void bbmastersave(const Nodegrid& g, hxint pass);
// After the numbering: the part number, shape and node numbers of each
// master side.
void bbmasternodes(const Nodegrid& g);
// True when an earlier part defined interface n's master side (its node
// count in work array 99 is above 0).
bool bbmasterdefined(hxint n);
// The stored nodes of interface n's master side in their stored order (x,
// y, z interleaved, a b points), and its counts a and b; empty (a = b = 0)
// when no master side is defined or its data are out of reach.
std::vector<double> bbmasterpoints(hxint n, hxint& a, hxint& b);
// The node numbers of interface n's master side, those of its part only;
// empty when no master side is defined or its data are out of reach.
std::vector<hxint> bbmasternodenumbers(hxint n);
// Output code 40: the part's interface records appended to work array 106.
void bbregister(hxint ni, hxint nj, hxint nk);

}  // namespace hx
