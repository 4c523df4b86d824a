// Display edge and face maps behind the deletion flags: the edges that the
// part pictures draw, and the face test of the computational window's
// hidden-line fill. One-bit maps; a set of maps lies contiguously, map m of
// a set starting (m - 1) * size words after its first word.
//
// Face ordering: the order of the deletion flags. Full-stride ordering, for
// direction d, the full reduced counts as strides with d slowest: i
// (j-1) + nj((k-1) + nk(i-1)), j (i-1) + ni((k-1) + nk(j-1)), k (i-1) +
// ni((j-1) + nj(k-1)).
#pragma once

#include <cstdint>

#include "core/types.h"

namespace hx {

// The field of entity (i, j, k) of direction d (0 i) in the full-stride
// ordering.
hxint bfstride(int d, hxint i, hxint j, hxint k, hxint ni, hxint nj, hxint nk);
// F: three face maps of A words (normal to i, j, k; face ordering) that
// exclude faces; E: three edge maps of B words (along i, j, k; full-stride)
// that select edges; O (out): the bounding edges of the present faces that F
// does not exclude, with the present edges that E selects.
void bfedgemaps(const std::int64_t* F, hxint A, const std::int64_t* E, std::int64_t* O, hxint B);
// True when the face normal to d at (i, j, k) is set in map 3 + d of S1
// (full-stride ordering, maps of A words) or one of its neighbouring faces of
// the other two directions is set in maps 4..6 of S2 (face ordering, maps of
// B words).
bool bf1faceedges(hxint d, hxint i, hxint j, hxint k, const std::int64_t* S2, hxint B,
                  const std::int64_t* S1, hxint A);

// The region graphics maps of the current part (bfmaptab's offsets in work
// array 90; valid until the array moves): the three face maps, the three
// edge maps that the pictures draw, the node map; nullptr when the array
// does not hold them.
std::int64_t* regfacemaps();
std::int64_t* regdrawnmaps();
std::int64_t* regnodemap();
// The bit of reduced node (i, j, k) in the node map; whether it is set, and
// setting it (nothing outside the part).
hxint regnodebit(hxint i, hxint j, hxint k);
bool regnodeshown(hxint i, hxint j, hxint k);
void regnodeset(hxint i, hxint j, hxint k, bool on);

}  // namespace hx
