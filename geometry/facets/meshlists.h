// Two numberings of the merged mesh and of surface patches: the lists of the
// shell elements that touch each node (nodeelemlist, for the condition
// display of the merge phase), and the node numbers of a structured patch
// for the quad mesher (patchnumber: the boundary once around, coincident
// neighbours sharing a number, then the interior row by row).
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"

namespace hx {

// The shells of the first kind (6 words a record, corners in words 1-4, a
// triangle repeating a node) and of the second kind (11 words, corners in
// words 1, 3, 5 and 7), their node numbers taken through renum (renum[k - 1]
// the list index, 1..nnode, of node k). Out: nodeptr of nnode + 2 words and
// nodeelems, the elements of node v at nodeelems[nodeptr[v - 1] - 1] ..
// nodeelems[nodeptr[v] - 2]; an entry is the element's position (from 1) in
// its own records, the two kinds not told apart. An element is listed at
// the end node of each of its edges d-a, a-b, b-c, c-d whose ends differ.
void nodeelemlist(const std::vector<std::int64_t>& rec1, hxint n1, const std::vector<std::int64_t>& rec2,
                  hxint n2, const std::vector<hxint>& renum, hxint nnode, std::vector<hxint>& nodeelems,
                  std::vector<hxint>& nodeptr);

// The node numbers num (point (i, j) at (i - 1) + ni (j - 1)) of the ni x nj
// points x, y, z: the boundary walked from (1, 1) along the first row when
// dir is -1, else up the first column, a point within tol of the one walked
// before it taking its number, the last one taking 1 when it meets (1, 1);
// then the interior, one number a point: the boundary's numbers are 1 to
// the highest less (ni - 2) (nj - 2). Returns the highest number.
hxint patchnumber(const double* x, const double* y, const double* z, hxint ni, hxint nj, double tol, hxint dir,
                  std::vector<hxint>& num);

}  // namespace hx
