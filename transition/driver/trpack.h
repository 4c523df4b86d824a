// The packing walks of the transitions: a strided box of a part's node
// arrays copied into a packed column-major grid and back, the index
// coordinates of the box with the rows and columns between stored ones
// interpolated, and a block of a packed grid moved to its start. A walk
// visits k from k1 to k2 by sk (outermost), j by sj, i by si (innermost),
// (k2 - k1 + sk) / sk values of k (a negative step walks down), and so on; the
// packed grid has n rows: the row advances by d after each position and past
// n goes back to 1 with the column advanced by e. Words are the part's
// 8-byte words, reals and integers alike.
#pragma once

#include <cstdint>
#include <vector>

#include "core/types.h"
#include "meshgen/interp/nodegrid.h"

namespace hx {

// The box of a walk in full indices (i1, j1, k1, i2, j2, k2) and its steps.
struct Trwalk {
  hxint box[6] = {};
  hxint step[3] = {1, 1, 1};
};
// The packed grid of a walk: n rows, row increment d, column step e; its
// words start at `at` of the destination.
struct Trpacked {
  hxint n = 1, d = 1, e = 1;
};

// The packed words, 8 bytes each (reals through their bits), numbered from 1.
using Trwords = std::vector<std::int64_t>;

// The node words (what 3) or the coordinate what (0 x, 1 y, 2 z) of grid g
// over walk w into the packed grid p at word at (its position (1, 1));
// positions outside the grid are passed over.
void trgather(Trwords& dest, hxint at, const Trpacked& p, const Nodegrid& g, int what,
              const Trwalk& w);
// The index coordinate of direction sel (1 i, 2 j, 3 k; any other keeps the
// word) as a real at every position of the walk, the rows and columns that d
// and e pass over filled between their visited neighbours when the ratio is
// 2 (halves) or 3 (thirds), both ways inside a cell; other ratios leave them.
void trfillidx(Trwords& dest, hxint at, const Trpacked& p, int sel, const Trwalk& w);
// The reverse of trgather where mask holds 1 at the packed position: the
// word (what 3) or coordinate what (0 x, 1 y, 2 z) of g at the position of
// the walk takes the packed word; elsewhere g keeps its value.
void trregcells(const Trwords& src, const Trwords& mask, hxint at, const Trpacked& p, const Nodegrid& g,
                int what, const Trwalk& w);
// The reverse of trgather for node words: each packed word that is a node
// (above 0 and not the unset word) is stored at its position of g.
void trscatter(const Trwords& src, hxint at, const Trpacked& p, const Nodegrid& g, const Trwalk& w);
// Rows r1..r2 of columns c1..c2 of the column-major grid at word at (leading
// dimension n) moved to its start, packed, in ascending order.
void trcutgrid(Trwords& a, hxint at, hxint n, hxint r1, hxint c1, hxint r2, hxint c2);

// The words of a real and back.
std::int64_t trword(double v);
double trreal(std::int64_t w);

}  // namespace hx
