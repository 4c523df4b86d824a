// "alltets": every brick of the merged mesh becomes five tetrahedra, each
// stored as a degenerate brick of its file (an 8-node brick four 4-node
// tetrahedra (a, b, c, a, d, d, d, d), a 20-node brick five 10-node ones).
// The bricks are given one of two mirror forms (their parity) by a walk
// over their face neighbours, so that two bricks sharing a face cut it
// along the same diagonal. The records keep node rows; the merged numbers
// serve only to find the neighbours and match the diagonals. Bricks of a
// material below 1 are dropped, tetrahedra already made are kept; the part
// ranges and the counts of flagged faces follow the records written.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/textfmt.h"
#include "core/types.h"

namespace hx {

// The subdivision tables: the five tetrahedra of parity 0 (brick corners,
// the central one last), the rotation of parity 1 (new word k is old word
// rot[k - 1], words 1-29; 21 and 22 stay), the twelve face diagonals (the
// first six join corners 1, 3, 6, 8), and the 20 node words of each
// 10-node tetrahedron (brick words 1-8 corners, 9-20 mid-edge nodes,
// 23-28 face centres).
inline constexpr int tetcorners[5][4] = {{3, 8, 6, 7}, {1, 3, 6, 2}, {1, 8, 3, 4}, {1, 6, 8, 5}, {6, 8, 3, 1}};
inline constexpr int tetrot[29] = {4,  1,  2,  3,  8,  5,  6,  7,  12, 9,  10, 11, 16, 13, 14,
                                   15, 20, 17, 18, 19, 21, 22, 26, 25, 23, 24, 27, 28, 29};
inline constexpr int tetdiags[12][2] = {{1, 3}, {1, 6}, {1, 8}, {3, 6}, {3, 8}, {6, 8},
                                        {2, 4}, {2, 5}, {2, 7}, {4, 5}, {4, 7}, {5, 7}};
inline constexpr int tet10words[5][20] = {
    {3, 8, 6, 3, 7, 7, 7, 7, 26, 28, 24, 3, 7, 7, 7, 7, 19, 15, 14, 19},
    {1, 3, 6, 1, 2, 2, 2, 2, 27, 24, 25, 1, 2, 2, 2, 2, 9, 10, 18, 9},
    {1, 8, 3, 1, 4, 4, 4, 4, 23, 26, 27, 1, 4, 4, 4, 4, 12, 20, 11, 12},
    {1, 6, 8, 1, 5, 5, 5, 5, 25, 28, 23, 1, 5, 5, 5, 5, 17, 13, 16, 17},
    {6, 8, 3, 6, 1, 1, 1, 1, 28, 26, 24, 6, 1, 1, 1, 1, 25, 23, 27, 25}};

// The parities of bricks given by their corners' merged numbers (a brick
// of skip 1 takes no part and keeps parity 0), nodes numbered 1..nnodes:
// the walk in brick order from each brick not yet reached, over the
// incidence of corner nodes. conflicts counts the shared faces whose two
// bricks got parities that cut them along different diagonals.
std::vector<std::uint8_t> tetparity(const std::vector<std::array<hxint, 8>>& corners,
                                    const std::vector<std::uint8_t>& skip, hxint nnodes, hxint& conflicts);

// The flag words of the five tetrahedra of a brick's flag word (face flags
// in the bits of core/scratchrec.h) and parity.
void tetflags(hxint flags, int parity, hxint out[5]);

// The five tetrahedra of an 8-node brick record (10 words) and of a
// 20-node one (29 words), with the brick's material and the flag words.
void tetsplit8(const hxint rec[10], int parity, hxint out[5][10]);
// tetsplit8 of count brick records one after another (parity[b] the parity
// of brick b), their tetrahedra one after another in out (50 words a
// brick), on the work threads.
void tetsplit8all(const hxint* recs, const std::uint8_t* parity, hxint count, hxint* out);
void tetsplit20(const hxint rec[29], int parity, hxint out[5][29]);

// Whether "alltets" split the bricks in this run (the view tells the
// writers; gatherreset clears it).
namespace merge {
inline bool alltetsmade = false;
}

// "alltets"; true when the merge phase must start again from its set-up.
// A brick already a tetrahedron (four merged corners or fewer) is kept as
// it is; with bricks but none left to split it warns and changes nothing.
bool alltetscmd();

}  // namespace hx
