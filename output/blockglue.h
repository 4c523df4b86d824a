// The glued faces of a merged mesh of block parts: for every pair of part
// faces that share merged nodes, the rectangle of each face that the shared
// nodes cover, the two parts, and how the index directions of the two
// parts correspond: the glue patches of the CFX-4 grid file, and the
// listing of the merge phase ("co grtol", through the hook of
// merge/mesh/gridglue).
#pragma once

#include <array>
#include <vector>

#include "core/types.h"
#include "merge/mesh/gridglue.h"

namespace hx {

// The gluings (merge/mesh/gridglue.h gives the words) of the parts, numbered
// from 1, over merged numbers 1..nnodes: each face of each part A against
// every face of the parts from A on (its own later faces too, so that a
// part glued onto itself gives its seam once) whose boxes
// overlap within tol. At most capacity of them: true when the search
// stopped with the table full.
bool blockglue(const std::vector<Gluepart>& parts, hxint nnodes, double tol, hxint capacity,
               std::vector<Gluepair>& out);

// The rectangle of the marked positions of an n1 x n2 face (marks by
// position, first direction fastest): marks that are a run of one along
// the first direction cleared, then those that are a run of one along the
// second; the rest must fill one rectangle exactly. False when it does
// not; rect the first and last position along the first direction, then
// along the second (from 1).
bool gluerect(std::vector<char> marks, hxint n1, hxint n2, hxint rect[4]);

// The codes of A's two in-face directions from the node numbers at the
// corners c1 (first, first), c2 (last, first), c3 (first, last), c4 (last,
// last) of A's rectangle and d1..d4 of B's, w1 and w2 B's in-face
// directions (1 i, 2 j, 3 k).
std::array<hxint, 2> glueorient(const hxint c[4], const hxint d[4], hxint w1, hxint w2);

}  // namespace hx
