// The grid gluings of the multi-block flow output listed by the condition
// display ("co grtol"): the block parts as index grids (their sizes from
// the grid lines the part build saved, their merged node numbers in index
// order), the gluings between their faces found by the flow writers'
// search, registered at start-up, in the table of work array cfxglue.
#pragma once

#include <array>
#include <vector>

#include "core/hookcheck.h"
#include "core/types.h"

namespace hx {

// A block part as an index grid: ni x nj x nk nodes, the merged numbers by
// index with i fastest, the part's box.
struct Gluepart {
  hxint ni = 0, nj = 0, nk = 0;
  std::vector<hxint> merged;
  double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
};
// A gluing: side A's first i, j, k and last i, j, k, its part; side B's
// the same; the directions of B that A's i, j and k run along (1, 2, 3 for
// B's i, j, k the same way, 4, 5, 6 the opposite way).
inline constexpr hxint gluewords = 17;
using Gluepair = std::array<hxint, gluewords>;
// The search: the gluings of the parts (numbered from 1) whose boxes
// overlap within tol, at most capacity of them; true when it stopped full.
using Blockgluehook = bool (*)(const std::vector<Gluepart>& parts, hxint nnodes, double tol, hxint capacity,
                               std::vector<Gluepair>& out);
void setblockgluehook(Blockgluehook h);
void blockgluehookmissing(Hooknames& missing);

// The index box that the part build saved for block p (its grid line):
// first and last i, then j, then k, read as six integers apart from their
// columns; false without a line of six integers or for a box that is empty
// in a direction.
bool gridbox(hxint p, hxint box[6]);
// The parts of the merged mesh as index grids; a part without a grid line,
// or whose node range does not hold its grid, has no nodes.
std::vector<Gluepart> gridparts();
// The gluings of the merged mesh, found in one search with no limit on
// their count, stored in work array cfxglue.
std::vector<Gluepair> gridgluings(const std::vector<Gluepart>& parts);
// The listing of "grtol": for each grid, the gluings that name it, each
// with its sequence number, the grid and face of both sides, and the
// directions of the second side that the first side's i, j and k run
// along.
void gluelist(const std::vector<Gluepair>& pairs, const std::vector<Gluepart>& parts);

}  // namespace hx
